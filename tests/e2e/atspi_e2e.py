"""The editor as assistive technology meets it through AT-SPI, on a message
bus and an accessibility bus of the test's own: the keyboard walks through
the tool bar, the palette's tab strip, its pieces, the view buttons and a
map, and after each move exactly one object of the editor says it is
focused, the one the move reached, told with its role and name. Then every
palette page is shown and the whole tree is read: every control has a name,
the frame's parts have the roles a screen reader expects, and the current
page's tab and the chosen view are told as selected and checked."""

import sys
import tempfile
import time

import harness

# Roles of the controls a user can reach, each of which must have a name.
# Roles are named after their enumeration's names (ATSPI_ROLE_PUSH_BUTTON is
# "push-button"), which AT-SPI 2.56 renamed for push buttons alone
# (ATSPI_ROLE_BUTTON, "button").
CONTROLS = {"push-button", "radio-button", "page-tab", "table-cell", "canvas", "menu-item", "check-box",
            "toggle-button", "text"}

# Each key, and the object focused after it, by role and name.
WALK = [
    ([], ("push-button", "Goblin")),
    (["ctrl+n"], ("table-cell", "Feld 1, 1")),
    (["Right"], ("table-cell", "Feld 2, 1")),
    # The map is its window's one stop: Tab stays on it.
    (["Tab"], ("table-cell", "Feld 2, 1")),
    (["shift+Tab"], ("table-cell", "Feld 2, 1")),
    (["F6"], ("push-button", "Goblin")),
    (["Right"], ("push-button", "Ork")),
    (["F6"], ("page-tab", "Möbel")),
    (["Right"], ("page-tab", "Sonstiges")),
    (["Left"], ("page-tab", "Möbel")),
    (["Tab"], ("push-button", "Altar")),
    (["Down"], ("push-button", "Folterbank")),
    (["Down"], ("push-button", "Sarkophag")),
    # Choosing a piece of furniture puts the focus on its first view.
    (["space"], ("radio-button", "Sicht 1")),
    (["Tab"], ("radio-button", "Sicht 2")),
    (["Tab"], ("radio-button", "Sicht 3")),
    (["Tab"], ("radio-button", "Sicht 4")),
    (["Tab"], ("push-button", "Okay")),
    (["F6"], ("table-cell", "Feld 2, 1")),
    (["Escape"], ("push-button", "Okay")),
]


class Tree:
    """The editor's accessible objects, and the focus events they send."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.focused_events = []
        pyatspi.Registry.registerEventListener(self.focus_event, "object:state-changed:focused")

    def focus_event(self, event):
        if event.detail1:
            self.focused_events.append(event.source)

    def pump(self):
        while self.context.iteration(False):
            pass

    def application(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Torvanel-Edit":
                return app
        return None

    def objects(self, root):
        """Every object under root but the map's squares, which are read
        through the map's focus (there are hundreds)."""
        stack = [root]
        while stack:
            obj = stack.pop()
            yield obj
            if obj.getRole() != self.pyatspi.ROLE_CANVAS:
                stack.extend(c for c in obj if c is not None)

    @staticmethod
    def role(obj):
        name = obj.getRole().value_name.removeprefix("ATSPI_ROLE_").lower().replace("_", "-")
        return "push-button" if name == "button" else name

    def has(self, obj, state):
        return obj.getState().contains(state)

    def focused(self, app):
        """(role, name) of every object that says it is focused."""
        said = [o for o in self.objects(app) if self.has(o, self.pyatspi.STATE_FOCUSED)]
        # The map's focused square is its last focus event's source.
        for source in reversed(self.focused_events):
            if source.getRole() == self.pyatspi.ROLE_TABLE_CELL:
                if self.has(source, self.pyatspi.STATE_FOCUSED) and self.has(source.parent, self.pyatspi.STATE_SHOWING):
                    said.append(source)
                break
        return sorted((self.role(o), o.name) for o in said)


def main(executable):
    harness.require_tools()
    outside = harness.on_own_bus([])
    if outside is not None:
        return outside
    try:
        import pyatspi
        from gi.repository import GLib
    except ImportError as error:
        print("skipped: python3-pyatspi is missing (%s)" % error)
        return harness.SKIP
    with harness.session("atspi_e2e") as (screen, folder, editors):
        screen.move_pointer((screen.WIDTH - 1, screen.HEIGHT - 1))
        # Qt makes its accessibility tree only when a screen reader is said
        # to run; none does here.
        screen.env.update(HOME=folder, GSETTINGS_BACKEND="memory", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        tree = Tree(pyatspi, GLib)
        editor = harness.Editor(screen, executable, cwd=folder)
        editors.append(editor)
        app = harness.wait_for("the editor on the accessibility bus", tree.application)

        for keys, expected in WALK:
            if keys:
                editor.key(*keys)
            last = []

            def reached():
                tree.pump()
                last[:] = tree.focused(app)
                return last == [expected]
            try:
                harness.wait_for("%s focused alone" % (expected,), reached, timeout=20, interval=0.2)
            except AssertionError:
                raise AssertionError("after %s the focused objects are %s, not %s alone"
                                     % (" ".join(keys) or "the start", last, expected)) from None

        # Every page once, so that all its pieces are made; then the tree.
        editor.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        harness.wait_for("the tab strip", lambda: (tree.pump(), tree.focused(app) == [("page-tab", "Möbel")])[1])
        for _ in range(3):
            editor.key("Right")
            time.sleep(0.3)
        tree.pump()
        objects = list(tree.objects(app))
        unnamed = sorted({tree.role(o) for o in objects if tree.role(o) in CONTROLS and not o.name
                          and tree.has(o, pyatspi.STATE_SHOWING)})
        assert not unnamed, "controls without a name: roles %s" % unnamed
        by_name = {(tree.role(o), o.name): o for o in objects}
        for role, name in [("tool-bar", ""), ("separator", ""), ("frame", "Torvanel - Editor"),
                           ("frame", "New*"), ("page-tab-list", "Expansion 2"), ("canvas", "Karte New*"),
                           ("image", "Sarkophag, Sicht 1")]:
            assert (role, name) in by_name, "no %s %r in the tree" % (role, name)
        tabs = [o for o in objects if tree.role(o) == "page-tab"]
        assert [t.name for t in tabs if tree.has(t, pyatspi.STATE_SELECTED)] == ["Expansion 2"]
        views = [o for o in objects if tree.role(o) == "radio-button"]
        assert [v.name for v in views if tree.has(v, pyatspi.STATE_CHECKED)] == ["Sicht 1"], \
            "checked views: %s" % [v.name for v in views if tree.has(v, pyatspi.STATE_CHECKED)]
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
