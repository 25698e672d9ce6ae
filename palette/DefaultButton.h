#pragma once

class QPushButton;
class QWidget;

namespace torvanel {

// Makes `button` the default button of the window it lives in, as a dialog
// has one, although the window is a main window: it gets the default look,
// and Enter (either key) presses it while it is shown and the keyboard focus
// rests on a place that has no use for Enter itself: nowhere, the window
// itself, or `home` and its non-button parts (a page control's tab strip).
// A focused push button takes Enter for itself, and so does anything else in
// the window, such as a map window.
void makeWindowDefaultButton(QPushButton* button, QWidget* home);

}  // namespace torvanel
