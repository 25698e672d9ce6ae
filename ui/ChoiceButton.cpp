#include "ChoiceButton.h"

#include <QAccessibleWidget>

namespace torvanel {

namespace {

class ChoiceAccessible : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(ChoiceButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? button()->text() : own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChosen();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ChoiceButton* button() const { return static_cast<ChoiceButton*>(widget()); }
};

QAccessibleInterface* makeChoiceAccessible(const QString& className, QObject* object)
{
    return className == QLatin1String("torvanel::ChoiceButton")
        ? new ChoiceAccessible(static_cast<ChoiceButton*>(object))
        : nullptr;
}

}  // namespace

ChoiceButton::ChoiceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(makeChoiceAccessible);
        return true;
    }();
    (void)installed;
}

void ChoiceButton::setChosen(bool chosen)
{
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace torvanel
