"""The editor as a keyboard user drives it, with no pointer at all: a new map
by Ctrl+N; F6 and Shift+F6 between the tool bar, the palette and the map;
a monster, a piece on another palette page, a turned piece of furniture
through the rotation selector, the correction tool and "Felder abdunkeln",
each chosen by arrows and Space and pressed on the map by arrows and Space
or Enter; Ctrl+Z; "Speichern als..." by Ctrl+Shift+S with the name typed
into the real dialog. The saved file must be byte for byte what the core
makes of the same choices and presses. Last the overlay window, opened from
its menu by mnemonics: Tab reaches its button, Escape hides it.

Each step waits for what it changes on the screen: the focus mark round the
control the focus moved to, the page or preview shown, the key cursor's
ring on the map, the map itself after a press."""

import io
import os
import sys

from PIL import Image, ImageDraw

import harness
from pieces import artwork, blue_as_white, shown_as_palette

STAMP, TOP_OVERHANG = 0, 5  # the placement modes' numbers
# The part of the map that the new map window shows without scrolling, in
# map pixels; every square the walk uses lies well inside it, so the key
# cursor never scrolls the map.
VIEW = (0, 0, 370, 295)


def centre(square):
    """The map pixel that a key press on the square presses."""
    return 32 * square[0] + 40, 32 * square[1] + 40


def without_ring(image, square):
    """The image with the band round the square's grid lines, where the key
    cursor's ring lies, painted over; the square's inside stays."""
    out = image.copy()
    draw = ImageDraw.Draw(out)
    left, top = 32 * square[0] + 19, 32 * square[1] + 19
    right, bottom = left + 41, top + 41
    for band in ((left, top, right, top + 8), (left, bottom - 8, right, bottom),
                 (left, top, left + 8, bottom), (right - 8, top, right, bottom)):
        draw.rectangle(band, fill=(255, 0, 255))
    return out


class Walk:
    """The editor, the map's place on the screen, the key cursor's square
    and the steps the core is to repeat for the expected map."""

    def __init__(self, screen, editor, artwork_dir, oracle):
        self.screen, self.editor, self.artwork_dir, self.oracle = screen, editor, artwork_dir, oracle
        self.board = None
        self.square = (0, 0)
        self.steps = []
        self.mark = None

    def expected(self):
        return Image.open(io.BytesIO(harness.expected_map(self.oracle, self.steps))).convert("RGB")

    def shown_map(self, shot):
        x, y = self.board
        return shot.crop((x + VIEW[0], y + VIEW[1], x + VIEW[2], y + VIEW[3]))

    # The focus mark: a band of one colour two pixels wide just outside the
    # focused control. Its colour is learnt from the first control marked.
    # Its top and left sides are looked at: the tool bar's edge cuts off the
    # bottom side round a tool button.
    def marked(self, shot, rect):
        x, y, width, height = rect
        pixels = shot.load()
        band = {pixels[x + dx, y + dy] for dx in range(width) for dy in (-2, -1)}
        band |= {pixels[x + dx, y + dy] for dx in (-2, -1) for dy in range(height)}
        return band == {self.mark}

    def wait_marked(self, what, rect_of):
        """Waits for the mark round the control whose screen rectangle
        rect_of(screenshot) gives (None while it is not found)."""
        def marked():
            shot = self.screen.screenshot()
            rect = rect_of(shot)
            return rect is not None and self.marked(shot, rect)
        harness.wait_for("the focus mark on " + what, marked)

    def learn_mark(self, rect, unmarked):
        """The mark's colour, from the band round `rect` once it has become
        one colour that it was not in the screenshot `unmarked`."""
        x, y, width, _ = rect
        before = unmarked.load()[x, y - 1]

        def learnt():
            pixels = self.screen.screenshot().load()
            band = {pixels[x + dx, y + dy] for dx in range(width) for dy in (-2, -1)}
            return len(band) == 1 and band != {before} and band.pop()
        self.mark = harness.wait_for("the first focus mark", learnt)

    def tool_rect(self, index):
        x, y = self.editor.tool_button(index)
        return x - 19, y - 19, 38, 38

    def wait_tool(self, index, what):
        self.wait_marked(what, lambda shot: self.tool_rect(index))

    def picture_rect(self, picture):
        def rect_of(shot):
            at = harness.find_picture(shot, picture)
            return at and (at[0], at[1], picture.size[0], picture.size[1])
        return rect_of

    # The map at the keyboard.
    def wait_ring(self):
        """Waits for the key cursor's ring on the grid lines of its square:
        the map has the keyboard focus there."""
        expected = self.expected().load()
        c, r = self.square
        sides = [(32 * c + 23, 32 * r + 40), (32 * c + 55, 32 * r + 40),
                 (32 * c + 40, 32 * r + 23), (32 * c + 40, 32 * r + 55)]

        def ring():
            pixels = self.screen.screenshot().load()
            colours = {pixels[self.board[0] + x, self.board[1] + y] for x, y in sides}
            return len(colours) == 1 and any(pixels[self.board[0] + x, self.board[1] + y] != expected[x, y]
                                             for x, y in sides)
        harness.wait_for("the key cursor on square %s" % (self.square,), ring)

    def go_to(self, square):
        """Arrow keys from the key cursor's square to `square`."""
        dx, dy = square[0] - self.square[0], square[1] - self.square[1]
        keys = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
        self.editor.key(*keys)
        self.square = square

    def press(self, key, square):
        """Presses the map on `square` by the key and waits for the map on
        the screen to be what the core makes of all steps so far."""
        self.go_to(square)
        self.editor.key(key)
        self.steps += centre(square)
        self.wait_map("the press on square %s" % (square,))

    def wait_map(self, what):
        want = without_ring(self.expected(), self.square).crop(VIEW).tobytes()
        harness.wait_for(what, lambda: without_ring(
            self.shown_map(self.screen.screenshot()), self.square).tobytes() == want)


