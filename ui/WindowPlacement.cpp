#include "WindowPlacement.h"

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

QSize expectedOuterSize(const QWidget& window, const QWidget* framed)
{
    if (window.isVisible() || !framed)
        return window.frameGeometry().size();
    return window.size() + (framed->frameGeometry().size() - framed->geometry().size());
}

}  // namespace torvanel
