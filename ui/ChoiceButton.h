#pragma once

#include <QPushButton>

namespace torvanel {

// A push button that is one of a row choosing one thing among several (the
// views of a piece of furniture): it looks and acts as a plain push button,
// and screen readers hear it as a radio button, checked when its thing is
// the chosen one.
class ChoiceButton : public QPushButton {
    Q_OBJECT

public:
    ChoiceButton(const QString& caption, QWidget* parent);

    bool isChosen() const { return chosen_; }
    // A change is told to screen readers.
    void setChosen(bool chosen);

private:
    bool chosen_ = false;
};

}  // namespace torvanel
