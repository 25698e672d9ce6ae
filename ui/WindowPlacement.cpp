#include "WindowPlacement.h"

#include "WindowFrame.h"

#include <QWidget>

#include <algorithm>

namespace torvanel {

QPoint centredPosition(const QRect& area, const QSize& outer)
{
    // Integer division rounds toward zero, for a window wider than the area too.
    const int left = area.left() + (area.width() - outer.width()) / 2;
    const int top = area.top() + (area.height() - outer.height()) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

QMargins expectedFrameMargins(const QWidget& window, const QWidget* framed)
{
    const QMargins own = windowFrameMargins(window);
    if (!own.isNull() || !framed)
        return own;
    QMargins frame = windowFrameMargins(*framed);
    if (window.minimumSize() == window.maximumSize())
        frame.setBottom(frame.left());
    return frame;
}

QSize expectedOuterSize(const QWidget& window, const QWidget* framed)
{
    return window.size().grownBy(expectedFrameMargins(window, framed));
}

void centreByOuterEdges(QWidget& window, const QRect& area, const QWidget* framed)
{
    if (const std::optional<QMargins> frame = frameMarginsBeforeShowing(window)) {
        const QPoint outer = centredPosition(area, window.size().grownBy(*frame));
        window.setGeometry(QRect(outer + QPoint(frame->left(), frame->top()), window.size()));
    } else {
        window.move(centredPosition(area, expectedOuterSize(window, framed)));
    }
}

}  // namespace torvanel
