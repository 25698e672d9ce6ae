"""Recovery copies as a user meets them after the program was killed: a map
read from a file is edited, the program killed with SIGKILL at random
moments (some while a copy is being written, some three seconds after the
last press), started again and "Wiederherstellen" answered. Each time the
copy must be, byte for byte, the map as it was two seconds before the kill
or later, with the file's name and caption; the restored window must go on
from it. SIGTERM keeps every press. At the end "Beenden" asks about the
restored map (it is modified), "Ja" writes the original file, and nothing of
the recovery is left. Then two programs at once: the second never offers the
first one's live copies, and after both are killed a third offers the maps
of both. Last, a state folder that cannot be written: one warning, and
editing goes on."""

import os
import random
import signal
import struct
import sys
import time

import harness

KILLS = 22
FRAME = harness.Editor.FRAME


def read_copy(path):
    """The caption, file name and bitmap of a recovery copy: the bitmap file
    followed by a trailer whose size its last eight bytes give."""
    with open(path, "rb") as f:
        data = f.read()
    (size,) = struct.unpack_from("<Q", data, len(data) - 8)
    trailer = data[len(data) - size:]
    assert trailer[:8] == b"TVREC001", path
    at = 8

    def text():
        nonlocal at
        (length,) = struct.unpack_from("<I", trailer, at)
        value = trailer[at + 4:at + 4 + length].decode()
        at += 4 + length
        return value
    caption = text()
    file_name = text()
    return caption, file_name, data[:len(data) - size]


def copy_files(state):
    """Every recovery copy under the state folder, by its path there."""
    top = os.path.join(state, "torvanel-edit")
    return sorted(os.path.relpath(os.path.join(root, name), top) for root, _, files in os.walk(top)
                  for name in files if name.endswith(".bmp"))


def left_copies(state):
    """(caption, file name, bitmap) of every copy under the state folder."""
    top = os.path.join(state, "torvanel-edit")
    return [read_copy(os.path.join(top, name)) for name in copy_files(state)]


def frames_of(editor):
    out = editor.screen.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(editor.process.pid), "--name",
                            "^" + FRAME + "$", check=False)
    return out.split()


def start(screen, executable, editors, *args, question=None):
    """Starts the editor; `question` answers the start question with that key."""
    editor = harness.Editor(screen, executable, *args)
    editors.append(editor)
    if question is not None:
        # The question has the frame's title: the smaller of the two windows.
        windows = harness.wait_for("the start question", lambda: (lambda w: w if len(w) == 2 else None)(
            frames_of(editor)))
        box = min(windows, key=lambda w: screen.client_geometry(w)[2])
        editor.activate(box)
        screen.xdotool("key", question)
        harness.wait_for("the question gone", lambda: len(frames_of(editor)) == 1)
        editor.window = frames_of(editor)[0]
    return editor


