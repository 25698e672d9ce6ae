#include "BoardGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace torvanel {
namespace {

TEST(BoardGeometry, SquareOfPointTruncatesTowardZero)
{
    const struct {
        int x, y;
        Square square;
    } cases[] = {
        {0, 0, {0, 0}},
        {23, 23, {0, 0}},
        {24, 24, {0, 0}},
        {55, 55, {0, 0}},
        {56, 56, {1, 1}},
        {87, 24, {1, 0}},
        {824, 600, {25, 18}},
        {855, 631, {25, 18}},
        {856, 632, {26, 19}},
        {879, 655, {26, 19}},
        {1000, 700, {30, 21}},
        // Drags can leave the picture: still truncation, not floor.
        {-1, -7, {0, 0}},
        {-9, -40, {-1, -2}},
        // A drag held far outside the window: the ends of the int range.
        {INT_MAX, INT_MIN, {67108863, -67108864}},
        {INT_MIN, INT_MAX, {-67108864, 67108863}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SquareOfPoint(c.x, c.y), c.square) << c.x << ", " << c.y;
}

TEST(BoardGeometry, PlacementPositionForEveryMode)
{
    const struct {
        PlacementMode mode;
        int column, row;
        std::optional<Point> at;
    } cases[] = {
        {PlacementMode::Stamp, 0, 0, Point{25, 25}},
        {PlacementMode::Stamp, 25, 18, Point{825, 601}},
        {PlacementMode::Correction, 3, 2, Point{120, 88}},
        {PlacementMode::LeftEdge, 0, 0, Point{15, 25}},
        {PlacementMode::LeftEdge, 26, 4, Point{847, 153}},
        {PlacementMode::TopEdge, 2, 0, Point{89, 15}},
        {PlacementMode::LeftOverhang, 0, 0, Point{-1, 25}},
        {PlacementMode::LeftOverhang, 5, 1, Point{159, 57}},
        {PlacementMode::TopOverhang, 0, 0, Point{25, 0}},
        {PlacementMode::TopOverhang, 1, 5, Point{57, 160}},
        {PlacementMode::Fill, 3, 3, std::nullopt},
        // The squares of the extreme press points; a position beyond the int
        // range is held at its end, where every picture clips it away.
        {PlacementMode::Stamp, 67108863, 67108863, Point{2147483641, 2147483641}},
        {PlacementMode::LeftOverhang, -67108864, -67108864, Point{INT_MIN, -2147483623}},
        {PlacementMode::TopOverhang, -67108864, -67108864, Point{-2147483623, INT_MIN}},
        {PlacementMode::LeftEdge, INT_MAX, INT_MIN, Point{INT_MAX, INT_MIN}},
        {PlacementMode::Correction, INT_MIN, INT_MAX, Point{INT_MIN, INT_MAX}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacementPosition(c.mode, c.column, c.row), c.at)
            << static_cast<int>(c.mode) << " at " << c.column << ", " << c.row;
}

TEST(BoardGeometry, StampFitsIsStrict)
{
    const struct {
        int w, h, column, row, pictureW, pictureH;
        bool fits;
    } cases[] = {
        {30, 30, 25, 18, 880, 656, true},
        {30, 30, 26, 18, 880, 656, false},
        {30, 30, 25, 19, 880, 656, false},
        {254, 222, 18, 12, 880, 656, true},
        {254, 222, 19, 12, 880, 656, false},
        {254, 222, 18, 13, 880, 656, false},
        {855, 10, 0, 0, 880, 656, false},  // 25 + 855 = 880 is not less than 880
        {854, 10, 0, 0, 880, 656, true},
        {30, 30, 13, 10, 500, 400, true},
        {30, 30, 14, 10, 500, 400, false},
        {30, 30, 13, 11, 500, 400, false},
        {0, 0, 26, 19, 880, 656, true},          // an empty stamp always "fits" and draws nothing
        {30, 30, 67108863, 0, 880, 656, false},  // the squares of the extreme press points
        {30, 30, 0, 67108863, 880, 656, false},
        {30, 30, -67108864, -67108864, 880, 656, true},  // drawn far off the picture, clipped away
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StampFits(c.w, c.h, c.column, c.row, c.pictureW, c.pictureH), c.fits)
            << c.w << " x " << c.h << " at " << c.column << ", " << c.row;
}

TEST(BoardGeometry, PiecesFitExactlyWhenTheyLieOnTheBoardsSquares)
{
    for (int n = 1; n <= 8; ++n)
        for (int m = 1; m <= 7; ++m)
            for (int c = 0; c <= 27; ++c)
                for (int r = 0; r <= 20; ++r)
                    ASSERT_EQ(StampFits(32 * n - 2, 32 * m - 2, c, r, 880, 656), c + n <= 26 && r + m <= 19)
                        << n << " x " << m << " squares at " << c << ", " << r;
}

}  // namespace
}  // namespace torvanel
