#pragma once

class QWidget;

namespace torvanel {

// Makes `window`, a tool window of ours that stays above the others, a
// helper of the whole program rather than a dependant of the one window
// that owns it. Some window managers (openbox among them) minimise a
// window's owner with it, and so the whole program, and ignore that the
// tool window asks for no minimise button; a user who minimises the tool
// window is left with an empty screen. A window transient for its group
// (under X11: for the root window, as the window manager conventions
// describe) stays above every window of the program, but goes alone.
// Qt names the owner afresh each time the window is shown, so call this
// after every show. Does nothing where the program does not run on X11.
void makeTransientForGroup(QWidget& window);

}  // namespace torvanel
