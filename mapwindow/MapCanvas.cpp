#include "MapCanvas.h"

#include "FocusMark.h"
#include "FocusVisible.h"
#include "MapAccessible.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace torvanel {

namespace {

// Two colours, so that the mark shows on white, grey and black alike: a dark
// blue ring on the square's grid lines, and a white line around it.
constexpr QColor kRing{0, 84, 190};
constexpr QColor kHalo{255, 255, 255};
// From the tile's edge: the ring covers the two pixels of each grid line,
// the halo one pixel more.
constexpr int kRingOut = 1;
constexpr int kHaloOut = 2;
// Around a pixel moved off the centre: the ring two pixels off, so that the
// pixel and its neighbours stay in sight, the halo one further.
constexpr int kPointRing = 2;
constexpr int kPointHalo = 3;

QRect tileOf(Square square)
{
    const Point origin = SquareOrigin(square.column, square.row);
    return {origin.x, origin.y, BoardGeometry::kPitch, BoardGeometry::kPitch};
}

MapAccessible* accessibleOf(MapCanvas* canvas)
{
    return static_cast<MapAccessible*>(QAccessible::queryAccessibleInterface(canvas));
}

QRect around(Point p, int distance)
{
    return QRect(p.x - distance, p.y - distance, 2 * distance + 1, 2 * distance + 1);
}

}  // namespace

// The mark itself: a child of the canvas over the cursor's square, above the
// layers, transparent for the pointer.
class KeyCursorMark : public QWidget {
public:
    explicit KeyCursorMark(QWidget* canvas) : QWidget(canvas)
    {
        setObjectName(QStringLiteral("KeyCursorMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void place(const QRect& tile, Point point, bool centred)
    {
        tile_ = tile;
        point_ = point;
        centred_ = centred;
        QRect area = tile.adjusted(-kHaloOut, -kHaloOut, kHaloOut, kHaloOut);
        if (!centred)
            area |= around(point, kPointHalo);
        setGeometry(area);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPoint offset = -pos();
        fillFrame(painter, tile_.adjusted(-kHaloOut, -kHaloOut, kHaloOut, kHaloOut).translated(offset), 1, kHalo);
        fillFrame(painter, tile_.adjusted(-kRingOut, -kRingOut, kRingOut, kRingOut).translated(offset), 2, kRing);
        if (!centred_) {
            fillFrame(painter, around(point_, kPointHalo).translated(offset), 1, kHalo);
            fillFrame(painter, around(point_, kPointRing).translated(offset), 1, kRing);
        }
    }

private:
    QRect tile_;
    Point point_{};
    bool centred_ = true;
};

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent), mark_(new KeyCursorMark(this))
{
    setObjectName(QStringLiteral("MapCanvas"));
    setFocusPolicy(Qt::StrongFocus);
    MapAccessible::installFactory();
    setAccessibleDescription(
        QStringLiteral("Pfeiltasten: Feld wählen. Umschalt+Pfeiltasten: um einen Bildpunkt. "
                       "Leertaste oder Eingabetaste: setzen wie ein Klick. F6 oder Escape: Karte verlassen."));
    setCaption(QString());
    // A click anywhere hides the ring, as it hides every focus mark: the
    // pointer shows the place then.
    connect(&FocusVisible::watcher(), &FocusVisible::changed, this, [this](bool visible) {
        if (visible)
            return;
        keyboardInUse_ = false;
        placeMark();
    });
}

QRect MapCanvas::squareArea(Square square) { return tileOf(square); }

QRect MapCanvas::markArea() const
{
    QRect area = tileOf(cursor_.square()).adjusted(-kHaloOut, -kHaloOut, kHaloOut, kHaloOut);
    if (!cursor_.centred())
        area |= around(cursor_.point(), kPointHalo);
    return area & rect();
}

bool MapCanvas::markShown() const { return mark_->isVisible(); }

void MapCanvas::setCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(QStringLiteral("Karte %1").arg(caption));
}

void MapCanvas::tellOutcome(const QString& outcome)
{
    if (!hasFocus()) {
        pendingOutcome_ = outcome;
        return;
    }
    accessibleOf(this)->focusSquare(outcome);
}

void MapCanvas::followPointerPress(QPoint point)
{
    const Square before = cursor_.square();
    cursor_.placeOn(SquareOfPoint(point.x(), point.y()));
    keyboardInUse_ = false;
    placeMark();
    if (cursor_.square() != before)
        tellSquare();
}

bool MapCanvas::event(QEvent* event)
{
    // Tab and Backtab move the focus on, which is the frame's business. The
    // canvas does not take them, and hands them to its top-level window
    // itself: on their way up they would meet the map window first, which
    // keeps the focus within itself as a child window does, and the scroll
    // area, which then scrolls to show the canvas.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && window() != this) {
            event->ignore();
            return QCoreApplication::sendEvent(window(), event);
        }
    }
    return QWidget::event(event);
}

