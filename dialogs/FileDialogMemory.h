#pragma once

namespace torvanel {

// Has Qt's file dialog keep nothing between runs. Left alone, it reads its
// history, last folder and list layout from QtProject.conf in the user's and
// the system's configuration folders when it is made, and writes them to the
// user's when it is destroyed. The program's own dialogs remember their last
// file and filter for the run themselves. Call before a file dialog is made;
// once is enough, more calls change nothing.
void keepFileDialogsForgetful();

}  // namespace torvanel
