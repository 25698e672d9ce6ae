#include "BoardGeometry.h"

namespace torvanel {

std::optional<Point> PlacementPosition(PlacementMode mode, int column, int row)
{
    const Point o = SquareOrigin(column, row);
    switch (mode) {
    case PlacementMode::Stamp: return Point{o.x + 1, o.y + 1};
    case PlacementMode::Correction: return o;
    // An 18-pixel door centred on the two-pixel grid line.
    case PlacementMode::LeftEdge: return Point{o.x - 9, o.y + 1};
    case PlacementMode::TopEdge: return Point{o.x + 1, o.y - 9};
    // A 35-pixel entry reaching 24 pixels into the neighbour's interior (23 above).
    case PlacementMode::LeftOverhang: return Point{o.x - 25, o.y + 1};
    case PlacementMode::TopOverhang: return Point{o.x + 1, o.y - 24};
    case PlacementMode::Fill: break;
    }
    return std::nullopt;
}

}  // namespace torvanel
