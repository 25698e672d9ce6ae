/*
 * Composes the empty board once, on first request, and puts the blank tile back on single squares.
 * The composition works in layers, each drawn over the last: silver ground, black outline, then
 * the tiles through RestoreSquare, which callers also use on their own maps. One scratch picture
 * serves all tiles in turn.
 */
#include "BlankBoard.h"

#include "BoardGeometry.h"
#include "SquareLayout.h"

#include <string>

namespace torvanel {

namespace {

std::vector<Rgb> greyLevels()
{
    std::vector<Rgb> table(256);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        table[i] = {v, v, v};
    }
    return table;
}

Picture composeBlankBoard()
{
    using namespace BoardGeometry;
    Bitmap bitmap = Bitmap::make(kBoardWidth, kBoardHeight, 8, greyLevels());
    bitmap.xPixelsPerMetre = bitmap.yPixelsPerMetre = 3780;
    Picture board;
    board.setContent(std::move(bitmap));

    board.Brush.SetColor(kSilver);
    board.FillRect(0, 0, kBoardWidth, kBoardHeight);

    board.Pen.Color = kBlack;
    // With a clear brush the rectangle is only an outline and the silver inside it stays.
    board.Brush.SetStyle(BrushStyle::bsClear);
    board.Rectangle(kBorder - 1, kBorder - 1, kBoardWidth - kBorder + 1, kBoardHeight - kBorder + 1);

    Picture tile;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            RestoreSquare(board, tile, column, row);

    // The top-right corner of square (9, 12), silver in its tile, is black on the board.
    board.Brush.SetColor(kBlack);
    // This must follow the tiles, which would paint over it. Right and bottom edges are exclusive,
    // so one pixel is filled.
    board.FillRect(343, 408, 344, 409);
    board.Brush = SurfaceBrush{};
    return board;
}

}  // namespace

const Picture& BlankBoard()
{
    static const Picture board = composeBlankBoard();
    return board;
}

void RestoreSquare(Picture& map, Picture& stamp, int column, int row)
{
    const std::optional<char> letter = TileLetter(column, row);
    if (!letter)
        return;
    stamp.LoadFromResourceName(std::string(1, *letter));
    const Point origin = SquareOrigin(column, row);
    map.Draw(origin.x, origin.y, stamp);
}

}  // namespace torvanel
