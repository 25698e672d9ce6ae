#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace torvanel {

// Where a window of the given outer size goes when it is centred over
// `area` (its owner's outer rectangle, or the screen): half the difference of
// the sizes, rounded toward zero; a negative coordinate becomes 0, so that
// the title bar stays reachable.
QPoint centredPosition(const QRect& area, const QSize& outer);

// The frame that the window manager puts around `window`. A window not yet
// framed (though it may be shown already) has none to report; the frame of `framed`, a window of ours that the
// same window manager has already decorated, stands in for it: the same
// title bar and side borders. A window of fixed size gets no grip at its
// foot, so there its lower border is as thin as its side borders.
QMargins expectedFrameMargins(const QWidget& window, const QWidget* framed);

// The outer size `window` will have once the window manager has framed it.
QSize expectedOuterSize(const QWidget& window, const QWidget* framed);

// Places `window`, not yet shown, so that its outer edges are centred over
// `area` (as `centredPosition`). With the frame the window manager says it
// will put round it, the place is given as the client area's, which every
// window manager keeps as asked (where a frame's top-left corner is asked
// for, some put the client area there instead); otherwise as the outer
// top-left corner, with the frame `expectedFrameMargins` expects.
void centreByOuterEdges(QWidget& window, const QRect& area, const QWidget* framed);

}  // namespace torvanel
