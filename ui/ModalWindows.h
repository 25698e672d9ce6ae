#pragma once

#include <QObject>

namespace torvanel {

// Keeps the program's modal windows on the screen. Some window managers
// (openbox among them) offer a minimise button on every dialog whatever its
// hints say, and minimise the dialog's owner with it; there is then nothing
// left to click, while the program waits for an answer to a window nobody
// sees. So a modal window that gets minimised comes straight back, and its
// owner with it. Watches every window of the application while it lives.
class ModalWindowsOnScreen : public QObject {
public:
    // Watches from its creation; the application forgets it when it goes.
    explicit ModalWindowsOnScreen(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace torvanel
