#pragma once

#include "BoardGeometry.h"
#include "Picture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace torvanel {

inline constexpr std::string_view kCorrectionModeText = "Korrektur-Modus";
inline constexpr std::string_view kFillModeText = "Füll-Modus";

// Where the mode text lives. The main frame keeps it in its status bar; the
// map windows read it to choose their cursor.
class ModeTextSlot {
public:
    virtual ~ModeTextSlot() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class StoredModeText : public ModeTextSlot {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// What a press on any map does next: the one stamp picture, how to place it,
// the rotation selector's furniture choice and the preview-clearing flag.
// Shared by every window for the whole run.
class EditorState {
public:
    EditorState();
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    // The start-up steps of the editing core: the goblin as the stamp with
    // pure blue as its fixed key, furniture kind 0 view 1, mode Stamp, and
    // the preview flag set. The mode text is not written.
    void start();

    // Keep the mode text in `slot` from now on (the frame's status bar).
    void attachModeText(ModeTextSlot& slot);
    std::string ModeText() const { return modeText_->text(); }

    // The selection operations. A load that fails throws and leaves stamp,
    // mode and mode text as they were.
    void SelectPiece(std::string_view artworkName, torvanel::PlacementMode mode);
    void SelectUserPicture(const std::string& path);
    void SelectCorrection();
    void SelectFill();
    // Back to stamping with the stamp as it is: mode Stamp, empty mode text.
    void SelectStampMode();

    Picture CurrentStamp;
    torvanel::PlacementMode PlacementMode = torvanel::PlacementMode::Stamp;
    std::uint8_t FurnitureKind = 0;
    std::uint8_t FurnitureView = 1;
    bool PreviewClearFlag = true;

private:
    void setModeText(std::string_view text) { modeText_->setText(std::string(text)); }

    StoredModeText ownModeText_;
    ModeTextSlot* modeText_ = &ownModeText_;
};

}  // namespace torvanel
