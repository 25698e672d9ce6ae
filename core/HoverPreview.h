#pragma once

#include "BoardGeometry.h"

#include <string_view>

namespace torvanel {

// The inner corner of the square over which the pointer last moved in any map
// window, shared by all of them. (0, 0) belongs to no square, so after a reset
// the next movement over any square counts as a change of square.
struct HoverCell {
    Point LastHoverCell{0, 0};
};

// What the preview layer does for one pointer movement.
struct HoverStep {
    enum class Action {
        Keep,    // same square as last time: the layer keeps what it shows
        Redraw,  // clear the layer, then draw the stamp at `drawAt`
        Clear,   // clear the layer; this mode shows no preview
    };
    Action action = Action::Keep;
    Point drawAt{};
    Point hoverCell{};  // the new LastHoverCell
};

// The hover rule for a movement to (x, y) of the preview layer. There is no
// fits-inside test: the preview also shows where a press would draw nothing.
HoverStep HoverPreviewStep(PlacementMode mode, Point lastHoverCell, int x, int y);

// The numbered screen cursor the map shows for a mode text: 5 (never
// registered, so the default arrow) in the stamping modes, 13 (the blank
// square) in correction mode, 37 (the splash) for any other text.
int CursorNumberFor(std::string_view modeText);

inline constexpr int kArrowCursorNumber = 5;
inline constexpr int kCorrectionCursorNumber = 13;
inline constexpr int kFillCursorNumber = 37;

}  // namespace torvanel
