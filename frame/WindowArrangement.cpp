/*
 * Places sub-windows inside a QMdiArea's viewport: a cascade for new ones, full-width strips for
 * open ones, rows at the bottom for minimised ones. The functions keep no state and measure the
 * area afresh on each call. Tiling only reserves the icon rows' height; arrangeIcons does the
 * moving.
 */
#include "WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace torvanel {

namespace {

int titleBarHeight(const QMdiSubWindow& window)
{
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

bool minimised(const QMdiSubWindow* w) { return w->isMinimized() && !w->isHidden(); }

// The height the icon rows of the minimised windows take at the bottom.
int iconRowsHeight(QMdiArea& area)
{
    int rows = 0, x = 0, height = 0;
    for (QMdiSubWindow* w : area.subWindowList()) {
        if (!minimised(w))
            continue;
        // The first window of a row sets the height counted for it. In a viewport 500 wide, three
        // icons of 200 take two rows.
        if (rows == 0 || x + w->width() > area.viewport()->width()) {
            ++rows;
            x = 0;
            height += w->height();
        }
        x += w->width();
    }
    return height;
}

}  // namespace

void placeNewWindow(QMdiArea& area, QMdiSubWindow& window, int index)
{
    const QSize space = area.viewport()->size();
    const QSize size(space.width() * 3 / 4, space.height() * 3 / 4);
    const int step = titleBarHeight(window);
    // With a space 600 high, a window of 450 and a step of 24, seven positions fit (offsets 0 to
    // 144), and index 7 starts again at 0. A step of 0 would divide by zero.
    const int fitting = step > 0 ? std::max(1, (space.height() - size.height()) / step + 1) : 1;
    const int offset = step * (index % fitting);
    window.setGeometry(offset, offset, size.width(), size.height());
}

void tileHorizontally(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
        if (!w->isHidden() && !w->isMinimized())
            windows.push_back(w);
    if (windows.isEmpty())
        return;
    const int width = area.viewport()->width();
    const int height = std::max(0, area.viewport()->height() - iconRowsHeight(area));
    const auto n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        // Taking both edges from i leaves no gap from rounding: height 100 for three windows gives
        // 33, 33 and 34.
        const int top = height * i / n;
        w->setGeometry(0, top, width, height * (i + 1) / n - top);
    }
}

void arrangeIcons(QMdiArea& area)
{
    int x = 0;
    int bottom = area.viewport()->height();
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!minimised(w))
            continue;
        // Without x > 0, a window wider than the viewport would leave an empty row below it.
        if (x > 0 && x + w->width() > area.viewport()->width()) {
            x = 0;
            bottom -= w->height();
        }
        w->move(x, bottom - w->height());
        x += w->width();
    }
}

}  // namespace torvanel