void MapCanvas::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    keyboardInUse_ = true;
    placeMark();
}

std::optional<Square> MapCanvas::jumpTarget(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !control)
        return std::nullopt;
    const Square at = cursor_.square();
    const Square last = cursor_.lastSquare();
    // A page is as many whole rows as the window shows, at least one: the
    // canvas is shown through its parent, the scroll area's viewport.
    const int shown = parentWidget() ? std::min(parentWidget()->height(), height()) : height();
    const int page = std::max(1, shown / BoardGeometry::kPitch);
    switch (event.key()) {
    case Qt::Key_Home: return control ? Square{0, 0} : Square{0, at.row};
    case Qt::Key_End: return control ? last : Square{last.column, at.row};
    case Qt::Key_PageUp: return control ? std::nullopt : std::optional(Square{at.column, std::max(0, at.row - page)});
    case Qt::Key_PageDown:
        return control ? std::nullopt : std::optional(Square{at.column, std::min(last.row, at.row + page)});
    default: return std::nullopt;
    }
}

bool MapCanvas::handleKey(const QKeyEvent& event)
{
    // Home and End to the row's ends, with Ctrl to the board's corners;
    // PageUp and PageDown by the rows the window shows. The window keeps
    // the cursor in sight, as after an arrow, where the scroll area would
    // scroll away from it.
    if (const std::optional<Square> target = jumpTarget(event)) {
        if (cursor_.lastSquare().column >= 0 && cursor_.placeOn(*target)) {
            cursorMoved();
            tellSquare();
        }
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    int dx = 0, dy = 0;
    switch (event.key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier)
            return false;
        // A held key would press again and again, each press taking the
        // one undo copy; one press per stroke keeps "Rückgängig" useful.
        if (!event.isAutoRepeat())
            emit keyPressed(QPoint(cursor_.point().x, cursor_.point().y));
        return true;
    default: return false;
    }
    // Also at the edge the arrow is the map's: passed on, it would scroll.
    const Square before = cursor_.square();
    const bool moved = modifiers == Qt::ShiftModifier ? cursor_.stepPixels(dx, dy) : cursor_.stepSquares(dx, dy);
    if (moved)
        cursorMoved();
    // A fine step within the square tells nothing.
    if (cursor_.square() != before)
        tellSquare();
    return true;
}

void MapCanvas::cursorMoved()
{
    placeMark();
    emit keyMoved(QPoint(cursor_.point().x, cursor_.point().y));
}

void MapCanvas::focusInEvent(QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::MouseFocusReason: keyboardInUse_ = false; break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // Come by key: the preview shows what a press by key would do.
        keyboardInUse_ = true;
        emit keyMoved(QPoint(cursor_.point().x, cursor_.point().y));
        break;
    default:
        // Back to the window, from a popup, or given to a new or another
        // map after a key (Ctrl+N, Ctrl+Tab): the keyboard is in use, and
        // the ring shows where it is, although the cursor has not moved.
        keyboardInUse_ = keyboardInUse_ || FocusVisible::now();
        break;
    }
    placeMark();
    QWidget::focusInEvent(event);
    // The canvas's own focus is told once this event is handled; its
    // square's comes after it.
    QMetaObject::invokeMethod(
        this, [this] { tellOutcome(std::exchange(pendingOutcome_, QString())); }, Qt::QueuedConnection);
}

void MapCanvas::focusOutEvent(QFocusEvent* event)
{
    placeMark();
    QWidget::focusOutEvent(event);
}

void MapCanvas::resizeEvent(QResizeEvent* event)
{
    const bool hadNoSquares = cursor_.lastSquare().column < 0;
    cursor_.setArea(width(), height());
    placeMark();
    // The focus came before the squares: the square is told now.
    if (hadNoSquares && hasFocus())
        tellSquare();
    QWidget::resizeEvent(event);
}

void MapCanvas::placeMark()
{
    const bool shown = hasFocus() && keyboardInUse_;
    if (shown) {
        mark_->place(tileOf(cursor_.square()), cursor_.point(), cursor_.centred());
        mark_->raise();
    }
    mark_->setVisible(shown);
}

void MapCanvas::tellSquare() { tellOutcome(QString()); }

}  // namespace torvanel
