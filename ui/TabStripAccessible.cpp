#include "TabStripAccessible.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTabBar>
#include <QVariant>

#include <vector>

namespace torvanel {

namespace {

constexpr char kProperty[] = "torvanelTellsTabs";

// One tab of the strip, by its place.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* strip, int index) : strip_(strip), index_(index) {}

    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            QString name = strip_->tabText(index_);
            return name.remove(QLatin1Char('&'));
        }
        case QAccessible::Description: return strip_->tabToolTip(index_);
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = strip_->tabRect(index_);
        return {strip_->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = index_ == strip_->currentIndex();
        s.focusable = strip_->focusPolicy() != Qt::NoFocus;
        s.selectable = true;
        s.selected = current;
        s.focused = current && strip_->hasFocus();
        s.disabled = !strip_->isTabEnabled(index_);
        s.invisible = !strip_->isVisible() || !strip_->rect().intersects(strip_->tabRect(index_));
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            strip_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> strip_;
    int index_;
};

// The strip: its tabs, then its own widgets (the scroll buttons).
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QTabBar* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    ~TabStripAccessible() override
    {
        for (const QAccessible::Id id : tabs_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && strip()->currentIndex() >= 0)
            return strip()->tabText(strip()->currentIndex()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // The current tab says it is focused, not the strip as well: a
        // screen reader follows the one object that is focused.
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }

    int childCount() const override { return strip()->count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const int tabs = strip()->count();
        if (index < 0)
            return nullptr;
        if (index >= tabs)
            return QAccessibleWidget::child(index - tabs);
        while (static_cast<int>(tabs_.size()) <= index)
            tabs_.push_back(
                QAccessible::registerAccessibleInterface(new TabAccessible(strip(), static_cast<int>(tabs_.size()))));
        return QAccessible::accessibleInterface(tabs_[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (std::size_t i = 0; i < tabs_.size(); ++i)
            if (tabs_[i] == id)
                return static_cast<int>(i);
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : strip()->count() + own;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = strip()->tabAt(strip()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* focusChild() const override
    {
        return strip()->hasFocus() && strip()->currentIndex() >= 0 ? child(strip()->currentIndex()) : nullptr;
    }

private:
    QTabBar* strip() const { return static_cast<QTabBar*>(widget()); }

    mutable std::vector<QAccessible::Id> tabs_;
};

// Qt tells the strip as focused when it gets the focus, and the tab only
// when another becomes current: the current tab is told right after, so
// that the focused object is the tab.
class TabFocusTeller : public QObject {
public:
    explicit TabFocusTeller(QTabBar* strip) : QObject(strip) { strip->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt tells the strip once the focus event has been handled.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, [this] { tellCurrentTab(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void tellCurrentTab()
    {
        auto* strip = static_cast<QTabBar*>(parent());
        if (!strip->hasFocus() || strip->currentIndex() < 0 || !QAccessible::isActive())
            return;
        QAccessibleEvent focus(strip, QAccessible::Focus);
        focus.setChild(strip->currentIndex());
        QAccessible::updateAccessibility(&focus);
    }
};

QAccessibleInterface* makeTabStripAccessible(const QString&, QObject* object)
{
    auto* strip = qobject_cast<QTabBar*>(object);
    return strip && strip->property(kProperty).toBool() ? new TabStripAccessible(strip) : nullptr;
}

}  // namespace

void tellTabsToScreenReaders(QTabBar* strip)
{
    static const bool installed = [] {
        QAccessible::installFactory(makeTabStripAccessible);
        return true;
    }();
    (void)installed;
    strip->setProperty(kProperty, true);
    new TabFocusTeller(strip);
}

}  // namespace torvanel