def main(executable, artwork_dir, oracle):
    with harness.session("keyboard_e2e") as (screen, folder, editors):
        # Xvfb starts with the pointer in the screen's middle, where the frame
        # will be: parked in the corner, outside every window, it can show no
        # tool tip or hover look over what the walk looks at.
        screen.move_pointer((screen.WIDTH - 1, screen.HEIGHT - 1))
        editor = harness.Editor(screen, executable, cwd=folder)
        editors.append(editor)
        walk = Walk(screen, editor, artwork_dir, oracle)
        editor.key("ctrl+n")
        walk.board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
        unmarked = screen.screenshot()

        # The tool bar, entered at its first button; the arrows go to the
        # skeleton, Space takes it; F6 goes on to the palette and the map.
        editor.key("F6")
        walk.learn_mark(walk.tool_rect(0), unmarked)
        editor.key("Right", "Right", "Right")
        walk.wait_tool(3, "Skelett")
        editor.key("space")
        walk.steps += ["piece", "SKELETT", STAMP]
        editor.key("F6", "F6")
        walk.wait_ring()
        walk.press("space", (2, 1))

        # Shift+F6 to the palette's tab strip; the third page and back to the
        # second; Tab to its first group and arrows to an exit drawn from
        # the square above.
        editor.key("shift+F6")
        editor.key("Right", "Right", "Right", "Left")
        enter_left = blue_as_white(artwork(artwork_dir, "pictures", "ENTERL"))
        harness.wait_for("the page Expansion 1", lambda: harness.find_picture(screen.screenshot(), enter_left))
        editor.key("Tab")
        walk.wait_marked("ENTERL", walk.picture_rect(enter_left))
        editor.key("Right", "Right", "Down")
        exit_up = blue_as_white(artwork(artwork_dir, "pictures", "EXITO"))
        walk.wait_marked("EXITO", walk.picture_rect(exit_up))
        editor.key("space")
        walk.steps += ["piece", "EXITO", TOP_OVERHANG]
        editor.key("F6")
        walk.wait_ring()
        walk.press("Return", (5, 3))

        # Back in the palette at the exit; Shift+Tab to the tab strip, the
        # "Möbel" page; the table, its third view, "Okay".
        editor.key("shift+F6")
        walk.wait_marked("EXITO again", walk.picture_rect(exit_up))
        editor.key("shift+Tab", "Left", "Left")
        altar = shown_as_palette(artwork(artwork_dir, "pictures", "ALTAR1"), (80, 50))
        table = shown_as_palette(artwork(artwork_dir, "pictures", "TISCH1"), (80, 50))
        harness.wait_for("the page Möbel", lambda: harness.find_picture(screen.screenshot(), table))
        editor.key("Tab")
        walk.wait_marked("Altar", walk.picture_rect(altar))
        editor.key("Down", "Right")
        walk.wait_marked("Tisch", walk.picture_rect(table))
        editor.key("space")
        view = [blue_as_white(artwork(artwork_dir, "pictures", "TISCH%d" % v)) for v in (1, 3)]
        preview = harness.wait_for("the table in the preview",
                                   lambda: harness.find_picture(screen.screenshot(), view[0]))

        def beside_preview(dx, dy, width, height):
            return lambda shot: (preview[0] + dx, preview[1] + dy, width, height)
        walk.wait_marked('"1"', beside_preview(128, 0, 25, 25))
        editor.key("Tab", "Tab")
        walk.wait_marked('"3"', beside_preview(128, 24, 25, 25))
        editor.key("space")
        harness.wait_for("view 3 in the preview",
                         lambda: harness.find_picture(screen.screenshot(), view[1]) == preview)
        editor.key("Tab", "Tab")
        walk.wait_marked('"Okay"', beside_preview(120, 64, 65, 25))
        editor.key("space")
        walk.steps += ["piece", "TISCH3", STAMP]
        editor.key("F6")
        walk.wait_ring()
        walk.press("space", (1, 5))

        # The tool bar again, entered at the skeleton; the correction tool
        # past the separator; back to the map by Shift+F6 round the end; a
        # square of the table restored.
        editor.key("F6")
        walk.wait_tool(3, "Skelett again")
        editor.key("Right", "Right", "Right", "Right", "Right")
        walk.wait_tool(8, "Korrektur-Modus aktivieren")
        editor.key("space")
        walk.steps += ["correction"]
        editor.key("shift+F6")
        walk.wait_ring()
        walk.press("space", (3, 5))

        # "Felder abdunkeln", the last button (a further Right stays there);
        # two squares darkened, the second undone.
        editor.key("F6")
        walk.wait_tool(8, "Korrektur-Modus aktivieren again")
        editor.key("Right", "Right")
        walk.wait_tool(9, "Felder abdunkeln")
        editor.key("space")
        walk.steps += ["fill"]
        editor.key("shift+F6")
        walk.wait_ring()
        walk.press("space", (7, 1))
        walk.press("Return", (8, 6))
        editor.key("ctrl+z")
        walk.steps += ["undo"]
        walk.wait_map("the undone fill")

        # "Speichern als..." by its key; the dialog has the keyboard.
        editor.key("ctrl+shift+s")
        dialog = harness.other_window(editor, "Speichern|Save")
        harness.wait_for("the dialog active", lambda: editor.active_window() == dialog)
        saved = os.path.join(folder, "Tastatur.bmp")
        screen.xdotool("key", "ctrl+a")
        screen.xdotool("type", "--delay", "20", saved)
        screen.xdotool("key", "Return")
        expected = harness.expected_map(oracle, walk.steps)
        harness.wait_for("the saved map", lambda: harness.read_file(saved) == expected)

        # The overlay window from its menu by mnemonics; Tab reaches "Bild
        # laden...", whose Space opens the file dialog; Escape closes that,
        # and Escape again hides the window.
        harness.wait_for("the frame active", lambda: editor.active_window() == editor.window)
        editor.key("alt+o")
        editor.key("l")
        overlay = harness.other_window(editor, "^Eigenes Overlay$")
        harness.wait_for("the overlay window active", lambda: editor.active_window() == overlay)
        editor.key("Tab")
        editor.key("space")
        chooser = harness.other_window(editor, ".", exclude=(overlay,))
        harness.wait_for("the file dialog active", lambda: editor.active_window() == chooser)
        editor.key("Escape")
        harness.wait_for("the overlay window active again", lambda: editor.active_window() == overlay)
        editor.key("Escape")

        def overlay_shown():
            return overlay in screen.run("xdotool", "search", "--onlyvisible", "--name", "^Eigenes Overlay$",
                                         check=False).split()
        harness.wait_for("the overlay window hidden", lambda: not overlay_shown())
        assert editor.process.poll() is None, "the editor ended"
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
