/*
 * Makes the open and save dialogs for map files, each a new PictureFileDialog with its own filter,
 * owned by the caller.
 */
#include "PictureDialogs.h"

#include "PictureFileDialog.h"

namespace torvanel {

std::unique_ptr<FileNameChooser> PictureDialogs::makeOpenPictureDialog()
{
    return std::make_unique<PictureFileDialog>(FileDialogKind::Open, kOpenFilter);
}

std::unique_ptr<FileNameChooser> PictureDialogs::makeSavePictureDialog()
{
    return std::make_unique<PictureFileDialog>(FileDialogKind::Save, kSaveFilter);
}

}  // namespace torvanel
