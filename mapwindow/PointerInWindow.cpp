#include "PointerInWindow.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace torvanel {

namespace {

// The last pointer event that reached a top-level window, seen before the
// window hands it on to the widget under the pointer.
class WindowPointerRecord : public QObject {
public:
    using QObject::QObject;

    QPointer<QWindow> window;
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointF position;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (auto* w = qobject_cast<QWindow*>(watched)) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                window = w;
                type = mouse->type();
                timestamp = mouse->timestamp();
                position = mouse->position();
            }
            break;
        default: break;
        }
        return false;
    }
};

QPointer<WindowPointerRecord>& record()
{
    static QPointer<WindowPointerRecord> kept;
    return kept;
}

}  // namespace

void keepPointerPositionsInWindows()
{
    if (record() || !QCoreApplication::instance())
        return;
    // A child of the application, so it ends with it.
    record() = new WindowPointerRecord(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(record());
}

QPointF pointerPosition(const QWidget* widget, const QMouseEvent* event)
{
    const WindowPointerRecord* seen = record();
    const QWidget* top = widget->window();
    if (!seen || !seen->window || seen->window != top->windowHandle() || seen->type != event->type()
        || seen->timestamp != event->timestamp())
        return event->position();
    const QPointF exact = widget->mapFrom(top, seen->position);
    // The same event, whatever Qt did to the widget's copy, lies within a
    // unit of it.
    const QPointF off = exact - event->position();
    if (std::abs(off.x()) >= 1 || std::abs(off.y()) >= 1)
        return event->position();
    return exact;
}

}  // namespace torvanel
