#pragma once

#include "EditorState.h"

#include <QDialog>

#include <vector>

class QLabel;

namespace torvanel {

// "Info...": the logo, the version label and the credit lines, with one OK
// button as the only way out. Lives for the whole run and is hidden between
// showings, where the user last left it.
class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget* frame, EditorState& state);

    // Shows the window modally and returns when it has been closed.
    void showModal();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing: there is no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* logo_ = nullptr;
    std::vector<QLabel*> labels_;
    bool placed_ = false;
};

}  // namespace torvanel
