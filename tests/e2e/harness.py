"""Drives the real editor on a virtual screen, as a user would.

Each test gets an Xvfb of its own (a free display number chosen by the
server) with openbox managing it, as users have a window manager, starts
the editor there and talks to it only through xdotool keys and clicks,
screenshots, the clipboard, the window manager's properties and the files
it writes. Every wait polls for what it waits for and gives up after a
deadline.
"""

import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

SKIP = 77  # ctest's code for a skipped test
TOOLS = ("Xvfb", "openbox", "xmessage", "xdotool", "xprop", "xwininfo", "wmctrl", "import", "xclip")


def require_tools():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        sys.exit(SKIP)


def on_own_bus(tools):
    """Runs the test again on a session bus of its own, which starts an
    accessibility bus of its own when asked: returns the exit code that the
    run there ended with, or None inside that run. Without `tools` or
    dbus-run-session the test reports itself skipped."""
    if os.environ.get("TORVANEL_OWN_BUS") == "1":
        return None
    missing = [t for t in ("dbus-run-session", *tools) if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    return subprocess.call(["dbus-run-session", "--", sys.executable, *sys.argv],
                           env=dict(os.environ, TORVANEL_OWN_BUS="1"))


def wait_for(what, condition, timeout=60.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)


class Screen:
    """An Xvfb server of its own, 1280 x 900 in full colour unless asked
    otherwise, managed by openbox; programs started on it see a screen of
    scale `scale`, unscaled when none is given."""

    WIDTH, HEIGHT = 1280, 900

    def __init__(self, width=WIDTH, height=HEIGHT, scale=None):
        self.WIDTH, self.HEIGHT = width, height
        read_end, write_end = os.pipe()
        # Without -noreset the server starts afresh each time its last client
        # goes, and refuses whoever connects meanwhile: an editor started
        # right after another one ended, or after an xdotool call, could not
        # open the display.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (self.WIDTH, self.HEIGHT),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        self.env.pop("QT_SCALE_FACTOR", None)
        if scale is not None:
            self.env["QT_SCALE_FACTOR"] = str(scale)
        self.env.pop("SESSION_MANAGER", None)
        # A state folder of the screen's own: the editors started on it share
        # their recovery copies, and never see the user's or another test's.
        self.state_home = tempfile.mkdtemp(prefix="state-")
        self.env["XDG_STATE_HOME"] = self.state_home
        self.window_manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("openbox to manage the screen", self.managing, timeout=30)

    def managing(self):
        """Whether the window manager shows the windows it is asked to show.
        openbox announces itself on the root window before it takes requests,
        and a window asked to show in between stays hidden for good; so a
        window of the screen's own must be framed first, asked for afresh
        each time the last one went unanswered."""
        if self.window_manager.poll() is not None:
            raise AssertionError("openbox ended with code %s" % self.window_manager.returncode)
        if "window id" not in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False):
            return False
        probe = subprocess.Popen(["xmessage", "-name", "wm-probe", "-timeout", "5", "wm-probe"], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        def framed():
            listed = self.run("xprop", "-root", "_NET_CLIENT_LIST", check=False).partition("#")[2]
            return "0x" in listed
        try:
            return wait_for("openbox to frame a window", framed, timeout=2)
        except AssertionError:
            return False
        finally:
            probe.kill()
            probe.wait(timeout=10)

    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, check=check, capture_output=True, text=True,
                              timeout=30).stdout

    def xdotool(self, *args):
        return self.run("xdotool", *[str(a) for a in args])

    def screenshot(self):
        png = subprocess.run(["import", "-window", "root", "png:-"], env=self.env, check=True,
                             capture_output=True, timeout=30).stdout
        path = tempfile.mktemp(suffix=".png")
        with open(path, "wb") as f:
            f.write(png)
        image = Image.open(path).convert("RGB")
        image.load()
        os.unlink(path)
        return image

    def move_pointer(self, point):
        """Moves the pointer there and returns once it is there. (xdotool's own
        wait for the movement never ends when the pointer is there already.)"""
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=") for line in out.split())
        if (int(values["X"]), int(values["Y"])) != tuple(point):
            self.xdotool("mousemove", "--sync", point[0], point[1])

    def property(self, window, name):
        """A window property as xprop prints its value, or None when unset."""
        out = self.run("xprop", "-id", str(window), name, check=False)
        return out.split("=", 1)[1].strip() if "=" in out else None

    def atoms(self, window, name):
        value = self.property(window, name)
        return [a.strip() for a in value.split(",")] if value else []

    def client_geometry(self, window):
        """Position and size of a window's own area on the screen, without
        the window manager's frame."""
        out = self.run("xwininfo", "-id", str(window))
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def outer_geometry(self, window):
        """Position and size of a window with the frame openbox put round it."""
        x, y, width, height = self.client_geometry(window)
        left, right, top, bottom = (int(v) for v in self.property(window, "_NET_FRAME_EXTENTS").split(","))
        return x - left, y - top, width + left + right, height + top + bottom

    def centre_offset(self, window, around=None):
        """How far the centre of a window's outer frame lies from the centre
        of `around` (x, y, width, height), the screen when none is given."""
        x, y, width, height = self.outer_geometry(window)
        ax, ay, aw, ah = around or (0, 0, self.WIDTH, self.HEIGHT)
        return x + width / 2 - (ax + aw / 2), y + height / 2 - (ay + ah / 2)

    def close(self):
        for process in (self.window_manager, self.server):
            process.terminate()
            process.wait(timeout=10)
        # A test may have left the folder read-only.
        for folder, _, _ in os.walk(self.state_home):
            os.chmod(folder, 0o700)
        shutil.rmtree(self.state_home, ignore_errors=True)


