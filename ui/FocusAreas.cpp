#include "FocusAreas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace torvanel {

namespace {

bool takesTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
        && !widget->focusProxy();
}

// The first stop of the Tab key inside `root`, in the window's Tab order,
// which runs round from the window.
QWidget* firstTabStop(QWidget* root)
{
    QWidget* window = root->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (root->isAncestorOf(w) && takesTab(w))
            return w;
    return nullptr;
}

}  // namespace

FocusAreas::FocusAreas(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void FocusAreas::add(QWidget* root) { areas_.push_back({root, {}, false, {}}); }

void FocusAreas::add(QWidget* root, Entry entry, bool leftByEscape)
{
    areas_.push_back({root, std::move(entry), leftByEscape, {}});
}

int FocusAreas::areaOf(const QWidget* widget) const
{
    for (std::size_t i = 0; i < areas_.size(); ++i)
        if (widget && (widget == areas_[i].root || areas_[i].root->isAncestorOf(widget)))
            return static_cast<int>(i);
    return -1;
}

QWidget* FocusAreas::entryOf(const Area& area) const
{
    if (area.entry)
        return area.entry();
    if (area.last && area.last->isVisible() && area.last->isEnabled() && area.root->isAncestorOf(area.last))
        return area.last;
    return firstTabStop(area.root);
}

void FocusAreas::focusChanged(QWidget* now)
{
    const int area = areaOf(now);
    if (area < 0)
        return;
    areas_[static_cast<std::size_t>(area)].last = now;
    if (area != current_) {
        previous_ = current_;
        current_ = area;
    }
}

bool FocusAreas::moveWithinArea(bool next)
{
    QWidget* focus = QApplication::focusWidget();
    const int area = areaOf(focus);
    if (area < 0)
        return false;
    const QWidget* root = areas_[static_cast<std::size_t>(area)].root;
    for (QWidget* w = next ? focus->nextInFocusChain() : focus->previousInFocusChain(); w != focus;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain())
        if (root->isAncestorOf(w) && takesTab(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    // An area with one stop keeps the focus where it is.
    return true;
}

void FocusAreas::moveToArea(int step)
{
    const int count = static_cast<int>(areas_.size());
    const int from = areaOf(QApplication::focusWidget());
    // From outside every area, F6 enters the first and Shift+F6 the last.
    const int start = from >= 0 ? from : (step > 0 ? -1 : count);
    for (int i = 1; i <= count; ++i) {
        const int area = ((start + step * i) % count + count) % count;
        if (QWidget* entry = entryOf(areas_[static_cast<std::size_t>(area)])) {
            entry->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void FocusAreas::leave()
{
    if (previous_ >= 0 && previous_ != current_)
        if (QWidget* entry = entryOf(areas_[static_cast<std::size_t>(previous_)])) {
            entry->setFocus(Qt::TabFocusReason);
            return;
        }
    moveToArea(1);
}

bool FocusAreas::eventFilter(QObject* watched, QEvent* event)
{
    // Keys that no control of the window took come here last.
    if (watched != window_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_F6 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        moveToArea(modifiers == Qt::ShiftModifier ? -1 : 1);
        return true;
    }
    if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        const int area = areaOf(QApplication::focusWidget());
        if (area >= 0 && areas_[static_cast<std::size_t>(area)].leftByEscape) {
            leave();
            return true;
        }
    }
    return false;
}

}  // namespace torvanel
