#pragma once

#include <QMargins>

class QWidget;

namespace torvanel {

// The borders and title bar that the window manager has put round a window
// of ours; none for a window not (yet) framed. Under X11 these are what the
// window manager announces on the window: Qt keeps its own record of them,
// which can miss the framing for good when it was taken while the window
// manager was still at work, and place every window of ours off by a title
// bar.
QMargins windowFrameMargins(const QWidget& window);

}  // namespace torvanel
