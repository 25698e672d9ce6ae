"""The editor on a screen scaled by two, as Qt scales it for a HiDPI
desktop: a press on the right half of a map pixel stamps the square of that
pixel, not of the next one, and the tool-bar glyphs and the map show every
picture pixel as a block of 2 x 2 screen pixels."""

import sys

from PIL import Image

import harness

SCALE = 2


def halved(image, phase_x, phase_y):
    """Every second screen pixel from (phase_x, phase_y) on: the picture
    itself where it is shown in blocks of 2 x 2 starting on that phase."""
    width, height = (image.size[0] - phase_x) // 2, (image.size[1] - phase_y) // 2
    out = Image.new("RGB", (width, height))
    src, dst = image.load(), out.load()
    for y in range(height):
        for x in range(width):
            dst[x, y] = src[phase_x + 2 * x, phase_y + 2 * y]
    return out


def all_blocks(image, at, size, pixel):
    """Whether each picture pixel (x, y) of colour `pixel(x, y)` (None: not
    compared) is a block of 2 x 2 screen pixels of that colour from `at` on."""
    pixels = image.load()
    for y in range(size[1]):
        for x in range(size[0]):
            colour = pixel(x, y)
            if colour is None:
                continue
            for dy in range(SCALE):
                for dx in range(SCALE):
                    if pixels[at[0] + SCALE * x + dx, at[1] + SCALE * y + dy] != colour:
                        return False
    return True


def find_in_blocks(image, find, size, pixel):
    """The screen position of a picture of `size` shown in blocks of 2 x 2,
    `pixel(x, y)` its colours: `find` looks for it in the halved screen of
    each phase, where it shows at one picture pixel per pixel, and the
    blocks are checked on the screen itself."""
    for phase_y in (0, 1):
        for phase_x in (0, 1):
            at = find(halved(image, phase_x, phase_y))
            if not at:
                continue
            # A block starting on the other phase is sampled at its second pixel.
            for start_y in (phase_y + 2 * at[1], phase_y + 2 * at[1] - 1):
                for start_x in (phase_x + 2 * at[0], phase_x + 2 * at[0] - 1):
                    if start_x >= 0 and start_y >= 0 and all_blocks(image, (start_x, start_y), size, pixel):
                        return start_x, start_y
    return None


def main(executable, artwork_dir):
    harness.require_tools()
    screen = harness.Screen(2560, 1800, scale=SCALE)
    editor = None
    try:
        editor = harness.Editor(screen, executable)
        # Centred by its outer edges, to the screen pixel the program can
        # reach: it places windows in its own pixels, two of the screen's.
        harness.wait_for("the frame framed", lambda: screen.property(editor.window, "_NET_FRAME_EXTENTS"))
        dx, dy = screen.centre_offset(editor.window)
        if abs(dx) > SCALE or abs(dy) > SCALE:
            raise AssertionError("the frame is off centre by %s" % ((dx, dy),))
        editor.key("ctrl+n")
        # A click on the status bar: the mouse is in use from here on, so the
        # key cursor's ring, shown on a map reached by a key, goes.
        x, y, _, height = editor.geometry()
        editor.click((x + 400, y + height - 5))
        silver, black, white = (192, 192, 192), (0, 0, 0), (255, 255, 255)

        def corner(x, y):  # the board's top-left corner: border, two black lines, white
            return silver if x < 23 or y < 23 else black if x < 25 or y < 25 else white

        board = harness.wait_for("the new map in blocks of 2 x 2", lambda: find_in_blocks(
            screen.screenshot(), harness.find_board, (30, 30), corner))

        art = Image.open(artwork_dir + "/glyphs/tool0.bmp").convert("RGB").load()
        mask = Image.open(artwork_dir + "/glyphs/tool0-mask.bmp").convert("RGB").load()
        at = find_in_blocks(screen.screenshot(), lambda image: harness.find_glyph(image, artwork_dir, "tool0"), (32, 32),
                            lambda x, y: None if mask[x, y] == white else art[x, y])
        if at is None:
            raise AssertionError("the goblin's glyph is not on the tool bar in blocks of 2 x 2")

        # Map column 55 is the last of square (0, 0); its right half is the
        # second screen pixel of its block.
        away = (at[0] + 32, at[1] + 32)  # over the tool bar: the preview goes within 500 ms

        def squares_on_screen():
            image = screen.screenshot()
            return [harness.region(image, board[0] + SCALE * (25 + 32 * column), board[1] + SCALE * 25, 60, 60)
                    for column in (0, 1)]

        editor.move(away)
        blank = squares_on_screen()
        editor.click((board[0] + SCALE * 55 + 1, board[1] + SCALE * 40 + 1))  # the goblin, chosen at start-up
        editor.move(away)
        after = harness.wait_for("the goblin", lambda: (lambda now: now if now != blank else None)(squares_on_screen()))
        if after[1] != blank[1]:
            raise AssertionError("the press on the right half of map column 55 stamped square (1, 0)")
        if after[0] == blank[0]:
            raise AssertionError("the press stamped nothing in square (0, 0)")
        print("ok: the press at the right half of map column 55 stamped square (0, 0); the map and the glyph "
              "are blocks of 2 x 2")
    except Exception:
        screen.screenshot().save("hidpi_e2e-failure.png")
        raise
    finally:
        if editor:
            editor.stop()
        screen.close()


if __name__ == "__main__":
    main(*sys.argv[1:3])
