#include "FocusVisible.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

namespace torvanel {

namespace {

bool modifierAlone(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

FocusVisible::FocusVisible(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

FocusVisible& FocusVisible::watcher()
{
    // A test may make one application after another: the watcher lives and
    // goes with its own.
    static QPointer<FocusVisible> one;
    if (!one)
        one = new FocusVisible(QCoreApplication::instance());
    return *one;
}

bool FocusVisible::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    // A shortcut is looked up before its key press reaches anyone, and is
    // then told as a shortcut event to its action.
    case QEvent::Shortcut: set(true); break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (!modifierAlone(static_cast<QKeyEvent*>(event)->key()))
            set(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: set(false); break;
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason: set(true); break;
        case Qt::MouseFocusReason: set(false); break;
        default: break;  // by itself: as the last input had it
        }
        break;
    default: break;
    }
    return false;
}

void FocusVisible::set(bool keyboard)
{
    if (keyboard == keyboard_)
        return;
    keyboard_ = keyboard;
    emit changed(keyboard);
}

}  // namespace torvanel
