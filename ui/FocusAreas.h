#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace torvanel {

// The areas of a window that the keyboard moves between, in order: F6 moves
// the focus to the next area that has a control to take it, Shift+F6 to the
// one before, both round the end. Each area remembers the control that last
// had the focus in it and F6 goes back there. Tab and Shift+Tab move within
// the focused area and round its end. Escape leaves an area that asks for it
// for the area the focus came from.
class FocusAreas : public QObject {
public:
    // Which control of an area takes the focus when F6 enters it; none skips
    // the area.
    using Entry = std::function<QWidget*()>;

    // Watches the keys of `window`, which hands its focusNextPrevChild to
    // moveWithinArea.
    explicit FocusAreas(QWidget* window);

    // An area entered at the control that last had the focus in it, or else
    // at its first stop of the Tab key.
    void add(QWidget* root);
    // An area that says itself where the focus goes in, and that Escape
    // leaves when `leftByEscape`.
    void add(QWidget* root, Entry entry, bool leftByEscape);

    // Tab within the focused area: whether the focus was in one.
    bool moveWithinArea(bool next);
    // F6 (+1) and Shift+F6 (-1).
    void moveToArea(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Area {
        QWidget* root;
        Entry entry;
        bool leftByEscape = false;
        QPointer<QWidget> last;
    };

    int areaOf(const QWidget* widget) const;
    QWidget* entryOf(const Area& area) const;
    void focusChanged(QWidget* now);
    void leave();

    QWidget* window_;
    std::vector<Area> areas_;
    int current_ = -1;
    int previous_ = -1;
};

}  // namespace torvanel
