/*
 * Turns a pointer movement into an instruction for the preview layer, and a mode text into a
 * cursor number. Nothing is remembered here: the caller hands in the last cell and gets back the
 * one to pass next time.
 */
#include "HoverPreview.h"

#include "EditorState.h"

namespace torvanel {

HoverStep HoverPreviewStep(PlacementMode mode, Point lastHoverCell, int x, int y)
{
    const Square square = SquareOfPoint(x, y);
    // Points of one square share this corner, so comparing corners detects a change of square.
    const Point cell = SquareInterior(square.column, square.row);
    switch (mode) {
    case PlacementMode::Stamp:
    case PlacementMode::LeftEdge:
    case PlacementMode::TopEdge:
    case PlacementMode::LeftOverhang:
    case PlacementMode::TopOverhang:
        if (cell == lastHoverCell)
            return {HoverStep::Action::Keep, {}, lastHoverCell};
        // The result is dereferenced unchecked: PlacementPosition must yield a value for these
        // five modes.
        return {HoverStep::Action::Redraw, *PlacementPosition(mode, square.column, square.row), cell};
    case PlacementMode::Correction:
    case PlacementMode::Fill: break;
    }
    return {HoverStep::Action::Clear, {}, cell};
}

int CursorNumberFor(std::string_view modeText)
{
    if (modeText.empty())
        return kArrowCursorNumber;
    if (modeText == kCorrectionModeText)
        return kCorrectionCursorNumber;
    return kFillCursorNumber;
}

}  // namespace torvanel
