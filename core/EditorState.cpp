#include "EditorState.h"

namespace torvanel {

EditorState::EditorState() = default;

void EditorState::start()
{
    CurrentStamp.LoadFromResourceName("GOBLIN");
    // Set once; every later load keeps these, so every stamp is drawn with
    // pure blue as its see-through colour.
    CurrentStamp.TransparentColor = kKeyBlue;
    CurrentStamp.TransparentMode = TransparencyKind::tmFixed;
    CurrentStamp.Transparent = true;
    FurnitureKind = 0;
    FurnitureView = 1;
    PlacementMode = torvanel::PlacementMode::Stamp;
    PreviewClearFlag = true;
}

void EditorState::attachModeText(ModeTextSlot& slot) { modeText_ = &slot; }

void EditorState::SelectPiece(std::string_view artworkName, torvanel::PlacementMode mode)
{
    CurrentStamp.LoadFromResourceName(artworkName);
    PlacementMode = mode;
    setModeText("");
}

void EditorState::SelectUserPicture(const std::string& path)
{
    CurrentStamp.LoadFromFile(path);
    setModeText("");
    PlacementMode = torvanel::PlacementMode::Stamp;
}

void EditorState::SelectCorrection()
{
    PlacementMode = torvanel::PlacementMode::Correction;
    setModeText(kCorrectionModeText);
}

void EditorState::SelectFill()
{
    setModeText(kFillModeText);
    PlacementMode = torvanel::PlacementMode::Fill;
}

void EditorState::SelectStampMode()
{
    PlacementMode = torvanel::PlacementMode::Stamp;
    setModeText("");
}

}  // namespace torvanel
