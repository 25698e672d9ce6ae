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

}  // namespace torvanel
