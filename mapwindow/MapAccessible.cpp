#include "MapAccessible.h"

#include "MapCanvas.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace torvanel {

namespace {

// One square of the map.
class SquareAccessible : public QAccessibleInterface {
public:
    SquareAccessible(MapCanvas* canvas, Square square, QString outcome)
        : canvas_(canvas), square_(square), outcome_(std::move(outcome))
    {
    }

    bool isValid() const override { return !canvas_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // Counted from 1, as the user counts squares.
        const QString name = QStringLiteral("Feld %1, %2").arg(square_.column + 1).arg(square_.row + 1);
        return outcome_.isEmpty() ? name : outcome_ + QStringLiteral(", ") + name;
    }

    QRect rect() const override
    {
        if (!canvas_)
            return {};
        const QRect tile = canvas_->squareArea(square_);
        return {canvas_->mapToGlobal(tile.topLeft()), tile.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = false;
        s.focused = canvas_ && canvas_->hasFocus() && canvas_->keyCursor().square() == square_;
        if (!canvas_ || !canvas_->isVisible())
            s.invisible = true;
        return s;
    }

private:
    QPointer<MapCanvas> canvas_;
    Square square_;
    QString outcome_;
};

// The map's window, named by its caption. Qt's own says a child window is
// focused whenever a control within it is, so a screen reader would hear two
// objects focused at once.
class MapWindowAccessible : public QAccessibleWidget {
public:
    explicit MapWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* makeMapAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("torvanel::MapCanvas"))
        if (auto* canvas = qobject_cast<MapCanvas*>(object))
            return new MapAccessible(canvas);
    if (className == QLatin1String("torvanel::MapWindow") && object->isWidgetType())
        return new MapWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

MapAccessible::MapAccessible(MapCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

MapAccessible::~MapAccessible()
{
    for (const auto& [index, id] : squares_)
        QAccessible::deleteAccessibleInterface(id);
}

void MapAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeMapAccessible);
        return true;
    }();
    (void)installed;
}

MapCanvas* MapAccessible::canvas() const { return static_cast<MapCanvas*>(widget()); }

QAccessible::State MapAccessible::state() const
{
    // The focus is the cursor's square's, not the canvas's as well: a
    // screen reader follows the one object that says it is focused.
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = false;
    return s;
}

int MapAccessible::childCount() const
{
    const Square last = canvas()->keyCursor().lastSquare();
    return last.column < 0 ? 0 : (last.column + 1) * (last.row + 1);
}

int MapAccessible::cursorIndex() const
{
    const Square square = canvas()->keyCursor().square();
    return square.row * (canvas()->keyCursor().lastSquare().column + 1) + square.column;
}

QAccessibleInterface* MapAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto found = squares_.find(index);
    if (found != squares_.end())
        return QAccessible::accessibleInterface(found->second);
    const int columns = canvas()->keyCursor().lastSquare().column + 1;
    auto* square = new SquareAccessible(canvas(), Square{index % columns, index / columns}, QString());
    squares_[index] = QAccessible::registerAccessibleInterface(square);
    return square;
}

int MapAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (const auto& [index, known] : squares_)
        if (known == id)
            return index;
    return -1;
}

QAccessibleInterface* MapAccessible::childAt(int x, int y) const
{
    const QPoint p = canvas()->mapFromGlobal(QPoint(x, y));
    if (!canvas()->rect().contains(p))
        return nullptr;
    const Square square = SquareOfPoint(p.x(), p.y());
    const Square last = canvas()->keyCursor().lastSquare();
    if (square.column < 0 || square.row < 0 || square.column > last.column || square.row > last.row)
        return nullptr;
    return child(square.row * (last.column + 1) + square.column);
}

QAccessibleInterface* MapAccessible::focusChild() const
{
    return canvas()->hasFocus() ? child(cursorIndex()) : nullptr;
}

void MapAccessible::focusSquare(const QString& outcome)
{
    if (childCount() == 0)
        return;
    const int index = cursorIndex();
    // A square told anew is a new object: a screen reader says an object
    // that takes the focus, never one that has it already.
    if (const auto found = squares_.find(index); found != squares_.end()) {
        QAccessible::deleteAccessibleInterface(found->second);
        squares_.erase(found);
    }
    auto* square = new SquareAccessible(canvas(), canvas()->keyCursor().square(), outcome);
    squares_[index] = QAccessible::registerAccessibleInterface(square);
    QAccessibleEvent event(square, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace torvanel
