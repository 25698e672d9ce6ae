#pragma once

// Ends the event loop once the main window's first frame has been painted
// and handed to the window system. The window's own paint event is part of
// the pass that paints every widget of the window and then flushes the
// backing store to the screen; a zero timer set in it fires after that pass.
// On an X server the pass waits for the window's first expose, so the start
// measured this way includes what the window manager and the server take to
// show it.

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

class QuitAfterFirstFrame : public QObject {
public:
    // Made before the window is shown, so that no paint can come first.
    explicit QuitAfterFirstFrame(QCoreApplication& app) : QObject(&app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_ && qobject_cast<QMainWindow*>(watched)) {
            painted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool painted_ = false;
};
