#pragma once

#include <QMargins>
#include <QRect>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace torvanel {

// The borders and title bar that the window manager has put round a window
// of ours; none for a window not (yet) framed. Under X11 these are what the
// window manager announces on the window: Qt keeps its own record of them,
// which can miss the framing for good when it was taken while the window
// manager was still at work, and place every window of ours off by a title
// bar.
QMargins windowFrameMargins(const QWidget& window);

// The frame the window manager will put round a window not yet shown, for
// placing it by its outer edges before it appears: under X11 asked of the
// window manager, where it takes the request, and waited for a few
// milliseconds at most; nothing where it cannot be asked or did not
// answer. Makes the window's native window.
std::optional<QMargins> frameMarginsBeforeShowing(QWidget& window);

// The window's outer edges on the screen, title bar and borders included,
// as the window system has them.
QRect outerGeometry(const QWidget& window);

// Margins counted in the screen's pixels as the program counts, at `ratio`
// screen pixels to one of its own: the left and top border and the sums of
// the opposite borders each rounded to the nearest.
QMargins logicalFrameMargins(const QMargins& device, qreal ratio);

}  // namespace torvanel
