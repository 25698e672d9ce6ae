#pragma once

#include "BoardGeometry.h"

namespace torvanel {

// The square and the pixel that the keyboard works on in a map window: the
// arrow keys step from square to square, a fine step moves the pixel by one,
// and a press by key goes to the pixel as a pointer press there would.
//
// The squares are the board's squares as `SquareOfPoint` lays them over the
// area that takes presses, so the border strips belong to the outermost
// squares as they do for the pointer, and a map larger than the board has
// the further squares that its pixels reach. A square's key pixel is the
// centre of its tile, held inside the area where the last square is cut off.
class KeyCursor {
public:
    // The area that takes presses, (0, 0) to (width - 1, height - 1). The
    // cursor keeps its square where it still lies in the area, and goes to
    // the nearest one that does otherwise.
    void setArea(int width, int height);

    Point point() const { return point_; }
    Square square() const { return SquareOfPoint(point_.x, point_.y); }
    // Whether the pixel is its square's key pixel, not moved by fine steps.
    bool centred() const { return point_ == keyPixel(square()); }
    // The last square of the area; (-1, -1) for an empty area.
    Square lastSquare() const;

    // Each returns whether the cursor moved. Steps stop at the area's edges.
    bool stepSquares(int columns, int rows);
    bool stepPixels(int dx, int dy);
    // To the square's key pixel, the square held inside the area.
    bool placeOn(Square square);

    // The centre pixel of the square's tile, (32c + 40, 32r + 40), held
    // inside the area.
    Point keyPixel(Square square) const;

private:
    bool moveTo(Point point);

    int width_ = 0;
    int height_ = 0;
    // Square (0, 0)'s key pixel until the area says otherwise.
    Point point_{BoardGeometry::kBorder + BoardGeometry::kPitch / 2,
                 BoardGeometry::kBorder + BoardGeometry::kPitch / 2};
};

}  // namespace torvanel
