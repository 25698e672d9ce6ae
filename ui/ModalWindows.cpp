#include "ModalWindows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace torvanel {

namespace {

void unminimise(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

}  // namespace

ModalWindowsOnScreen::ModalWindowsOnScreen(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool ModalWindowsOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal() || !window->isMinimized())
        return false;
    // Once the state change is over, the owner first, so that the modal
    // window comes back on top of it.
    QTimer::singleShot(0, window, [window] {
        if (QWidget* owner = window->parentWidget())
            unminimise(owner->window());
        unminimise(window);
        window->raise();
        window->activateWindow();
    });
    return false;
}

}  // namespace torvanel
