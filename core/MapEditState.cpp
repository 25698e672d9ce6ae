#include "MapEditState.h"

#include "BlankBoard.h"
#include "BoardGeometry.h"

namespace torvanel {

namespace {

// Lets the map announce its writes for as long as an edit runs, also when
// the edit fails half-way.
class Recording {
public:
    Recording(Picture& map, EditJournal& journal) : map_(map) { map_.recordWritesIn(&journal); }
    ~Recording() { map_.recordWritesIn(nullptr); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    Picture& map_;
};

}  // namespace

MapEditState::MapEditState()
{
    map_.Assign(BlankBoard());
    changed_ = wholeMap();
}

void MapEditState::replaceMap(const Picture& picture)
{
    if (!wholeUndoCopy_)
        wholeUndoCopy_ = UndoCopy();
    map_.Assign(picture);
    changed_ = wholeMap();
}

Picture MapEditState::UndoCopy() const
{
    if (wholeUndoCopy_)
        return *wholeUndoCopy_;
    Bitmap before = map_.content();
    journal_.restoreInto(before);
    Picture copy;
    copy.setContent(std::move(before));
    return copy;
}

std::size_t MapEditState::undoBytes() const
{
    return wholeUndoCopy_ ? wholeUndoCopy_->content().pixels.size() : journal_.keptBytes();
}

void MapEditState::beginEdit()
{
    map_.markEdited();
    wholeUndoCopy_.reset();
    journal_.start(map_.content());
}

void MapEditState::endEdit()
{
    changed_ = journal_.changedArea();
    Modified = true;
    UndoAvailable = true;
}

void MapEditState::ApplyPress(EditorState& state, int x, int y)
{
    beginEdit();
    const Recording recording(map_, journal_);
    const Square square = SquareOfPoint(x, y);
    Picture& stamp = state.CurrentStamp;
    switch (state.PlacementMode) {
    case PlacementMode::Stamp:
        if (!StampFits(stamp.Width(), stamp.Height(), square.column, square.row, map_.Width(), map_.Height()))
            break;
        [[fallthrough]];
    case PlacementMode::LeftEdge:
    case PlacementMode::TopEdge:
    case PlacementMode::LeftOverhang:
    case PlacementMode::TopOverhang: {
        const Point at = *PlacementPosition(state.PlacementMode, square.column, square.row);
        map_.Draw(at.x, at.y, stamp);
        break;
    }
    case PlacementMode::Correction: RestoreSquare(map_, stamp, square.column, square.row); break;
    case PlacementMode::Fill:
        // Only a white pixel starts the fill: it greys the white area under the
        // pointer, which on the board is one square's interior.
        if (map_.Pixels(x, y) == kWhite) {
            map_.Brush.SetColor(kGrey);
            map_.FloodFill(x, y, kWhite);
        }
        break;
    }
    endEdit();
}

void MapEditState::RestoreBorder()
{
    beginEdit();
    const Recording recording(map_, journal_);
    const int w = map_.Width(), h = map_.Height();
    constexpr int band = BoardGeometry::kBorder;
    map_.Brush.SetColor(kSilver);
    map_.Brush.SetStyle(BrushStyle::bsSolid);
    map_.FillRect(0, 0, w, band);
    map_.FillRect(0, 0, band, h);
    map_.FillRect(w - band, 0, w, h);
    map_.FillRect(0, h - band, w, h);
    map_.Pen.Color = kBlack;
    map_.Brush.SetStyle(BrushStyle::bsClear);
    map_.Rectangle(band - 1, band - 1, w - band + 1, h - band + 1);
    map_.Rectangle(band, band, w - band, h - band);
    endEdit();
}

void MapEditState::UndoLastEdit()
{
    if (wholeUndoCopy_) {
        map_.Assign(*wholeUndoCopy_);
        // The map is now what the copy holds: an empty journal says the same.
        wholeUndoCopy_.reset();
        journal_.start(map_.content());
        changed_ = wholeMap();
    } else {
        changed_ = journal_.changedArea();
        map_.takeBack(journal_);
    }
    UndoAvailable = false;
}

}  // namespace torvanel
