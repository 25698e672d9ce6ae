#pragma once

// Pointer events as the window system hands them to the program: to the
// top-level window, at a position that on a scaled screen has fractions,
// and from there along Qt's own route to the widget under the pointer.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace torvanel::testing {

class WindowPointer {
public:
    // Events at `at`, in the coordinates of `over`, which must be shown.
    void move(QWidget* over, QPointF at, Qt::MouseButtons held = Qt::NoButton)
    {
        send(over, at, QEvent::MouseMove, held, Qt::NoButton);
    }
    void press(QWidget* over, QPointF at) { send(over, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton); }
    void release(QWidget* over, QPointF at)
    {
        send(over, at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    }
    void click(QWidget* over, QPointF at)
    {
        press(over, at);
        release(over, at);
    }

private:
    void send(QWidget* over, QPointF at, QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton button)
    {
        QWidget* top = over->window();
        QWindow* window = top->windowHandle();
        const QPointF inWindow = over->mapTo(top, at);
        const QPointF global = QPointF(window->mapToGlobal(QPoint(0, 0))) + inWindow;
        // Far apart in time, so that no two presses make a double click.
        timestamp_ += 10000;
        qt_handleMouseEvent(window, inWindow, global, held, button, type, Qt::NoModifier, timestamp_);
    }

    int timestamp_ = 0;
};

}  // namespace torvanel::testing
