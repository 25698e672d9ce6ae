/*
 * Checks the blank board against a second, pixel by pixel calculation, once as a picture and once
 * as an encoded BMP file, and checks what drawing single squares does to a copy of it. The tile
 * letters are checked too, because the expected pixels look up each square's letter in the same
 * layout. Squares are drawn on copies, and the shared board must stay as it was.
 */
#include "BlankBoard.h"

#include "BmpCodec.h"
#include "SquareLayout.h"
#include "TileOracle.h"

#include <gtest/gtest.h>

#include <map>

namespace torvanel {
namespace {

// The board by its four steps, computed pixel by pixel.
std::uint8_t expectedBoardPixel(int x, int y)
{
    // This pixel lies inside the squares: (343 - 24) / 32 is column 9, remainder 31, and (408 -
    // 24) / 32 is row 12, remainder 0. It overrides the tile there, so it must be tested first.
    if (x == 343 && y == 408)
        return 0;
    // 26 columns and 19 rows of 32 pixels give 832 by 608, so column and row stay in the range
    // where TileLetter has a letter to dereference.
    if (x >= 24 && x < 856 && y >= 24 && y < 632) {
        const int column = (x - 24) / 32, row = (y - 24) / 32;
        return testing::tilePixel(*TileLetter(column, row), (x - 24) % 32, (y - 24) % 32);
    }
    // A line one pixel wide just outside the squares; what is left is the silver margin.
    const bool onOutline
        = ((x == 23 || x == 856) && y >= 23 && y <= 632) || ((y == 23 || y == 632) && x >= 23 && x <= 856);
    return onOutline ? 0 : 192;
}

TEST(SquareLayout, HasTheLetterCountsOfTheBoard)
{
    ASSERT_EQ(SquareLayout.size(), 494u);
    const std::map<char, int> expected
        = {{'A', 37}, {'B', 38}, {'C', 57}, {'D', 58}, {'E', 22}, {'F', 22}, {'G', 22}, {'H', 24},
           {'I', 40}, {'J', 68}, {'K', 2},  {'L', 2},  {'M', 1},  {'N', 2},  {'Q', 1},  {'S', 86},
           {'T', 2},  {'U', 2},  {'V', 2},  {'W', 2},  {'X', 2},  {'Y', 2}};
    std::map<char, int> counts;
    for (char c : SquareLayout)
        ++counts[c];
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(TileLetter(12, 0), 'V');
    EXPECT_EQ(TileLetter(25, 18), 'N');
    EXPECT_EQ(TileLetter(26, 0), std::nullopt);
    EXPECT_EQ(TileLetter(0, 19), std::nullopt);
    EXPECT_EQ(TileLetter(-1, 0), std::nullopt);
}

TEST(BlankBoard, IsComposedPixelForPixel)
{
    const Picture& board = BlankBoard();
    ASSERT_EQ(board.Width(), 880);
    ASSERT_EQ(board.Height(), 656);
    const Bitmap& b = board.content();
    EXPECT_EQ(b.bitsPerPixel, 8);
    // Counts every wrong pixel but prints only the first five.
    int mismatches = 0;
    for (int y = 0; y < 656; ++y)
        for (int x = 0; x < 880; ++x)
            if (b.row(y)[x] != expectedBoardPixel(x, y) && ++mismatches <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y << " is " << int(b.row(y)[x]) << ", expected "
                              << int(expectedBoardPixel(x, y));
    EXPECT_EQ(mismatches, 0);
}

TEST(BlankBoard, WritesTheBoardFileByteForByte)
{
    const std::vector<std::uint8_t> file = encodeBmp(BlankBoard().content());
    // 14 + 40 header bytes, 256 table entries of 4 bytes and 880 * 656 pixels. The width divides
    // by 4, so rows have no padding.
    ASSERT_EQ(file.size(), 578358u);
    std::vector<std::uint8_t> expected
        = {'B',  'M',  0x36, 0xD3, 0x08, 0,    0,    0,    0, 0, 0x36, 0x04, 0, 0, 40, 0, 0,    0,
           0x70, 0x03, 0,    0,    0x90, 0x02, 0,    0,    1, 0, 8,    0,    0, 0, 0,  0, 0x00, 0xCF,
           0x08, 0,    0xC4, 0x0E, 0,    0,    0xC4, 0x0E, 0, 0, 0,    1,    0, 0, 0,  0, 0,    0};
    for (int i = 0; i < 256; ++i)
        expected.insert(expected.end(),
                        {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0});
    for (int y = 655; y >= 0; --y)
        for (int x = 0; x < 880; ++x)
            expected.push_back(expectedBoardPixel(x, y));
    EXPECT_TRUE(file == expected);
}

TEST(RestoreSquare, OnTheBlankBoardOnlyTheBlackCornerOfSquare9_12Changes)
{
    Picture map;
    map.Assign(BlankBoard());
    Picture stamp;
    for (int row = 0; row < 19; ++row)
        for (int column = 0; column < 26; ++column)
            RestoreSquare(map, stamp, column, row);
    for (int y = 0; y < 656; ++y)
        for (int x = 0; x < 880; ++x) {
            // Drawing square 9, 12 afresh puts the plain tile over the board's black pixel.
            const bool corner = x == 343 && y == 408;
            ASSERT_EQ(map.Pixels(x, y), corner ? kSilver : BlankBoard().Pixels(x, y)) << x << ", " << y;
        }
    EXPECT_EQ(BlankBoard().Pixels(343, 408), kBlack);  // the board itself is untouched
}

TEST(RestoreSquare, OutsideTheBoardDrawsNothingAndKeepsTheStamp)
{
    Picture map;
    map.Assign(BlankBoard());
    map.Brush.SetColor(kGrey);
    map.FillRect(0, 0, 880, 656);
    Picture stamp;
    stamp.LoadFromResourceName("K");
    for (auto [column, row] : {std::pair{26, 0}, {0, 19}, {30, 25}}) {
        RestoreSquare(map, stamp, column, row);
        EXPECT_EQ(map.Pixels(870, 640), kGrey);
        EXPECT_EQ(stamp.Pixels(31, 31), kBlack);  // still tile K (its black corner)
    }
}

}  // namespace
}  // namespace torvanel
