#pragma once

#include "FileNameChooser.h"

#include <memory>

namespace torvanel {

// Makes the file dialogs of the map files: the frame's one open dialog and
// a save dialog for each map window, which remembers the name chosen last
// in that window. The program makes picture file dialogs; tests answer in
// place of the user.
class MapFileDialogs {
public:
    virtual ~MapFileDialogs() = default;
    // `OpenPictureDialog1`, the frame's.
    virtual std::unique_ptr<FileNameChooser> makeOpenPictureDialog() = 0;
    // `SavePictureDialog1`, one per map window.
    virtual std::unique_ptr<FileNameChooser> makeSavePictureDialog() = 0;
};

}  // namespace torvanel
