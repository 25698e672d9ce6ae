"""The palette as a user handles it: a piece of furniture chosen by mouse,
turned to its second view and taken with "Okay", turned to its third and
taken with Enter after a click on the "Möbel" tab, then a trap from the
"Sonstiges" page; all stamped on a new map and saved through the real
dialog. The file must be byte for byte what the core makes of the same
choices and presses."""

import os
import sys

import harness
from pieces import artwork, blue_as_white, shown_as_palette

STAMP = 0  # the placement mode's number


def main(executable, artwork_dir, oracle):
    with harness.session("palette_e2e") as (screen, folder, editors):
        editor = harness.Editor(screen, executable, cwd=folder)
        editors.append(editor)
        editor.key("ctrl+n")
        board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))

        # "Tisch" in "Auswahl": its preview then shows view 1, with the key
        # blue showing the group's white.
        entry = shown_as_palette(artwork(artwork_dir, "pictures", "TISCH1"), (80, 50))
        at = harness.wait_for("the table in the palette", lambda: harness.find_picture(screen.screenshot(), entry))
        editor.click((at[0] + 40, at[1] + 25))
        preview = harness.wait_for("the table in the preview", lambda: harness.find_picture(
            screen.screenshot(), blue_as_white(artwork(artwork_dir, "pictures", "TISCH1"))))
        # The view buttons and "Okay" stand beside the preview.
        editor.click((preview[0] + 152 + 12, preview[1] + 12))  # "2"
        harness.wait_for("view 2 in the preview", lambda: harness.find_picture(
            screen.screenshot(), blue_as_white(artwork(artwork_dir, "pictures", "TISCH2"))) == preview)
        editor.click((preview[0] + 120 + 32, preview[1] + 64 + 12))  # "Okay"

        def square(column, row):
            return board[0] + 32 * column + 40, board[1] + 32 * row + 40

        table_at = square(2, 2)
        editor.click(table_at)

        # View "3", then a click on the "Möbel" tab, first in the strip at the
        # palette's top-left: Enter there presses "Okay", not "3" again.
        x, y, _, height = editor.geometry()
        strip = y + height - editor.CLIENT_HEIGHT + 41 + 10
        editor.click((preview[0] + 128 + 12, preview[1] + 24 + 12))  # "3"
        harness.wait_for("view 3 in the preview", lambda: harness.find_picture(
            screen.screenshot(), blue_as_white(artwork(artwork_dir, "pictures", "TISCH3"))) == preview)
        editor.click((x + 20, strip))
        editor.key("Return")
        turned_at = square(2, 6)
        editor.click(turned_at)

        # The "Sonstiges" tab, second in the strip, then its pit trap.
        editor.click((x + 70, strip))
        pit = artwork(artwork_dir, "thumbnails", "FALLGRUBE")
        pit_at = harness.wait_for("the pit in the palette", lambda: harness.find_picture(screen.screenshot(), pit))
        editor.click((pit_at[0] + 15, pit_at[1] + 15))
        trap_at = square(8, 3)
        editor.click(trap_at)

        saved = os.path.join(folder, "Palette.bmp")
        harness.save_as(editor, saved)

        def on_map(point):
            return point[0] - board[0], point[1] - board[1]

        expected = harness.expected_map(oracle, ["piece", "TISCH2", STAMP, *on_map(table_at),
                                                 "piece", "TISCH3", STAMP, *on_map(turned_at),
                                                 "piece", "FALLGRUBE", STAMP, *on_map(trap_at)])
        harness.wait_for("the saved map", lambda: harness.read_file(saved) == expected)
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
