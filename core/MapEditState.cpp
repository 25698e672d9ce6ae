#include "MapEditState.h"

#include "BlankBoard.h"
#include "BoardGeometry.h"

namespace torvanel {

MapEditState::MapEditState() { map.Assign(BlankBoard()); }

void MapEditState::ApplyPress(EditorState& state, int x, int y)
{
    beginEdit();
    const Square square = SquareOfPoint(x, y);
    Picture& stamp = state.CurrentStamp;
    switch (state.PlacementMode) {
    case PlacementMode::Stamp:
        if (!StampFits(stamp.Width(), stamp.Height(), square.column, square.row, map.Width(), map.Height()))
            break;
        [[fallthrough]];
    case PlacementMode::LeftEdge:
    case PlacementMode::TopEdge:
    case PlacementMode::LeftOverhang:
    case PlacementMode::TopOverhang: {
        const Point at = *PlacementPosition(state.PlacementMode, square.column, square.row);
        map.Draw(at.x, at.y, stamp);
        break;
    }
    case PlacementMode::Correction: RestoreSquare(map, stamp, square.column, square.row); break;
    case PlacementMode::Fill:
        // Only a white pixel starts the fill: it greys the white area under the
        // pointer, which on the board is one square's interior.
        if (map.Pixels(x, y) == kWhite) {
            map.Brush.SetColor(kGrey);
            map.FloodFill(x, y, kWhite);
        }
        break;
    }
    endEdit();
}

void MapEditState::RestoreBorder()
{
    beginEdit();
    const int w = map.Width(), h = map.Height();
    constexpr int band = BoardGeometry::kBorder;
    map.Brush.SetColor(kSilver);
    map.Brush.SetStyle(BrushStyle::bsSolid);
    map.FillRect(0, 0, w, band);
    map.FillRect(0, 0, band, h);
    map.FillRect(w - band, 0, w, h);
    map.FillRect(0, h - band, w, h);
    map.Pen.Color = kBlack;
    map.Brush.SetStyle(BrushStyle::bsClear);
    map.Rectangle(band - 1, band - 1, w - band + 1, h - band + 1);
    map.Rectangle(band, band, w - band, h - band);
    endEdit();
}

void MapEditState::UndoLastEdit()
{
    map.Assign(UndoCopy);
    UndoAvailable = false;
}

}  // namespace torvanel
