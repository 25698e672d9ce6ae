/*
 * Walks a KeyCursor over areas of different sizes and checks its square, its pixel and whether it
 * counts as centred. Square steps land on a tile's centre, while fine steps move the pixel and let
 * the square follow from it. The area limits both, so each test sets it before the first stroke,
 * and changing it later can move the cursor.
 */
#include "KeyCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace torvanel {
namespace {

// One key stroke: a step by squares or, with `fine`, by pixels.
struct Stroke {
    int dx, dy;
    bool fine = false;
};

struct WalkCase {
    const char* what;
    int width, height;
    std::vector<Stroke> strokes;
    Square square;
    Point point;
    // Tells that the last move was to a square's centre. It stays true where the area cuts the
    // centre off, as at (999, 699).
    bool centred;
};

// Used with more strokes than the area has squares, so that the walk runs into the edge: 40 steps
// against 27 columns on the board.
std::vector<Stroke> times(int n, Stroke s) { return std::vector<Stroke>(static_cast<std::size_t>(n), s); }

TEST(KeyCursor, WalksTheSquaresOfTheAreaAndStopsAtItsEdges)
{
    // A centre lies at 40 + 32 * n, and square n + 1 begins at pixel 56 + 32 * n. So 15 fine steps
    // left from 40 reach 25, still square 0, and 16 to the right reach 56, square 1.
    const WalkCase cases[] = {
        {"starts on square (0, 0), at its tile's centre", 880, 656, {}, {0, 0}, {40, 40}, true},
        {"one step right and down", 880, 656, {{1, 0}, {0, 1}}, {1, 1}, {72, 72}, true},
        {"up and left from (0, 0) stay there", 880, 656, {{-1, 0}, {0, -1}}, {0, 0}, {40, 40}, true},
        // The right and bottom border strips are squares of their own for a
        // press (a door on the board's right wall is pressed in column 26).
        {"on the board the last square is (26, 19)", 880, 656, times(40, {1, 1}), {26, 19}, {872, 648}, true},
        {"a larger map has the squares its pixels reach; the cut-off last one's pixel stays inside",
         1000,
         700,
         times(40, {1, 1}),
         {30, 21},
         {999, 699},
         true},
        {"an area smaller than one tile has one square", 30, 20, times(3, {1, 1}), {0, 0}, {29, 19}, true},
        {"fine steps move the pixel, not the square", 880, 656, times(15, {-1, -1, true}), {0, 0}, {25, 25}, false},
        {"a fine step over the grid line enters the next square",
         880,
         656,
         times(16, {1, 0, true}),
         {1, 0},
         {56, 40},
         false},
        {"fine steps reach the border strip of square (0, 0) and stop at pixel 0",
         880,
         656,
         times(50, {-1, 0, true}),
         {0, 0},
         {0, 40},
         false},
        {"a square step after fine steps goes to the next square's centre",
         880,
         656,
         {{0, 3, true}, {1, 0}},
         {1, 0},
         {72, 40},
         true},
    };
    for (const WalkCase& c : cases) {
        KeyCursor cursor;
        cursor.setArea(c.width, c.height);
        for (const Stroke& s : c.strokes)
            s.fine ? cursor.stepPixels(s.dx, s.dy) : cursor.stepSquares(s.dx, s.dy);
        EXPECT_EQ(cursor.square(), c.square) << c.what;
        EXPECT_EQ(cursor.point(), c.point) << c.what;
        EXPECT_EQ(cursor.centred(), c.centred) << c.what;
    }
}

// The strokes build on each other: the fine step leaves the centre, which is why the first zero
// step still counts as a move and the second does not.
TEST(KeyCursor, TellsWhetherAStrokeMovedIt)
{
    KeyCursor cursor;
    cursor.setArea(880, 656);
    EXPECT_FALSE(cursor.stepSquares(-1, 0)) << "at the left edge";
    EXPECT_TRUE(cursor.stepSquares(1, 0));
    EXPECT_TRUE(cursor.stepPixels(0, 1));
    EXPECT_TRUE(cursor.stepSquares(0, 0)) << "back to the centre of the same square";
    EXPECT_FALSE(cursor.stepSquares(0, 0));
}

TEST(KeyCursor, AnAreaThatShrinksTakesTheCursorToItsNearestSquare)
{
    KeyCursor cursor;
    cursor.setArea(1200, 900);
    cursor.placeOn({35, 3});
    cursor.stepPixels(2, 0);
    cursor.setArea(1200, 800);
    EXPECT_EQ(cursor.point(), (Point{1162, 136})) << "still inside: the square and the fine pixel stay";
    // Column 35 is gone, so the cursor goes to the centre of column 26, 40 + 32 * 26 = 872, and
    // the two fine pixels are dropped. Row 3 still fits and stays.
    cursor.setArea(880, 656);
    EXPECT_EQ(cursor.square(), (Square{26, 3}));
    EXPECT_EQ(cursor.point(), (Point{872, 136}));

    cursor.setArea(0, 0);
    EXPECT_EQ(cursor.lastSquare(), (Square{-1, -1}));
    EXPECT_FALSE(cursor.stepSquares(1, 0)) << "an empty area has no square to go to";
}

}  // namespace
}  // namespace torvanel
