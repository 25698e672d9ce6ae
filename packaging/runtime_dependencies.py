"""Starts the unpacked program in each window-system mode its manual page
names, reads which shared objects it has loaded once its frame is up, and
fails for every one whose Debian package the package's Depends do not bring
in, directly or through their own. Qt loads its platform plugins, and they
load theirs, at run time, where dpkg-shlibdeps, which reads only the
binary, cannot see them.

Usage: runtime_dependencies.py PACKAGE.deb UNPACKED-ROOT [--every-mode]

Where Xvfb, xdotool or weston is missing, the modes that need it are not
checked, and it says so; with --every-mode that is a failure. Exit code 0
when everything checked passed, 1 otherwise."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

FRAME = "Torvanel - Editor"
START_TIMEOUT = 30
SHARED_OBJECT = re.compile(r"\.so(\.\d+)*$")
# Only the relations that must be met for a package to be installed.
APT_DEPENDS = ["apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
               "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"]


def wait_for(what, condition, process, log):
    deadline = time.monotonic() + START_TIMEOUT
    while True:
        if process.poll() is not None:
            raise AssertionError("the program ended with code %s before %s:\n%s"
                                 % (process.returncode, what, read(log)[-3000:]))
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for %s:\n%s" % (what, read(log)[-3000:]))
        time.sleep(0.05)


def read(log):
    log.seek(0)
    return log.read().decode(errors="replace")


def depends_closure(deb):
    """Every installed package the package's Depends and Pre-Depends bring
    in, each alternative of a choice counted, and those they bring in."""
    fields = []
    for field in ("Pre-Depends", "Depends"):
        fields.append(subprocess.run(["dpkg-deb", "-f", deb, field], capture_output=True, text=True,
                                     check=True).stdout)
    named = set()
    for relation in ",".join(fields).replace("\n", " ").split(","):
        for alternative in relation.split("|"):
            name = alternative.strip().split(" ")[0].split(":")[0]
            if name:
                named.add(name)
    out = subprocess.run(APT_DEPENDS + sorted(named), capture_output=True, text=True).stdout
    closure = {line.strip("<>") for line in out.splitlines() if line and not line[0].isspace()}
    return named, closure


def loaded_shared_objects(pid, own_root):
    with open("/proc/%d/maps" % pid) as maps:
        paths = {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}
    return sorted(p for p in paths
                  if p.startswith("/") and SHARED_OBJECT.search(p) and not p.startswith(own_root + "/"))


def owners(paths):
    """The package of each file. dpkg knows a file by the path its package
    gives, which on a merged /usr may lack the /usr that the running
    program's maps show, or have it where they do not."""
    def ask(candidates):
        out = subprocess.run(["dpkg-query", "-S", *candidates], capture_output=True, text=True).stdout
        found = {}
        for line in out.splitlines():
            packages, separator, path = line.rpartition(": ")
            if separator and not line.startswith("diversion "):
                found[path] = [p.strip().split(":")[0] for p in packages.split(",")]
        return found
    found = ask(paths)
    other = {p: p[len("/usr"):] if p.startswith("/usr/") else "/usr" + p for p in paths if p not in found}
    found_other = ask(list(other.values())) if other else {}
    return {p: found.get(p) or found_other.get(other.get(p, ""), []) for p in paths}


class Xvfb:
    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset"],
                                        pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number

    def frame_shown(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % FRAME],
                             env=dict(os.environ, DISPLAY=self.display), capture_output=True, text=True)
        return out.stdout.strip() != ""

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Weston:
    """A headless weston without XWayland, in a runtime folder of its own."""

    SOCKET = "torvanel-package-test"

    def __init__(self, folder):
        self.runtime = os.path.join(folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.SOCKET, "--no-config", "--idle-time=0",
             "--log=" + os.path.join(folder, "weston.log")],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(os.path.join(self.runtime, self.SOCKET)):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise AssertionError("weston did not start")
            time.sleep(0.05)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def frame_drawn_on_wayland(log):
    # WAYLAND_DEBUG logs each request: the frame's title, then a buffer of
    # it drawn and handed over. Its objects are "name@id" up to Wayland
    # 1.22 (Debian 12), "name#id" since.
    text = read(log)
    titled = re.search(r"xdg_toplevel[@#]\d+\.set_title\(\"%s\"\)" % re.escape(FRAME), text)
    return titled and re.search(r"wl_surface[@#]\d+\.attach\(", text[titled.end():])


