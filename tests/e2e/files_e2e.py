"""Map files as a user handles them: a new map with a goblin stamped on it,
saved through the real "Speichern als..." dialog by a typed name without an
extension; the copy on the clipboard read by another program; then another
goblin and "Beenden", whose question is answered with Enter ("Ja"). Each
saved file must be byte for byte what the core writes for the same presses.
Last, files named on the command line: the saved one opens, a missing one
and a named pipe nobody writes to are reported and leave no window; the pipe
chosen in "Öffnen..." is reported too. The program keeps nothing between
runs: with a home and a configuration folder of their own, both stay empty
though its file dialogs were used."""

import io
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

import harness

MAP_FILE_SIZE = 578358


def clipboard(screen, target):
    return subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"], env=screen.env,
                          capture_output=True, timeout=30).stdout


def written_under(*folders):
    return [os.path.join(root, name) for top in folders for root, dirs, files in os.walk(top)
            for name in dirs + files]


def main(executable, artwork_dir, oracle):
    home, config = tempfile.mkdtemp(prefix="files_e2e-home-"), tempfile.mkdtemp(prefix="files_e2e-config-")
    try:
        # A desktop session names its message bus; without one, libdbus
        # would start one for the display and note its address in the home
        # folder, which is the bus's doing, not the program's.
        return run(executable, oracle, {"HOME": home, "XDG_CONFIG_HOME": config,
                                        "DBUS_SESSION_BUS_ADDRESS": "disabled:"})
    finally:
        assert written_under(home, config) == [], "kept between runs: %s" % written_under(home, config)
        shutil.rmtree(home)
        shutil.rmtree(config)


def run(executable, oracle, own_folders):
    with harness.session("files_e2e") as (screen, folder, editors):
        editor = harness.Editor(screen, executable, cwd=folder, env=own_folders)
        editors.append(editor)
        editor.key("ctrl+n")
        board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))

        def on_screen(column, row):
            return board[0] + 32 * column + 40, board[1] + 32 * row + 40

        def on_map(point):
            return point[0] - board[0], point[1] - board[1]

        first = on_screen(3, 2)
        editor.click(first)
        editor.move(editor.tool_button(8))

        # "Speichern als..." from the "Karte" menu by its mnemonics: the name
        # typed without an extension gets ".bmp".
        editor.key("alt+k")
        editor.key("a")
        dialog = harness.other_window(editor, "Speichern|Save")
        editor.activate(dialog)
        screen.xdotool("key", "ctrl+a")
        screen.xdotool("type", "--delay", "20", os.path.join(folder, "Gruft"))
        screen.xdotool("key", "Return")
        saved = os.path.join(folder, "Gruft.bmp")
        expected = harness.expected_map(oracle, [*on_map(first)])
        assert len(expected) == MAP_FILE_SIZE
        harness.wait_for("the saved map", lambda: harness.read_file(saved) == expected)

        # The copy on the clipboard, read by another program: the map's pixels.
        editor.activate(editor.window)
        editor.key("ctrl+c")
        map_pixels = Image.open(saved).convert("RGB")
        targets = harness.wait_for("the clipboard", lambda: clipboard(screen, "TARGETS").decode().split())
        for kind in ("image/png", "image/bmp"):
            if kind == "image/png" or kind in targets:
                pasted = Image.open(io.BytesIO(clipboard(screen, kind))).convert("RGB")
                assert pasted.size == (880, 656), kind + " has the map's size"
                assert pasted.tobytes() == map_pixels.tobytes(), kind + " has the map's pixels"
        assert "image/png" in targets, targets

        # Another goblin, then "Beenden": Enter answers the question "Ja",
        # which saves under the caption's path.
        second = on_screen(6, 5)
        editor.click(second)
        editor.key("ctrl+q")
        question = harness.other_window(editor, "^Bestätigung$")
        editor.activate(question)
        screen.xdotool("key", "Return")
        code = editor.process.wait(timeout=20)
        assert code == 0, "the program ended with %d" % code
        assert harness.read_file(saved) == harness.expected_map(oracle, [*on_map(first), *on_map(second)]), "saved on Beenden"
        assert os.listdir(folder) == ["Gruft.bmp"], os.listdir(folder)
        editor.stop()

        # Files named on the command line open at start, each in its own
        # window; one that cannot be read is reported and gets no window. So
        # is a named pipe that nobody writes to, at once: the program never
        # waits for a writer.
        saved_pixels = Image.open(saved).convert("RGB").tobytes()
        pipe = os.path.join(folder, "rohr.bmp")
        os.mkfifo(pipe)
        editor = harness.Editor(screen, executable, "fehlt.bmp", pipe, saved, cwd=folder, env=own_folders)
        editors.append(editor)
        answered = []
        for _ in ("fehlt.bmp", "rohr.bmp"):
            error = harness.other_window(editor, "^Torvanel-Edit$", exclude=answered)
            editor.activate(error)
            screen.xdotool("key", "Return")
            answered.append(error)
        harness.wait_for("the maps", lambda: harness.find_board(screen.screenshot()))
        editor.activate(editor.window)

        def copied_is_saved_map():
            editor.key("ctrl+c")  # copies the active map: the file opened last
            png = clipboard(screen, "image/png")
            return png and Image.open(io.BytesIO(png)).convert("RGB").tobytes() == saved_pixels
        harness.wait_for("the saved map opened", copied_is_saved_map)
        # Closing it leaves no map behind: the missing file left no window.
        editor.key("ctrl+w")
        harness.wait_for("no map window left", lambda: harness.find_board(screen.screenshot()) is None)

        # The pipe chosen in the real "Öffnen..." dialog: reported, and the
        # blank window made for it stays.
        editor.key("ctrl+o")
        dialog = harness.other_window(editor, "Öffnen|Open")
        editor.activate(dialog)
        screen.xdotool("key", "ctrl+a")
        screen.xdotool("type", "--delay", "20", pipe)
        screen.xdotool("key", "Return")
        error = harness.other_window(editor, "^Torvanel-Edit$", exclude=(dialog,))
        editor.activate(error)
        screen.xdotool("key", "Return")
        harness.wait_for("the blank map", lambda: harness.find_board(screen.screenshot()))
        editor.activate(editor.window)
        editor.key("ctrl+w")
        harness.wait_for("no map window left", lambda: harness.find_board(screen.screenshot()) is None)
        editor.key("ctrl+q")  # nothing changed: no question
        assert editor.process.wait(timeout=20) == 0
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