class Editor:
    """The editor running on a screen."""

    FRAME = "Torvanel - Editor"
    CLIENT_HEIGHT = 526  # the frame's client area below the menu bar

    def __init__(self, screen, executable, *args, cwd=None, env=None):
        """`env`: variables set for the editor alone, over the screen's."""
        self.screen = screen
        # The editor's messages go to a file: a pipe nobody reads would
        # stall it once full, and the file tells what happened. A start that
        # never shows the frame fails the test with that report.
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([executable, *args], env=dict(screen.env, **(env or {})), cwd=cwd,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.window = self.find_window(self.FRAME)
            # openbox gives a new window the focus; a message box that the
            # start put up takes it from the frame.
            wait_for("the editor to have the keyboard focus", lambda: self.active_window_is_ours())
        except AssertionError as error:
            stacks = self.stacks()
            self.stop()
            raise AssertionError(str(error) + self.report() + stacks) from None

    def active_window(self):
        return self.screen.run("xdotool", "getactivewindow", check=False).strip()

    def active_window_is_ours(self):
        active = self.active_window()
        return active and self.screen.run("xdotool", "getwindowpid", active, check=False).strip() == str(
            self.process.pid)

    def activate(self, window):
        """Brings a window to the front with the keyboard focus, through the
        window manager as a click would."""
        self.screen.xdotool("windowactivate", window)
        wait_for("window %s active" % window, lambda: self.active_window() == str(window))

    def find_window(self, name, timeout=60.0):
        def search():
            if self.process.poll() is not None:
                raise AssertionError("the editor ended while waiting for window " + name)
            out = self.screen.run("xdotool", "search", "--onlyvisible", "--name", "^" + name + "$", check=False)
            ids = out.split()
            return ids[0] if ids else None
        return wait_for("window " + name, search, timeout)

    def geometry(self):
        """Position and size of the frame's own area on the screen (menu bar,
        tool bar, palette, map area and status bar)."""
        return self.screen.client_geometry(self.window)

    def printed(self):
        """What the editor has printed so far."""
        self.log.seek(0)
        return self.log.read().decode("utf-8", "replace")

    def tool_button(self, index):
        """The screen point at the middle of tool-bar button `index` (0 = Goblin)."""
        x, y, _, height = self.geometry()
        menu_height = height - self.CLIENT_HEIGHT
        left = [0, 39, 78, 117, 156, 195, 234, 273, 320, 359][index]
        return x + left + 19, y + menu_height + 2 + 19

    def key(self, *keys):
        self.screen.xdotool("key", "--clearmodifiers", *keys)

    def click(self, point, button=1):
        self.move(point)
        self.screen.xdotool("click", button)

    def move(self, point):
        self.screen.move_pointer(point)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)

    def stacks(self):
        """Where each thread of a running editor stands, when gdb is there."""
        if self.process.poll() is not None or shutil.which("gdb") is None:
            return ""
        try:
            out = subprocess.run(["gdb", "-p", str(self.process.pid), "-batch", "-ex", "thread apply all bt"],
                                 capture_output=True, text=True, timeout=60).stdout
        except subprocess.TimeoutExpired:
            return "\ngdb did not answer"
        return "\nits threads:\n" + "\n".join(line for line in out.splitlines() if line.startswith(("#", "Thread")))

    def report(self):
        """How the editor ended and the last of what it printed."""
        output = self.printed()[-4000:]
        names = self.screen.run("xdotool", "search", "--name", ".", "getwindowname", "%@", check=False)
        try:
            server = subprocess.run(["xdpyinfo"], env=self.screen.env, capture_output=True, timeout=30).returncode
        except (OSError, subprocess.TimeoutExpired) as error:
            server = type(error).__name__
        return ("\neditor exit code %s; X server %s, xdpyinfo code %s; windows on the screen: %s\n"
                "it printed:\n%s" % (self.process.returncode,
                                      "running" if self.screen.server.poll() is None else "ended",
                                      server, ", ".join(names.split("\n")), output))


