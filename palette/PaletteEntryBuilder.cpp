#include "PaletteEntryBuilder.h"

#include "ChosenName.h"
#include "ErrorReporter.h"
#include "PalettePicture.h"
#include "PreviewFlag.h"

namespace torvanel {

void addPaletteEntry(QWidget* group, const PaletteEntry& entry, EditorState& state, QWidget* errorParent)
{
    auto* picture = new PalettePicture(group, entry.place, entry.artwork);
    setPreviewFlagOnPointerMovement(picture, true, state);
    QObject::connect(picture, &PalettePicture::clicked, picture, [&entry, &state, errorParent] {
        runReportingErrors(errorParent, [&] {
            state.SelectPiece(entry.artwork, entry.mode);
            setChosenName(entry.place.name);
        });
    });
}

}  // namespace torvanel
