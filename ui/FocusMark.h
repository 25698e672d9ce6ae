#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace torvanel {

// Draws a clear mark round whichever control inside `root` has the keyboard
// focus once the focus is to be seen (`FocusVisible`: after a key, never at
// start-up nor after a click): a band in the scheme's highlight colour (or
// its text colour, where the highlight hardly differs from the background)
// just outside the control, so that the control's own pixels stay as they
// are.
// The styles mark the focus only after a key moved it, and some hardly so.
void markFocusWithin(QWidget* root);

// The band of a focus mark: a frame `thickness` pixels deep just inside
// `outer`.
void fillFrame(QPainter& painter, const QRect& outer, int thickness, const QColor& colour);

}  // namespace torvanel
