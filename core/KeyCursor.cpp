/*
 * Moves the keyboard's working pixel about a map; the square is derived from that pixel and not
 * stored. Targets are clamped to the area first, then go through moveTo, which reports whether the
 * pixel changed and refuses to move in an empty area.
 */
#include "KeyCursor.h"

#include <algorithm>

namespace torvanel {

namespace {

// Half a tile in, so that a fill by key starts inside the square's interior.
constexpr int kToTileCentre = BoardGeometry::kPitch / 2;

// The lower bound wins when the range is empty: clampInto(5, 0, -1) gives 0, where std::clamp
// would be undefined.
int clampInto(int v, int low, int high) { return std::max(low, std::min(v, high)); }

}  // namespace

void KeyCursor::setArea(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const Point before = point_;
    const Square held = square();
    // A pixel still inside stays put, fine steps included. One that is pulled in goes to the key
    // pixel of the square held before, or of the nearest one left.
    point_ = {clampInto(before.x, 0, width_ - 1), clampInto(before.y, 0, height_ - 1)};
    if (point_ != before || square() != held)
        placeOn(held);
}

Square KeyCursor::lastSquare() const
{
    if (width_ == 0 || height_ == 0)
        return {-1, -1};
    return SquareOfPoint(width_ - 1, height_ - 1);
}

Point KeyCursor::keyPixel(Square square) const
{
    const Point origin = SquareOrigin(square.column, square.row);
    // Square (2, 1) has its centre at (104, 72); in an area 100 wide x becomes 99.
    return {clampInto(origin.x + kToTileCentre, 0, width_ - 1), clampInto(origin.y + kToTileCentre, 0, height_ - 1)};
}

bool KeyCursor::moveTo(Point point)
{
    if (width_ == 0 || height_ == 0 || point == point_)
        return false;
    point_ = point;
    return true;
}

bool KeyCursor::placeOn(Square square)
{
    const Square last = lastSquare();
    return moveTo(keyPixel({clampInto(square.column, 0, last.column), clampInto(square.row, 0, last.row)}));
}

// A step against the edge can still return true: the square stays, but a pixel moved by fine steps
// returns to its key pixel.
bool KeyCursor::stepSquares(int columns, int rows)
{
    const Square from = square();
    return placeOn({from.column + columns, from.row + rows});
}

bool KeyCursor::stepPixels(int dx, int dy)
{
    return moveTo({clampInto(point_.x + dx, 0, width_ - 1), clampInto(point_.y + dy, 0, height_ - 1)});
}

}  // namespace torvanel
