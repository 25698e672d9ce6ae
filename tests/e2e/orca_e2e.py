"""A screen-reader user makes a map with Orca: Ctrl+N, "Skelett" chosen in
the tool bar by keys, the arrows to a square, Space, "Felder abdunkeln" and
a fill. Orca's own speech, read from its debug log, must name each square
reached, the piece, and what each press did.

Orca runs on a message bus of the test's own (and so on an accessibility
bus of its own, which the message bus starts), with its settings in a
scratch home. Its debug log is a pseudo-terminal that the test reads:
Orca writes the log through a buffered file and never flushes it, so a log
in a plain file shows only what filled its buffer and the rest when Orca
ends (nothing at all when it is killed); a terminal is written line by
line, so each key waits for the speech it causes. Where Orca cannot run
here (not installed, or it ends before it says it is on) the test says why
and reports itself skipped."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import tty

import harness


class Speech:
    """What Orca has said so far, read from its log as it writes it."""

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)  # no echo, no line endings changed
        self.path = os.ttyname(self.slave)
        self.lines = []
        self.text = b""
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        # Read all the while: a full terminal would stop Orca.
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            with self.lock:
                self.text += data
                *done, self.text = self.text.split(b"\n")
                for line in done:
                    found = re.search(r"SPEECH OUTPUT: '([^']*)'", line.decode("utf-8", "replace"))
                    if found:
                        self.lines.append(found.group(1))

    def said(self):
        with self.lock:
            return list(self.lines)

    def close(self):
        os.close(self.slave)
        os.close(self.master)


def main(executable):
    harness.require_tools()
    outside = harness.on_own_bus(["orca"])
    if outside is not None:
        return outside

    screen = harness.Screen()
    home = tempfile.mkdtemp(prefix="orca_e2e-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    # Orca's settings, and what it and the buses keep, go to the scratch home;
    # GSettings in memory, so no desktop setting of the machine's is read or
    # changed. Qt makes its accessibility tree only once a screen reader is
    # said to run; Orca says so through a setting that the memory backend
    # does not pass on, so Qt is told to make it regardless.
    screen.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                      XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                      XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    speech = Speech()
    orca_output = tempfile.TemporaryFile()
    orca = subprocess.Popen(["orca", "--debug-file=" + speech.path], env=screen.env, stdin=subprocess.DEVNULL,
                            stdout=orca_output, stderr=subprocess.STDOUT)
    editor = None
    steps = []
    try:
        def started():
            if orca.poll() is not None:
                return "ended"
            return "Screen reader on." in speech.said() and "on"
        if harness.wait_for("Orca to say it is on", started, timeout=60) == "ended":
            orca_output.seek(0)
            print("skipped: Orca cannot run here, it ended with code %s:\n%s"
                  % (orca.returncode, orca_output.read().decode("utf-8", "replace")[-2000:]))
            return harness.SKIP

        editor = harness.Editor(screen, executable)
        # Orca follows the program once it speaks of it: the frame as it comes
        # up, or, where Orca was still taking in the new program then (on a
        # busy machine), the focus that F6 moves to the first tool button.
        def following():
            said = speech.said()
            return any("Torvanel - Editor" in s or "Goblin" in s for s in said)
        try:
            harness.wait_for("Orca to say the frame", following, timeout=20)
        except AssertionError:
            editor.key("F6")
            harness.wait_for("Orca to say the frame or its first tool button", following, timeout=40)

        # Each step's keys, and what Orca must say after them. Every key
        # waits for what it makes Orca say, so the next one never overtakes it.
        walk = [
            # Orca 43 names the map before its square, later ones the square
            # alone.
            (["ctrl+n"], ["Feld 1, 1"]),
            # The tool bar at its first button, the arrows to the skeleton.
            (["F6"], ["Goblin"]),
            (["Right"], ["Ork"]),
            (["Right"], ["Skarvling"]),
            (["Right"], ["Skelett"]),
            # Taken by Space; the map again by Shift+F6 round the end.
            (["space", "shift+F6"], ["Feld 1, 1"]),
            (["Right"], ["Feld 2, 1"]),
            (["Right"], ["Feld 3, 1"]),
            (["Down"], ["Feld 3, 2"]),
            (["space"], ["Skelett gesetzt, Feld 3, 2"]),
            # The tool bar again at the skeleton, on to "Felder abdunkeln".
            (["F6"], ["Skelett"]),
            (["Right"], ["Zombie"]),
            (["Right"], ["Mumie"]),
            (["Right"], ["Chaos-Krieger"]),
            (["Right"], ["Gargoyle"]),
            (["Right"], ["Korrektur-Modus aktivieren"]),
            (["Right"], ["Felder abdunkeln"]),
            (["space", "shift+F6"], ["Feld 3, 2"]),
            (["Right"], ["Feld 4, 2"]),
            (["Right"], ["Feld 5, 2"]),
            (["space"], ["Fläche abgedunkelt, Feld 5, 2"]),
        ]
        heard = 0
        for keys, expected in walk:
            steps.append(" ".join(keys))
            for key in keys:
                editor.key(key)
            for words in expected:
                def spoken():
                    said = speech.said()
                    return next((i + 1 for i in range(heard, len(said)) if words in said[i]), None)
                heard = harness.wait_for("Orca to say %r after %s" % (words, " ".join(keys)), spoken, timeout=30)
        print("Orca said:\n  " + "\n  ".join(speech.said()))
        return 0
    except AssertionError:
        print("keys: " + " | ".join(steps))
        print("Orca said:\n  " + "\n  ".join(speech.said()))
        screen.screenshot().save("orca_e2e-failure.png")
        raise
    finally:
        if editor:
            editor.stop()
        if orca.poll() is None:
            orca.terminate()
            try:
                orca.wait(timeout=30)
            except subprocess.TimeoutExpired:
                orca.kill()
                orca.wait(timeout=10)
        speech.close()
        screen.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
