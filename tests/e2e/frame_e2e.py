"""The editor as a user starts it: a new map by the shortcut, a goblin
stamped and taken back, the orc chosen on the tool bar and stamped; the
screen must show the orc exactly where the board puts it."""

import sys

import harness


def main(executable, artwork_dir):
    harness.require_tools()
    screen = harness.Screen()
    editor = None
    try:
        editor = harness.Editor(screen, executable)
        editor.key("ctrl+n")
        board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))

        column, row = 3, 2
        inner = (board[0] + 32 * column + 25, board[1] + 32 * row + 25)  # where a stamp lands
        square_middle = (inner[0] + 15, inner[1] + 15)
        away = editor.tool_button(8)  # over the tool bar: the preview goes within 500 ms

        def square_on_screen():
            return harness.region(screen.screenshot(), inner[0], inner[1], 30, 30)

        editor.move(away)
        blank = square_on_screen()

        editor.click(square_middle)  # the goblin, stamped at start-up
        editor.move(away)
        harness.wait_for("the goblin", lambda: square_on_screen() != blank)
        editor.key("ctrl+z")
        harness.wait_for("the goblin taken back", lambda: square_on_screen() == blank)

        editor.click(editor.tool_button(1))  # "Ork"
        editor.click(square_middle)
        editor.move(away)

        (width, height), orc = harness.piece(artwork_dir, "ORK")
        expected = [[orc(x, y) or blank[y][x] for x in range(width)] for y in range(height)]
        try:
            harness.wait_for("the orc on the map", lambda: square_on_screen() == expected, timeout=5)
        except AssertionError:
            screen.screenshot().save("frame_e2e-failure.png")
            raise
        # The square's neighbours are untouched: the orc fits its square.
        shot = screen.screenshot()
        left_of = harness.region(shot, inner[0] - 32, inner[1], 30, 30)
        assert all(p == (255, 255, 255) for line in left_of for p in line), "the square to the left changed"
        print("1 passed, 0 failed")
        return 0
    finally:
        if editor:
            editor.stop()
        screen.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
