"""A picture of the user's own as the stamp: "Laden und benutzen...", the
picture chosen in the real dialog by keyboard, "Bild übernehmen", a click on
a new map, then the map saved. The saved file must be what the core makes of
the same picture and press: its pure blue left out, a blue one step off it
drawn."""

import os
import sys

from PIL import Image

import harness


def user_picture(path):
    """30 x 30: a black frame, a pure blue middle, a nearly blue stripe."""
    picture = Image.new("RGB", (30, 30), (0, 0, 0))
    pixels = picture.load()
    for y in range(4, 26):
        for x in range(4, 26):
            pixels[x, y] = (0, 0, 254) if 12 <= x < 16 else (0, 0, 255)
    picture.save(path, "BMP")


def main(executable, artwork_dir, oracle):
    with harness.session("overlay_e2e") as (screen, folder, editors):
        picture = os.path.join(folder, "eigen.bmp")
        user_picture(picture)
        editor = harness.Editor(screen, executable, cwd=folder)
        editors.append(editor)
        editor.key("ctrl+n")
        board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))

        editor.key("alt+o")
        editor.key("l")
        overlay = harness.other_window(editor, "^Eigenes Overlay$")
        load = harness.wait_for("Bild laden", lambda: harness.find_glyph(screen.screenshot(), artwork_dir, "overlay0"))
        editor.click((load[0] + 8, load[1] + 8))
        dialog = harness.other_window(editor, ".", exclude=(overlay,))
        editor.activate(dialog)
        screen.xdotool("key", "ctrl+a")
        screen.xdotool("type", "--delay", "20", picture)
        screen.xdotool("key", "Return")
        # "Bild übernehmen" is enabled once the preview has loaded.
        take = harness.wait_for("Bild übernehmen",
                                lambda: harness.find_glyph(screen.screenshot(), artwork_dir, "overlay1"))
        editor.click((take[0] + 8, take[1] + 8))

        # A square right of the overlay window, which stays over the map.
        column, row = 9, 1
        at = (board[0] + 32 * column + 40, board[1] + 32 * row + 40)
        editor.activate(editor.window)
        editor.click(at)
        saved = os.path.join(folder, "Overlay.bmp")
        harness.save_as(editor, saved)
        expected = harness.expected_map(oracle, ["user", picture, at[0] - board[0], at[1] - board[1]])
        harness.wait_for("the saved map", lambda: harness.read_file(saved) == expected)

        # The nearly blue stripe is on the map (as its nearest grey), the
        # pure blue is not: the map's white shows there.
        pixels = Image.open(saved).convert("RGB").load()
        inner = (32 * column + 25, 32 * row + 25)
        assert pixels[inner[0] + 13, inner[1] + 10] != (255, 255, 255), "near blue drawn"
        assert pixels[inner[0] + 20, inner[1] + 10] == (255, 255, 255), "pure blue left out"
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
