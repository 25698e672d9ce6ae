#pragma once

#include <cstdint>
#include <limits>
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

// A drag held far outside the window passes on press points near the ends of
// the int range, so the geometry computes in 64 bits; a position beyond the
// int range is held at its end, where every picture clips it away whole.
constexpr int clampToInt(std::int64_t v)
{
    constexpr std::int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    return static_cast<int>(v < lowest ? lowest : v > highest ? highest : v);
}

// The square under a point. The division truncates toward zero, so the whole
// left and top border strips count as column and row 0.
constexpr Square SquareOfPoint(int x, int y)
{
    auto along
        = [](int v) { return static_cast<int>((std::int64_t{v} - BoardGeometry::kBorder) / BoardGeometry::kPitch); };
    return {along(x), along(y)};
}

// Where the tile of column (or row) `index` starts along its axis.
constexpr std::int64_t squareStart(int index)
{
    return BoardGeometry::kBorder + std::int64_t{BoardGeometry::kPitch} * index;
}

// The top-left pixel of the square's 32 x 32 tile.
constexpr Point SquareOrigin(int column, int row)
{
    return {clampToInt(squareStart(column)), clampToInt(squareStart(row))};
}

// Where the interior of column (or row) `index` starts along its axis: one
// pixel past its grid line, where a stamp in the square begins.
constexpr std::int64_t interiorStart(int index) { return squareStart(index) + 1; }

// The top-left pixel of the square's interior.
constexpr Point SquareInterior(int column, int row)
{
    return {clampToInt(interiorStart(column)), clampToInt(interiorStart(row))};
}

// Where a press on the square draws the stamp in that mode; nothing in Fill,
// which draws no stamp.
std::optional<Point> PlacementPosition(PlacementMode mode, int column, int row);

// Whether a stamp drawn at the Stamp position ends strictly inside the picture.
constexpr bool StampFits(int stampWidth, int stampHeight, int column, int row, int pictureWidth, int pictureHeight)
{
    auto fits = [](int size, int index, int pictureSize) { return size + interiorStart(index) < pictureSize; };
    return fits(stampWidth, column, pictureWidth) && fits(stampHeight, row, pictureHeight);
}

}  // namespace torvanel
