"""The keys of the menus under a platform theme with a scheme of its own:
qt6ct, as it comes, follows a Windows-like scheme, which gives "Schließen"
Ctrl+F4 and "Beenden" no key. The theme's keys work, and so do the keys
users know from every desktop: Ctrl+W closes the map window, Ctrl+Q ends
the program."""

import os
import shutil
import sys

import harness

SKIP = 77


def close_map_by(editor, key):
    screen = editor.screen
    editor.key("ctrl+n")
    harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
    editor.key(key)
    harness.wait_for("the map closed by " + key, lambda: harness.find_board(screen.screenshot()) is None)


def main(executable, artwork_dir):
    if shutil.which("qt6ct") is None:
        print("skipped: qt6ct is not installed")
        return SKIP
    with harness.session("shortcuts_e2e") as (screen, folder, editors):
        # qt6ct as it comes: a settings folder of the test's own, empty.
        screen.env.update(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=os.path.join(folder, "config"))
        editor = harness.Editor(screen, executable, cwd=folder)
        editors.append(editor)
        close_map_by(editor, "ctrl+F4")
        close_map_by(editor, "ctrl+w")
        editor.key("ctrl+q")
        code = editor.process.wait(timeout=20)
        if code != 0:
            raise AssertionError("Ctrl+Q ended the editor with code %s" % code + editor.report())
        if "Ambiguous" in editor.printed():
            raise AssertionError("Qt found a shortcut ambiguous:\n" + editor.printed())
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
