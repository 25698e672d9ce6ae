#include "PreviewFlag.h"

#include <QEvent>
#include <QWidget>

namespace torvanel {

namespace {

class PreviewFlagFilter : public QObject {
public:
    PreviewFlagFilter(QObject* parent, bool value, EditorState& state) : QObject(parent), value_(value), state_(state)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            state_.PreviewClearFlag = value_;
        return false;
    }

private:
    bool value_;
    EditorState& state_;
};

}  // namespace

void setPreviewFlagOnPointerMovement(QWidget* widget, bool value, EditorState& state)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(new PreviewFlagFilter(widget, value, state));
}

}  // namespace torvanel
