#pragma once

#include <optional>

namespace torvanel {

// How a press applies the current stamp. The values are stored as they are.
enum class PlacementMode : unsigned char {
    Stamp = 0,         // one pixel inside the square, only if it fits
    Correction = 1,    // the square's blank tile
    LeftEdge = 2,      // across the square's left grid line
    TopEdge = 3,       // across the square's top grid line
    LeftOverhang = 4,  // from the square on the left into the pressed one
    TopOverhang = 5,   // from the square above into the pressed one
    Fill = 6,          // grey flood fill from the press point
};

// Where the squares of the board lie in the map picture.
namespace BoardGeometry {
inline constexpr int kBorder = 24;
inline constexpr int kPitch = 32;
inline constexpr int kColumns = 26;
inline constexpr int kRows = 19;
inline constexpr int kBoardWidth = kBorder + kColumns * kPitch + kBorder;  // 880
inline constexpr int kBoardHeight = kBorder + kRows * kPitch + kBorder;    // 656
}  // namespace BoardGeometry

struct Square {
    int column = 0;
    int row = 0;
    friend constexpr bool operator==(Square, Square) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// The square under a point. The division truncates toward zero, so the whole
// left and top border strips count as column and row 0.
constexpr Square SquareOfPoint(int x, int y)
{
    return {(x - BoardGeometry::kBorder) / BoardGeometry::kPitch, (y - BoardGeometry::kBorder) / BoardGeometry::kPitch};
}

// The top-left pixel of the square's 32 x 32 tile.
constexpr Point SquareOrigin(int column, int row)
{
    return {BoardGeometry::kBorder + BoardGeometry::kPitch * column, BoardGeometry::kBorder + BoardGeometry::kPitch * row};
}

// Where a press on the square draws the stamp in that mode; nothing in Fill,
// which draws no stamp.
std::optional<Point> PlacementPosition(PlacementMode mode, int column, int row);

// Whether a stamp drawn at the Stamp position ends strictly inside the picture.
constexpr bool StampFits(int stampWidth, int stampHeight, int column, int row, int pictureWidth, int pictureHeight)
{
    return stampWidth + (32 * column + 25) < pictureWidth && stampHeight + (32 * row + 25) < pictureHeight;
}

}  // namespace torvanel
