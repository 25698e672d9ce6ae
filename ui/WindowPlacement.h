#pragma once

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

// The outer size `window` will have once the window manager has framed it.
// A window never shown has no frame yet; the frame of `framed`, a window of
// ours that the same window manager has already decorated, stands in for it.
QSize expectedOuterSize(const QWidget& window, const QWidget* framed);

}  // namespace torvanel
