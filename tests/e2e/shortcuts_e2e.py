"""The keys of the menus under a platform theme with a scheme of its own,
qt6ct's: the theme's keys work, and so do the keys users know from every
desktop, Ctrl+W closes the map window and Ctrl+Q ends the program, whether
the theme gives them or not. qt6ct 0.7 (Debian 12) always follows a
Windows-like scheme, which gives "Schließen" Ctrl+F4 and "Beenden" no key;
qt6ct 0.10 (Debian 13) follows an X11 scheme unless its settings name
another, which gives them Ctrl+W and Ctrl+Q alone."""

import os
import shutil
import sys

import harness

SKIP = 77

# qt6ct's setting of the key scheme: the Windows-like scheme is 0.
WINDOWS_SCHEME = "[Interface]\nkeyboard_scheme=0\n"

# The theme's settings, and the keys that close the map window under them.
CASES = [
    ("qt6ct as it comes", None, ("ctrl+w",)),
    ("qt6ct's Windows-like scheme", WINDOWS_SCHEME, ("ctrl+F4", "ctrl+w")),
]


def close_map_by(editor, key, what):
    screen = editor.screen
    editor.key("ctrl+n")
    harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
    editor.key(key)
    harness.wait_for("the map closed by %s under %s" % (key, what),
                     lambda: harness.find_board(screen.screenshot()) is None)


def main(executable, artwork_dir):
    if shutil.which("qt6ct") is None:
        print("skipped: qt6ct is not installed")
        return SKIP
    with harness.session("shortcuts_e2e") as (screen, folder, editors):
        for number, (what, settings, closing_keys) in enumerate(CASES):
            # A settings folder of the test's own for each case.
            config = os.path.join(folder, "config%d" % number)
            os.makedirs(os.path.join(config, "qt6ct"))
            if settings is not None:
                with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
                    f.write(settings)
            screen.env.update(QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=config)
            editor = harness.Editor(screen, executable, cwd=folder)
            editors.append(editor)
            for key in closing_keys:
                close_map_by(editor, key, what)
            editor.key("ctrl+q")
            code = editor.process.wait(timeout=20)
            if code != 0:
                raise AssertionError("under %s Ctrl+Q ended the editor with code %s" % (what, code) + editor.report())
            if "Ambiguous" in editor.printed():
                raise AssertionError("under %s Qt found a shortcut ambiguous:\n" % what + editor.printed())
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
