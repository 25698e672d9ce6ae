"""The editor under a Wayland compositor that runs XWayland, as GNOME and KDE
do: where the user has chosen no platform it runs as an X11 client, so that
its windows are placed as it places them; the user's choice of Wayland wins;
and with no X display, or one that cannot be reached, it runs on Wayland.

weston runs headless, with no screen of its own; whether the frame is a
Wayland window is read from the editor's own Wayland log (WAYLAND_DEBUG),
whether it is an X11 window from the XWayland display."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

import harness

FRAME = "Torvanel - Editor"


def require_tools():
    missing = [t for t in ("weston", "Xwayland", "xwininfo") if shutil.which(t) is None]
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        missing.append("Qt's Wayland platform (qt6-wayland)")
    if missing:
        print("skipped: missing " + ", ".join(missing))
        sys.exit(harness.SKIP)


class Compositor:
    """A headless weston with XWayland, in a runtime folder of its own."""

    SOCKET = "torvanel-test"

    def __init__(self, folder):
        self.runtime = os.path.join(folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.log = os.path.join(folder, "weston.log")
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.SOCKET, "--xwayland", "--no-config",
             "--idle-time=0", "--log=" + self.log],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x_display = harness.wait_for("weston's XWayland display", self.announced_x_display, timeout=30)

    def announced_x_display(self):
        if self.process.poll() is not None:
            raise AssertionError("weston ended with code %s:\n%s" % (self.process.returncode, self.read_log()))
        if not os.path.exists(os.path.join(self.runtime, self.SOCKET)):
            return None
        found = re.search(r"xserver listening on display (:\d+)", self.read_log())
        return found.group(1) if found else None

    def read_log(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def environment(self, **settings):
        """A desktop's environment, without the caller's platform choice."""
        env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DISPLAY", "QT_SCALE_FACTOR")}
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.SOCKET, XDG_SESSION_TYPE="wayland")
        env.update(settings)
        return env

    def frame_on_x11(self):
        out = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=self.x_display),
                             capture_output=True, text=True).stdout
        return '"%s"' % FRAME in out

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=20)


class Editor:
    def __init__(self, executable, env, *args):
        # WAYLAND_DEBUG logs every request a Wayland client makes, so the
        # frame's title set on a Wayland window shows there.
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([executable, *args], env=dict(env, WAYLAND_DEBUG="client"),
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def running(self):
        if self.process.poll() is not None:
            raise AssertionError("the editor ended with code %s:\n%s" % (self.process.returncode, self.output()[-3000:]))
        return True

    def frame_on_wayland(self):
        # libwayland 1.21 writes an object as "xdg_toplevel@16", 1.23 as
        # "xdg_toplevel#16" after the name of its queue.
        return self.running() and re.search(r"xdg_toplevel[@#]\d+\.set_title\(\"%s\"\)" % re.escape(FRAME),
                                            self.output())

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=20)


def main(executable):
    require_tools()
    with tempfile.TemporaryDirectory() as folder:
        compositor = Compositor(folder)
        try:
            x_display = compositor.x_display
            on_x11 = [
                ("an XWayland display and no choice", compositor.environment(DISPLAY=x_display), ()),
            ]
            on_wayland = [
                ("Wayland chosen in the environment", compositor.environment(DISPLAY=x_display,
                                                                             QT_QPA_PLATFORM="wayland"), ()),
                ("Wayland chosen on the command line", compositor.environment(DISPLAY=x_display),
                 ("-platform", "wayland")),
                ("no X display", compositor.environment(), ()),
                ("an X display that cannot be reached", compositor.environment(DISPLAY=":987"), ()),
            ]
            for what, env, args in on_x11:
                editor = Editor(executable, env, *args)
                try:
                    harness.wait_for("the frame on XWayland with " + what,
                                     lambda: editor.running() and compositor.frame_on_x11(), timeout=60)
                    assert not editor.frame_on_wayland(), "with %s the frame is a Wayland window too" % what
                finally:
                    editor.stop()
            for what, env, args in on_wayland:
                editor = Editor(executable, env, *args)
                try:
                    harness.wait_for("the frame on Wayland with " + what, editor.frame_on_wayland, timeout=60)
                    assert not compositor.frame_on_x11(), "with %s the frame is on XWayland too" % what
                finally:
                    editor.stop()
        finally:
            compositor.stop()
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
