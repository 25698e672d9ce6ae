#pragma once

#include "EditorState.h"

#include <memory>

class QApplication;

namespace torvanel {

class MainFrame;

// The editor's start-up on an application that exists: its title and icon,
// Qt's German texts, the main frame, then the About and overlay windows,
// hidden. The frame is shown; the event loop is the caller's.
class EditorProgram {
public:
    explicit EditorProgram(QApplication& app);
    ~EditorProgram();

    MainFrame& frame() { return *frame_; }

private:
    // The one editor state of the run, shared by every window; made before
    // the windows and ended after them.
    EditorState state_;
    std::unique_ptr<MainFrame> frame_;
};

// Starts the editor and runs the event loop until the frame closes, or
// answers the command line on the terminal. Returns the program's exit code.
int runEditor(int argc, char* argv[]);

}  // namespace torvanel