def run_mode(program, own_root, home, settings, args, frame_up):
    """The shared objects the program has loaded once its frame is up. It
    starts with a bare environment: a platform theme, a style or an input
    method of the user's choosing is the user's to install."""
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "LANG": "C.UTF-8"}
    env.update(settings)
    with tempfile.TemporaryFile() as log:
        process = subprocess.Popen([program, *args], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            wait_for("the frame to show", lambda: frame_up(log), process, log)
            return loaded_shared_objects(process.pid, own_root)
        finally:
            process.terminate()
            process.wait(timeout=10)


def main(deb, own_root, every_mode):
    program = os.path.join(own_root, "usr/bin/torvanel-edit")
    named, closure = depends_closure(deb)
    not_installed = sorted(n for n in named if n not in closure)
    failures, unchecked = [], []
    with tempfile.TemporaryDirectory() as folder:
        home = os.path.join(folder, "home")
        os.mkdir(home)
        modes = []
        if shutil.which("Xvfb") and shutil.which("xdotool"):
            screen = Xvfb()
            modes.append(("X11 (DISPLAY set, nothing chosen)", {"DISPLAY": screen.display}, (),
                          lambda log: screen.frame_shown(), screen))
        else:
            screen = None
            unchecked.append("X11: needs Xvfb and xdotool")
        if shutil.which("weston"):
            compositor = Weston(folder)
            wayland = {"XDG_RUNTIME_DIR": compositor.runtime, "WAYLAND_DISPLAY": compositor.SOCKET,
                       "WAYLAND_DEBUG": "client"}
            modes += [
                ("Wayland chosen by QT_QPA_PLATFORM=wayland", dict(wayland, QT_QPA_PLATFORM="wayland"), (),
                 frame_drawn_on_wayland, None),
                ("Wayland chosen by -platform wayland", wayland, ("-platform", "wayland"),
                 frame_drawn_on_wayland, None),
                ("Wayland with only WAYLAND_DISPLAY set", wayland, (), frame_drawn_on_wayland, None),
            ]
        else:
            compositor = None
            unchecked.append("Wayland (QT_QPA_PLATFORM=wayland, -platform wayland, only WAYLAND_DISPLAY): "
                             "needs weston")
        try:
            for what, settings, args, frame_up, _ in modes:
                try:
                    loaded = run_mode(program, own_root, home, settings, args, frame_up)
                except AssertionError as error:
                    failures.append("%s: %s" % (what, error))
                    continue
                for path, packages in owners(loaded).items():
                    if not packages:
                        failures.append("%s: loads %s, which no package brings" % (what, path))
                    elif not any(p in closure for p in packages):
                        failures.append("%s: loads %s of %s, which the Depends do not bring in"
                                        % (what, path, " or ".join(packages)))
                print("checked %s: %d shared objects" % (what, len(loaded)))
        finally:
            for server in (screen, compositor):
                if server:
                    server.stop()
    if not_installed:
        print("note: not installed here, so not in what was checked against: " + ", ".join(not_installed))
    for what in unchecked:
        print("NOT CHECKED: the run-time dependencies under " + what)
        if every_mode:
            failures.append("not checked: " + what)
    sys.stdout.flush()
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    arguments = [a for a in sys.argv[1:] if a != "--every-mode"]
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(arguments[0], os.path.realpath(arguments[1]), "--every-mode" in sys.argv[1:]))
