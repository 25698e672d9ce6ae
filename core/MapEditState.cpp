#include "MapEditState.h"

#include "BlankBoard.h"
#include "BoardGeometry.h"
#include "BorderRing.h"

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

// Notes on leaving an edit, also one that fails half-way, whether the map
// holds other content than before. Comparing addresses is exact here: the
// map's content changes only to content that exists beside the old one (a
// copy it detaches while the old is shared, or the undo copy's), so the two
// never share an address.
class ContentWatch {
public:
    ContentWatch(const Picture& map, bool& replaced) : map_(map), before_(&map.content()), replaced_(replaced) {}
    ~ContentWatch() { replaced_ = &map_.content() != before_; }
    ContentWatch(const ContentWatch&) = delete;
    ContentWatch& operator=(const ContentWatch&) = delete;

private:
    const Picture& map_;
    const Bitmap* before_;
    bool& replaced_;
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
    contentReplaced_ = true;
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
    const ContentWatch watch(map_, contentReplaced_);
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
    const ContentWatch watch(map_, contentReplaced_);
    beginEdit();
    const Recording recording(map_, journal_);
    // The four silver bands and the two black outlines over them, painted
    // as they end, each pixel once: the undo keeps just the ring they cover.
    map_.paintOnce(borderRing(map_.Width(), map_.Height()));
    // The surface as the fills and outlines leave it: a cleared silver
    // brush (a fill sets its colour and so makes it solid again), a black pen.
    map_.Brush.SetColor(kSilver);
    map_.Brush.SetStyle(BrushStyle::bsClear);
    map_.Pen.Color = kBlack;
    endEdit();
}

void MapEditState::UndoLastEdit()
{
    const ContentWatch watch(map_, contentReplaced_);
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
