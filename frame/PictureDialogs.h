#pragma once

#include "MapFileDialogs.h"

namespace torvanel {

// The map files' dialogs as the user sees them: picture file dialogs with
// a preview pane.
class PictureDialogs : public MapFileDialogs {
public:
    // "Öffnen...": every picture kind, the first entry selected the first time.
    static inline const QString kOpenFilter
        = QStringLiteral("Alle Dateien (*.dib;*.bmp;*.ico;*.emf;*.wmf)|*.dib;*.bmp;*.ico;*.emf;*.wmf|"
                         "Device Independent Bitmap (*.dib)|*.dib|Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|"
                         "Erweiterte Metadateien (*.emf)|*.emf|Metadateien (*.wmf)|*.wmf");
    // "Speichern als...". No default suffix: which name gets ".bmp" is
    // decided after the dialog, by the one rule of Save As.
    static inline const QString kSaveFilter = QStringLiteral("Bitmaps|*.bmp");

    std::unique_ptr<FileNameChooser> makeOpenPictureDialog() override;
    std::unique_ptr<FileNameChooser> makeSavePictureDialog() override;
};

}  // namespace torvanel
