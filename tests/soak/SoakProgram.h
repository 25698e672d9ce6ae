#pragma once

// The editor as start-up builds it (frame, About and overlay windows, with
// an editing state of its own), shown offscreen, its file dialogs answered
// by the soak's user. The soak drives it through the widgets a user clicks.

#include "AboutWindow.h"
#include "EditorState.h"
#include "MainFrame.h"
#include "OverlayWindow.h"
#include "RecoveryStore.h"

#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <string_view>

namespace torvanel::soak {

class User;

class Program {
public:
    // Offers what a program killed before left, as the editor's start does.
    explicit Program(User& user);
    ~Program();
    // Ends as a kill would: the recovery copies stay as they are.
    void kill() { recovery_->abandon(); }

    MainFrame& frame() { return *frame_; }
    const EditorState& state() const { return *state_; }
    OverlayWindow& overlay() { return *overlay_; }

    // The menu item of that name in the menu bar as it reads now, or null.
    QAction* menuBarItem(const QString& objectName) const;
    // A control of the palette (a picture, a view button, "Okay"), of the
    // tool bar or of the overlay window, by its name; the names are unique.
    QWidget* paletteControl(std::string_view objectName) const;
    QToolButton* toolButton(std::string_view objectName) const;
    QToolButton* overlayButton(const char* objectName) const;
    // Brings up the palette's tab page that holds `control`, as the user
    // clicks its tab.
    void showPageOf(const QWidget* control);

private:
    QTabWidget& palette() const;

    // The state outlives the frame, whose status bar holds its mode text.
    std::unique_ptr<EditorState> state_;
    // In the test's own state folder; outlives the frame, as in the editor.
    std::unique_ptr<RecoveryStore> recovery_;
    std::unique_ptr<MainFrame> frame_;
    OverlayWindow* overlay_ = nullptr;
};

}  // namespace torvanel::soak
