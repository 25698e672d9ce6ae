#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QWidget;

namespace torvanel {

// Buttons that sit together, as the tool bar's or a palette group's: the
// group is one stop of the Tab key, at the button that last had the focus
// (at first the one added first); the arrow keys move the focus to the
// nearest button in their direction and stop at the group's edge; Space and
// Enter click the focused button, as the mouse does.
class ArrowKeyGroup : public QObject {
    Q_OBJECT

public:
    // The group of the buttons inside `container`, made on first use.
    static ArrowKeyGroup& in(QWidget* container);

    void add(QAbstractButton* button);
    // Each button stays a stop of the Tab key of its own, as the rotation
    // selector's view buttons are; the arrows work as in any group.
    void keepEachTabStop() { eachTabStop_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ArrowKeyGroup(QWidget* container);
    void makeTabStop(const QAbstractButton* button);
    QAbstractButton* neighbour(const QAbstractButton* from, int key) const;

    std::vector<QAbstractButton*> buttons_;
    bool eachTabStop_ = false;
};

}  // namespace torvanel