def main(executable, artwork_dir, oracle):
    rng = random.Random(int(os.environ.get("TORVANEL_E2E_SEED", "3317")))
    with harness.session("recovery_e2e") as (screen, folder, editors):
        state = screen.state_home
        original = os.path.join(folder, "Gruft.bmp")
        blank = harness.expected_map(oracle, [])
        with open(original, "wb") as f:
            f.write(blank)

        presses = []  # map pixels of the presses the current map holds
        kills = 0
        terms = 0
        for run in range(KILLS + 1):
            copies = left_copies(state)
            if copies:
                editor = start(screen, executable, editors, question="Return")
            else:
                presses = []
                editor = start(screen, executable, editors, original)
            board = harness.wait_for("the map", lambda: harness.find_board(screen.screenshot()))
            editor.activate(editor.window)
            if run == KILLS:
                break
            times = []
            for _ in range(rng.randint(1, 6)):
                square = rng.randint(1, 8), rng.randint(1, 6)
                point = 32 * square[0] + 40, 32 * square[1] + 40
                editor.click((board[0] + point[0], board[1] + point[1]))
                presses.append(point)
                times.append(time.monotonic())
            # A few kills long after the presses, the most at random moments
            # within the writes' second and the next.
            time.sleep(3.0 if run % 5 == 0 else rng.uniform(0.0, 2.6))
            by_term = run % 7 == 3
            killed_at = time.monotonic()
            editor.process.send_signal(signal.SIGTERM if by_term else signal.SIGKILL)
            code = editor.process.wait(timeout=20)
            if by_term:
                assert code == 0, "SIGTERM ends the program normally, not with %d" % code
                terms += 1
            else:
                kills += 1

            copies = left_copies(state)
            kept_at_least = sum(1 for t in times if t <= killed_at - 2.0) + (len(presses) - len(times))
            if by_term:
                kept_at_least = len(presses)
            if kept_at_least == 0 and not copies:
                continue
            assert len(copies) == 1, "one copy, not %s" % copies
            caption, file_name, picture = copies[0]
            assert caption == original and file_name == original, (caption, file_name)
            found = None
            for count in range(len(presses), kept_at_least - 1, -1):
                steps = [c for p in presses[:count] for c in p]
                if picture == harness.expected_map(oracle, steps):
                    found = count
                    break
            assert found is not None, "run %d: the copy lost presses older than two seconds (%d of %d kept)" % (
                run, kept_at_least, len(presses))
            presses = presses[:found]

        # "Beenden": the restored map is modified and asks; "Ja" saves it to
        # the original file, and nothing of the recovery stays.
        expected = harness.expected_map(oracle, [c for p in presses for c in p])
        editor.key("ctrl+q")
        question = harness.other_window(editor, "^Bestätigung$")
        editor.activate(question)
        screen.xdotool("key", "Return")
        assert editor.process.wait(timeout=20) == 0
        assert harness.read_file(original) == expected, "\"Speichern\" writes the original file"
        assert copy_files(state) == [], copy_files(state)
        print("%d kills and %d SIGTERM survived, %d presses on the map" % (kills, terms, len(presses)))

        two_programs(screen, executable, editors, state)
        unwritable_folder(screen, executable, editors, state)
        print("1 passed, 0 failed")
        return 0


def press_new_map(screen, editor):
    editor.activate(editor.window)
    editor.key("ctrl+n")
    board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
    editor.click((board[0] + 72, board[1] + 72))


def two_programs(screen, executable, editors, state):
    first = start(screen, executable, editors)
    press_new_map(screen, first)
    harness.wait_for("the first copy", lambda: len(left_copies(state)) == 1)
    # Started meanwhile: the first program's copy is not offered to it.
    second = start(screen, executable, editors)
    time.sleep(1.5)
    assert len(frames_of(second)) == 1, "the second program asked about a live program's copies"
    screen.xdotool("windowminimize", first.window)
    press_new_map(screen, second)
    harness.wait_for("both copies", lambda: len(left_copies(state)) == 2)
    for editor in (first, second):
        editor.process.kill()
        editor.process.wait(timeout=20)
    third = start(screen, executable, editors, question="Return")
    harness.wait_for("both maps restored", lambda: len(left_copies(state)) == 2)
    assert all(copy[0] == "New*" and copy[1] == "" for copy in left_copies(state)), left_copies(state)
    # "Nein" for both: their copies go with them.
    third.key("ctrl+q")
    for _ in range(2):
        question = harness.other_window(third, "^Bestätigung$")
        third.activate(question)
        screen.xdotool("key", "n")
        harness.wait_for("the question answered", lambda: question not in screen.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Bestätigung$", check=False).split())
    assert third.process.wait(timeout=20) == 0
    assert copy_files(state) == [], copy_files(state)


def unwritable_folder(screen, executable, editors, state):
    top = os.path.join(state, "torvanel-edit")
    for root, dirs, files in os.walk(top, topdown=False):
        for name in files:
            os.unlink(os.path.join(root, name))
        for name in dirs:
            os.rmdir(os.path.join(root, name))
    os.rmdir(top)
    # A file where the folder should be: not writable, as root too.
    with open(top, "w") as f:
        f.write("kein Ordner")
    editor = start(screen, executable, editors)
    press_new_map(screen, editor)
    warning = harness.wait_for("the warning", lambda: (lambda w: w if len(w) == 2 else None)(frames_of(editor)))
    # Editing goes on, and no further warning comes.
    editor.activate(editor.window)
    board = harness.find_board(screen.screenshot())
    editor.click((board[0] + 136, board[1] + 104))
    time.sleep(2.5)
    assert len(frames_of(editor)) == 2, "one warning per run"
    assert editor.process.poll() is None
    editor.process.kill()
    editor.process.wait(timeout=20)
    os.unlink(top)
    del warning


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
