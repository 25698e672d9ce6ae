#pragma once

#include "BoardGeometry.h"
#include "PicturePlace.h"

#include <span>
#include <string_view>

namespace torvanel {

// A picture of the palette that chooses a piece: a click calls SelectPiece
// with `artwork` and `mode`. What it shows is the piece's palette thumbnail.
struct PaletteEntry {
    std::string_view group;  // the caption of its group box
    PicturePlace place;
    std::string_view artwork;
    PlacementMode mode;
};

// Every entry of the palette outside the furniture choice, in reading order
// of each group.
std::span<const PaletteEntry> paletteEntries();

}  // namespace torvanel
