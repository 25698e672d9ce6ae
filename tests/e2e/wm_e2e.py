"""The editor under a real window manager, at the keyboard: the frame
opens centred on the screen by its outer edges and maximises to the screen, where a maximised map window shows the whole board;
Ctrl+W closes the map window; the close question appears centred on the
screen, every time; the About window opens centred on the screen and the
overlay window over the frame; the About window, the overlay window and the message
boxes carry the type and hints their roles ask for, the modal ones transient
for the frame, and a modal window that the window manager minimises comes
straight back with the frame; the overlay window minimised goes alone."""

import sys

from PIL import Image

import harness

# _MOTIF_WM_HINTS: the functions field is used when the flags have bit 0.
MWM_FUNCTIONS_FLAG = 1
MWM_MINIMIZE, MWM_MAXIMIZE, MWM_CLOSE = 8, 16, 32


def motif_functions(screen, window):
    """The window manager functions a window asks for, or None for all."""
    value = screen.property(window, "_MOTIF_WM_HINTS")
    flags, functions = (int(v, 16) for v in value.split(",")[:2])
    return functions if flags & MWM_FUNCTIONS_FLAG else None


def transient_for(screen, window):
    out = screen.run("xprop", "-id", str(window), "WM_TRANSIENT_FOR", check=False)
    return int(out.split("#")[-1], 16) if "#" in out else None


