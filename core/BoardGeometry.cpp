#include "BoardGeometry.h"

namespace torvanel {

std::optional<Point> PlacementPosition(PlacementMode mode, int column, int row)
{
    // Relative to the square's origin, in 64 bits and held in the int range once.
    auto at = [&](int dx, int dy) {
        return Point{clampToInt(squareStart(column) + dx), clampToInt(squareStart(row) + dy)};
    };
    switch (mode) {
    case PlacementMode::Stamp: return at(1, 1);
    case PlacementMode::Correction: return at(0, 0);
    // An 18-pixel door centred on the two-pixel grid line.
    case PlacementMode::LeftEdge: return at(-9, 1);
    case PlacementMode::TopEdge: return at(1, -9);
    // A 35-pixel entry reaching 24 pixels into the neighbour's interior (23 above).
    case PlacementMode::LeftOverhang: return at(-25, 1);
    case PlacementMode::TopOverhang: return at(1, -24);
    case PlacementMode::Fill: break;
    }
    return std::nullopt;
}

}  // namespace torvanel
