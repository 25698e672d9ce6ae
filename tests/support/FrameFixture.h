#pragma once

// A started frame with a state of its own, shown on the offscreen screen.

#include "EditorState.h"
#include "MainFrame.h"
#include "MapLayers.h"
#include "MapWindow.h"
#include "WaitFor.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace torvanel::testing {

inline QStringList utf8List(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// Shows the window and waits until it is the active one, so that keys sent
// to it arrive as a user's would.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A start from no control, whatever the window system focused first.
inline void focusNowhere()
{
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == nullptr; }));
}

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = std::make_unique<MainFrame>(state);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MapWindow* newMap()
    {
        frame->newMap();
        return frame->mapWindows().front();
    }

    // The menu bar as the user reads it.
    QStringList menuTitles() const
    {
        QStringList titles;
        for (QAction* a : frame->menuBar()->actions())
            titles << plainMenuText(a->text());
        return titles;
    }

    QMenu* menuBarMenu(const char* title) const
    {
        for (QAction* a : frame->menuBar()->actions())
            if (plainMenuText(a->text()) == QString::fromUtf8(title))
                return a->menu();
        return nullptr;
    }

    static QStringList itemTexts(const QMenu* menu)
    {
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : plainMenuText(a->text()));
        return items;
    }

    // Pointer movement seen by that very widget, whatever lies above it.
    static void moveOver(QWidget* widget, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    EditorState state;
    std::unique_ptr<MainFrame> frame;
};

}  // namespace torvanel::testing
