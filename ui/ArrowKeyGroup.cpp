#include "ArrowKeyGroup.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace torvanel {

namespace {

QRect globalRect(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// How far `to` lies from `from` in the direction of the arrow `key`, from
// centre to centre, the distance across that direction counting double;
// nothing when its centre does not lie beyond that edge of `from`.
std::optional<int> distanceTowards(const QRect& from, const QRect& to, int key)
{
    const QPoint d = to.center() - from.center();
    const QPoint centre = to.center();
    switch (key) {
    case Qt::Key_Left: return centre.x() < from.left() ? std::optional(-d.x() + 2 * std::abs(d.y())) : std::nullopt;
    case Qt::Key_Right: return centre.x() > from.right() ? std::optional(d.x() + 2 * std::abs(d.y())) : std::nullopt;
    case Qt::Key_Up: return centre.y() < from.top() ? std::optional(-d.y() + 2 * std::abs(d.x())) : std::nullopt;
    case Qt::Key_Down: return centre.y() > from.bottom() ? std::optional(d.y() + 2 * std::abs(d.x())) : std::nullopt;
    default: return std::nullopt;
    }
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

ArrowKeyGroup::ArrowKeyGroup(QWidget* container) : QObject(container) {}

ArrowKeyGroup& ArrowKeyGroup::in(QWidget* container)
{
    auto* group = container->findChild<ArrowKeyGroup*>(QString(), Qt::FindDirectChildrenOnly);
    return group ? *group : *new ArrowKeyGroup(container);
}

void ArrowKeyGroup::add(QAbstractButton* button)
{
    buttons_.push_back(button);
    if (!eachTabStop_)
        button->setFocusPolicy(buttons_.size() == 1 ? Qt::TabFocus : Qt::NoFocus);
    button->installEventFilter(this);
    connect(button, &QObject::destroyed, this, [this, button] { std::erase(buttons_, button); });
}

void ArrowKeyGroup::makeTabStop(const QAbstractButton* button)
{
    if (eachTabStop_)
        return;
    for (QAbstractButton* b : buttons_)
        b->setFocusPolicy(b == button ? Qt::TabFocus : Qt::NoFocus);
}

QAbstractButton* ArrowKeyGroup::neighbour(const QAbstractButton* from, int key) const
{
    const QRect start = globalRect(from);
    QAbstractButton* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (QAbstractButton* b : buttons_) {
        if (b == from || !b->isVisible() || !b->isEnabled())
            continue;
        const std::optional<int> distance = distanceTowards(start, globalRect(b), key);
        if (distance && *distance < best) {
            best = *distance;
            nearest = b;
        }
    }
    return nearest;
}

bool ArrowKeyGroup::eventFilter(QObject* watched, QEvent* event)
{
    // A button being destroyed is a button no more, and still has events.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button)
        return false;
    if (event->type() == QEvent::FocusIn) {
        makeTabStop(button);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (isArrow(key->key())) {
        // At the edge the key is eaten all the same: a plain button would
        // hand it on as a Tab, out of the group.
        if (QAbstractButton* next = neighbour(button, key->key()))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (isEnter(key->key())) {
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
    return false;
}

}  // namespace torvanel
