#pragma once

namespace torvanel {

// Starts the editor: the application with its title, the main frame, the
// About and overlay windows hidden, then the event loop until the frame
// closes. Returns the program's exit code.
int runEditor(int argc, char* argv[]);

}  // namespace torvanel
