#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <map>

namespace torvanel {

class MapCanvas;

// The map as a screen reader meets it: a canvas named by the map, whose
// children are the key cursor's squares, each named "Feld <column>, <row>"
// (counted from 1). The square under the key cursor is the accessible
// focus: each move of the cursor moves the focus to its square, so a screen
// reader says the square reached, on every Qt, without relying on a name
// change being told. What a press did is said the same way: the square is
// told as a new object whose name starts with the outcome.
class MapAccessible : public QAccessibleWidget {
public:
    explicit MapAccessible(MapCanvas* canvas);
    ~MapAccessible() override;

    // Installed once: makes this interface for every map canvas, and the
    // map windows' own.
    static void installFactory();

    QAccessible::Role role() const override { return QAccessible::Canvas; }
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The focus goes to the cursor's square; `outcome`, when given, is said
    // before the square's name.
    void focusSquare(const QString& outcome);

private:
    MapCanvas* canvas() const;
    int cursorIndex() const;

    // Made on first use; a square told anew gets a new object.
    mutable std::map<int, QAccessible::Id> squares_;
};

}  // namespace torvanel