def find_board(image):
    """The screen position of the map picture's top-left pixel: the only
    place where the board's border corner appears (silver band, black lines
    at 23 and 24, square (1, 1) starting white at 57). Nothing of square
    (0, 0) and its edges is looked at: the key cursor's ring lies there on a
    new map that has the focus."""
    width, height = image.size
    pixels = image.load()
    silver, black, white = (192, 192, 192), (0, 0, 0), (255, 255, 255)

    def corner_at(x, y):
        if x + 71 >= width or y + 71 >= height:
            return False
        for d in range(0, 21):
            if pixels[x + d, y] != silver or pixels[x, y + d] != silver or pixels[x + d, y + d] != silver:
                return False
        return (all(pixels[x + 23, y + d] == black and pixels[x + 24, y + d] == black for d in (60, 70))
                and all(pixels[x + d, y + 23] == black and pixels[x + d, y + 24] == black for d in (60, 70))
                and pixels[x + 57, y + 57] == white and pixels[x + 22, y + 70] == silver
                and pixels[x + 70, y + 22] == silver
                and (x == 0 or pixels[x - 1, y] != silver) and (y == 0 or pixels[x, y - 1] != silver))

    for y in range(height):
        for x in range(width):
            if pixels[x, y] == silver and corner_at(x, y):
                return x, y
    return None


def piece(artwork_dir, name):
    """A built-in piece as (width, height, pixel lookup with None for key blue)."""
    image = Image.open(os.path.join(artwork_dir, "pictures", name + ".bmp")).convert("RGB")
    pixels = image.load()
    return image.size, lambda x, y: None if pixels[x, y] == (0, 0, 255) else pixels[x, y]


def region(image, left, top, width, height):
    pixels = image.load()
    return [[pixels[left + x, top + y] for x in range(width)] for y in range(height)]


