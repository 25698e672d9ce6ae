#pragma once

#include "KeyCursor.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

namespace torvanel {

class KeyCursorMark;

// The surface that carries a map window's layers, and the map at the
// keyboard. It takes the focus; the arrow keys move a square cursor over
// the squares of the area that takes presses (Home, End and the Page keys
// jump along them; Shift with an arrow moves its pixel by one, for a fill
// that must start elsewhere in the square), and
// Space or Enter presses there. The canvas only says so: the window treats
// a move as pointer movement to the cursor's pixel and a key press as a
// pointer press there. Every other key, Escape, F6, Tab and Ctrl+Tab
// among them, is left to the windows around it; Tab and Backtab go straight
// to the top-level window.
//
// While it has the focus it draws a mark around the cursor's square, above
// the layers and never into the map: when the focus came by a key or a
// shortcut, or once a key is used; after a click only once a key is used,
// so that the mark does not trail the pointer's work.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(QWidget* parent = nullptr);

    const KeyCursor& keyCursor() const { return cursor_; }
    // What the mark covers, in canvas pixels: the square with its grid
    // lines, and the pixel when a fine step moved it from the centre; cut
    // at the canvas's edges.
    QRect markArea() const;
    bool markShown() const;

    // The canvas's tile of `square`, with its grid lines.
    static QRect squareArea(Square square);

    // The accessible name tells the map's caption; the cursor's square is
    // the accessible focus within it (`MapAccessible`).
    void setCaption(const QString& caption);
    // What an edit did, said with the cursor's square; kept for when the
    // focus comes back where the map does not have it (a menu's command).
    void tellOutcome(const QString& outcome);
    // A press by the pointer: the cursor goes to its square.
    void followPointerPress(QPoint point);

signals:
    void keyMoved(QPoint point);
    void keyPressed(QPoint point);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Arrows and Space or Enter; false for every key left to others.
    bool handleKey(const QKeyEvent& event);
    // Where Home, End, PageUp or PageDown (Ctrl+Home, Ctrl+End) go from the
    // cursor; nothing for any other key.
    std::optional<Square> jumpTarget(const QKeyEvent& event) const;
    void cursorMoved();
    void placeMark();
    void tellSquare();

    KeyCursor cursor_;
    KeyCursorMark* mark_ = nullptr;
    QString caption_;
    bool keyboardInUse_ = false;
    QString pendingOutcome_;
};

}  // namespace torvanel