def state(screen, window):
    """The ICCCM state: Normal, Iconic or Withdrawn."""
    out = screen.run("xprop", "-id", str(window), "WM_STATE", check=False)
    for line in out.splitlines():
        if "window state:" in line:
            return line.split(":")[1].strip()
    return None


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def maximise(editor, board_file):
    """Maximising the frame gives it the screen; a maximised map window in
    it shows the whole board."""
    screen = editor.screen
    menu_height = editor.geometry()[3] - editor.CLIENT_HEIGHT
    allowed = screen.atoms(editor.window, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_MAXIMIZE_HORZ" in allowed, "the frame offers no maximise: %s" % allowed)
    screen.run("wmctrl", "-i", "-r", editor.window, "-b", "add,maximized_vert,maximized_horz")
    harness.wait_for("the frame maximised", lambda: screen.outer_geometry(editor.window)[2] >= 1200)
    check(screen.outer_geometry(editor.window)[2] == screen.WIDTH, "the frame has the screen's width")

    editor.key("ctrl+n")
    harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
    # A double click on its title bar, at the top of the map area, maximises
    # it; then the pointer rests on the status bar, away from the map.
    x, y, _, height = editor.geometry()
    screen.move_pointer((x + 249 + 120, y + menu_height + 41 + 8))
    screen.xdotool("click", "--repeat", "2", "--delay", "80", "1")
    editor.move((x + 400, y + height - 5))
    blank = Image.open(board_file).convert("RGB")

    def whole_board_shown():
        shot = screen.screenshot()
        at = harness.find_board(shot)
        return at and shot.crop((at[0], at[1], at[0] + 880, at[1] + 656)).tobytes() == blank.tobytes()
    harness.wait_for("the whole board in the maximised map window", whole_board_shown, timeout=20)


def close_by_ctrl_w(editor):
    editor.key("ctrl+w")
    harness.wait_for("no map window left", lambda: harness.find_board(editor.screen.screenshot()) is None)
    check("Ambiguous" not in editor.printed(), "Qt found a shortcut ambiguous:\n" + editor.printed())


def check_modal_box(editor, box, what):
    screen = editor.screen
    check(screen.atoms(box, "_NET_WM_WINDOW_TYPE")[0] == "_NET_WM_WINDOW_TYPE_DIALOG", what + " is a dialog")
    check(transient_for(screen, box) == int(editor.window), what + " is transient for the frame")
    check("_NET_WM_STATE_MODAL" in screen.atoms(box, "_NET_WM_STATE"), what + " is modal")
    functions = motif_functions(screen, box)
    check(functions is not None and not functions & (MWM_MINIMIZE | MWM_MAXIMIZE),
          what + " asks for neither minimise nor maximise: %s" % functions)
    allowed = screen.atoms(box, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_MAXIMIZE_HORZ" not in allowed, what + " cannot be maximised: %s" % allowed)


def close_question_centred(editor, board_at, tries=5):
    """Each time it is asked, the question appears centred on the screen,
    frame included, and Escape answers "Nein"."""
    screen = editor.screen
    for attempt in range(tries):
        editor.key("ctrl+n")
        harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
        editor.click(board_at)
        editor.key("ctrl+w")
        question = harness.other_window(editor, "^Bestätigung$")
        # Its frame as openbox put it round the box when it was mapped.
        harness.wait_for("the question framed", lambda: screen.property(question, "_NET_FRAME_EXTENTS"))
        dx, dy = screen.centre_offset(question)
        check(abs(dx) <= 1 and abs(dy) <= 1, "question %d off centre by %s" % (attempt + 1, (dx, dy)))
        check_modal_box(editor, question, "the question")
        editor.activate(question)
        screen.xdotool("key", "Escape")
        harness.wait_for("the map closed unsaved", lambda: harness.find_board(screen.screenshot()) is None)


def about_window(editor):
    """"Info..." asks for no title-bar buttons at all; minimised by the
    window manager, it comes back with the frame; OK closes it."""
    screen = editor.screen
    editor.activate(editor.window)
    editor.key("alt+i")
    editor.key("b")
    about = harness.other_window(editor, r"^Info\.\.\.$")
    harness.wait_for("the About window framed", lambda: screen.property(about, "_NET_FRAME_EXTENTS"))
    check_modal_box(editor, about, "the About window")
    check(not motif_functions(screen, about) & MWM_CLOSE, "the About window asks for no close box")
    dx, dy = screen.centre_offset(about)
    check(abs(dx) <= 1 and abs(dy) <= 1, "About window off centre by %s" % ((dx, dy),))

    # openbox offers minimise on every dialog and takes the frame with it.
    screen.xdotool("windowminimize", about)
    harness.wait_for("the About window and the frame back",
                     lambda: state(screen, about) == "Normal" and state(screen, editor.window) == "Normal")
    editor.activate(about)
    screen.xdotool("key", "Return")
    harness.wait_for("the About window closed", lambda: state(screen, about) != "Normal")
    check(state(screen, editor.window) == "Normal", "the frame stays")


def viewable(screen, window):
    return "IsViewable" in screen.run("xwininfo", "-id", str(window))


def window_menu_shown(screen):
    """Whether openbox shows a menu: a window of its own on the root, with
    no name, large enough to hold entries, and mapped."""
    for line in screen.run("xwininfo", "-root", "-children").splitlines():
        fields = line.split()
        if "(has no name)" not in line or not fields[0].startswith("0x"):
            continue
        width, height = (int(v) for v in fields[-2].split("+")[0].split("x"))
        if width > 50 and height > 50 and viewable(screen, fields[0]):
            return True
    return False


def open_overlay(editor):
    editor.activate(editor.window)
    editor.key("alt+o")
    editor.key("l")


def overlay_minimised_alone(editor, overlay, how):
    screen = editor.screen
    harness.wait_for("the overlay minimised by " + how, lambda: state(screen, overlay) == "Iconic")
    check(state(screen, editor.window) == "Normal" and viewable(screen, editor.window),
          "minimising the overlay by %s leaves the frame on the screen" % how)
    open_overlay(editor)
    harness.wait_for("the overlay back by its menu item", lambda: state(screen, overlay) == "Normal")


def overlay_window(editor):
    """"Eigenes Overlay" is a tool window with a close box only, kept above
    every window of the program as a helper of its group. openbox offers
    minimise on it all the same: minimised, by a client's request or by the
    window menu, it goes alone, and "Laden und benutzen..." brings it back.
    Minimising the frame takes it along, and it comes back with the frame."""
    screen = editor.screen
    open_overlay(editor)
    overlay = harness.other_window(editor, "^Eigenes Overlay$")
    harness.wait_for("the overlay framed", lambda: screen.property(overlay, "_NET_FRAME_EXTENTS"))
    dx, dy = screen.centre_offset(overlay, screen.outer_geometry(editor.window))
    check(abs(dx) <= 1 and abs(dy) <= 1, "overlay off the frame's centre by %s" % ((dx, dy),))
    check(screen.atoms(overlay, "_NET_WM_WINDOW_TYPE")[0] == "_NET_WM_WINDOW_TYPE_UTILITY", "a tool window")
    root = int(screen.run("xwininfo", "-root").split("Window id:")[1].split()[0], 16)
    harness.wait_for("the overlay transient for the program's group", lambda: transient_for(screen, overlay) == root)
    functions = motif_functions(screen, overlay)
    check(functions is not None and functions & MWM_CLOSE and not functions & (MWM_MINIMIZE | MWM_MAXIMIZE),
          "the overlay asks for a close box only: %s" % functions)
    editor.activate(editor.window)
    def stacking():
        listed = screen.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").partition("#")[2]
        return [int(w, 16) for w in listed.split(",")]
    harness.wait_for("the overlay above the active frame",
                     lambda: stacking().index(int(overlay)) > stacking().index(int(editor.window)))

    screen.xdotool("windowminimize", overlay)
    overlay_minimised_alone(editor, overlay, "a client message")
    editor.activate(overlay)
    editor.key("alt+space")
    harness.wait_for("the window menu", lambda: window_menu_shown(screen))
    screen.xdotool("key", "n")  # "Ico_nify"
    overlay_minimised_alone(editor, overlay, "the window menu")

    screen.xdotool("windowminimize", editor.window)
    harness.wait_for("the frame and the overlay minimised",
                     lambda: state(screen, editor.window) == "Iconic" and state(screen, overlay) == "Iconic")
    screen.run("wmctrl", "-i", "-a", editor.window)
    harness.wait_for("the frame and the overlay back",
                     lambda: state(screen, editor.window) == "Normal" and state(screen, overlay) == "Normal")

    screen.run("wmctrl", "-i", "-c", overlay)
    harness.wait_for("the overlay hidden", lambda: state(screen, overlay) != "Normal")
    # Qt makes the window afresh for its next showing.
    open_overlay(editor)
    overlay = harness.other_window(editor, "^Eigenes Overlay$")
    harness.wait_for("the overlay transient for the program's group", lambda: transient_for(screen, overlay) == root)
    screen.run("wmctrl", "-i", "-c", overlay)
    harness.wait_for("the overlay hidden", lambda: state(screen, overlay) != "Normal")


def main(executable, artwork_dir, oracle):
    with harness.session("wm_e2e") as (screen, folder, editors):
        board_file = folder + "/leer.bmp"
        with open(board_file, "wb") as f:
            f.write(harness.expected_map(oracle, []))
        editor = harness.Editor(screen, executable, cwd=folder)
        editors.append(editor)

        harness.wait_for("the frame framed", lambda: screen.property(editor.window, "_NET_FRAME_EXTENTS"))
        dx, dy = screen.centre_offset(editor.window)
        check(abs(dx) <= 1 and abs(dy) <= 1, "frame off centre by %s" % ((dx, dy),))
        allowed = screen.atoms(editor.window, "_NET_WM_ALLOWED_ACTIONS")
        check("_NET_WM_ACTION_MINIMIZE" in allowed, "the frame keeps its minimise button")
        maximise(editor, board_file)
        close_by_ctrl_w(editor)

        editor.key("ctrl+n")
        board = harness.wait_for("the new map", lambda: harness.find_board(screen.screenshot()))
        close_by_ctrl_w(editor)
        close_question_centred(editor, (board[0] + 100, board[1] + 100))
        about_window(editor)
        overlay_window(editor)

        # An error box: a map file that is no bitmap, opened at start.
        with open(folder + "/kaputt.bmp", "wb") as f:
            f.write(b"kein Bild")
        editor.activate(editor.window)
        editor.key("ctrl+q")
        assert editor.process.wait(timeout=20) == 0
        editor = harness.Editor(screen, executable, "kaputt.bmp", cwd=folder)
        editors.append(editor)
        error = harness.other_window(editor, "^Torvanel-Edit$")
        check_modal_box(editor, error, "the error box")
        editor.activate(error)
        screen.xdotool("key", "Return")
        harness.wait_for("the error box gone", lambda: state(screen, error) != "Normal")
        print("1 passed, 0 failed")
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3]))