def find_picture(image, picture):
    """The screen position of the top-left pixel of `picture` (an RGB image
    shown pixel for pixel), or None. Rows are searched as bytes."""
    screen = image.tobytes()
    width, height = image.size
    pw, ph = picture.size
    rows = [picture.crop((0, y, pw, y + 1)).tobytes() for y in range(ph)]
    stride = width * 3
    start = 0
    while True:
        at = screen.find(rows[0], start)
        if at < 0:
            return None
        start = at + 1
        if at % 3:
            continue
        x, y = (at % stride) // 3, at // stride
        if x + pw > width or y + ph > height:
            continue
        if all(screen[(y + r) * stride + 3 * x:(y + r) * stride + 3 * (x + pw)] == rows[r] for r in range(1, ph)):
            return x, y


def expected_map(oracle, steps):
    """The map file the editing core writes for these steps (see map_oracle)."""
    with tempfile.NamedTemporaryFile(suffix=".bmp", delete=False) as f:
        path = f.name
    try:
        subprocess.run([oracle, path, *[str(s) for s in steps]], check=True, timeout=30)
        with open(path, "rb") as f:
            return f.read()
    finally:
        os.unlink(path)


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def other_window(editor, name, exclude=()):
    """A visible window of that title, other than the frame and `exclude`."""
    def search():
        out = editor.screen.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        ids = [i for i in out.split() if i != editor.window and i not in exclude]
        return ids[0] if ids else None
    return wait_for("window " + name, search)


def save_as(editor, path):
    """"Speichern als..." from the "Karte" menu by its mnemonics, the path
    typed into the real dialog."""
    screen = editor.screen
    editor.activate(editor.window)
    editor.key("alt+k")
    editor.key("a")
    dialog = other_window(editor, "Speichern|Save")
    editor.activate(dialog)
    screen.xdotool("key", "ctrl+a")
    screen.xdotool("type", "--delay", "20", path)
    screen.xdotool("key", "Return")


def find_glyph(image, artwork_dir, stem):
    """The screen position of a tool-bar glyph's top-left pixel, matching its
    opaque pixels only (the mask's white pixels show the button)."""
    glyph = Image.open(os.path.join(artwork_dir, "glyphs", stem + ".bmp")).convert("RGB")
    mask = Image.open(os.path.join(artwork_dir, "glyphs", stem + "-mask.bmp")).convert("RGB")
    gw, gh = glyph.size
    g, m = glyph.load(), mask.load()
    opaque = [(x, y) for y in range(gh) for x in range(gw) if m[x, y] != (255, 255, 255)]
    # The longest run of opaque pixels in one row is searched as bytes.
    best = (0, 0, 0)  # length, x, y
    for y in range(gh):
        x = 0
        while x < gw:
            if m[x, y] == (255, 255, 255):
                x += 1
                continue
            start = x
            while x < gw and m[x, y] != (255, 255, 255):
                x += 1
            best = max(best, (x - start, start, y))
    length, run_x, run_y = best
    run = b"".join(bytes(g[run_x + i, run_y]) for i in range(length))
    screen = image.tobytes()
    pixels = image.load()
    width, height = image.size
    start = 0
    while True:
        at = screen.find(run, start)
        if at < 0:
            return None
        start = at + 1
        if at % 3:
            continue
        x, y = (at % (width * 3)) // 3 - run_x, at // (width * 3) - run_y
        if x < 0 or y < 0 or x + gw > width or y + gh > height:
            continue
        if all(pixels[x + px, y + py] == g[px, py] for px, py in opaque):
            return x, y


@contextlib.contextmanager
def session(name):
    """A screen of its own and a scratch folder for one test; on failure a
    screenshot NAME-failure.png is left for the reader. Editors started in
    the session go into the yielded list and are stopped at its end."""
    require_tools()
    screen = Screen()
    folder = tempfile.mkdtemp(prefix=name + "-")
    editors = []
    try:
        yield screen, folder, editors
    except Exception:
        screen.screenshot().save(name + "-failure.png")
        raise
    finally:
        for editor in editors:
            editor.stop()
        screen.close()
        shutil.rmtree(folder)
