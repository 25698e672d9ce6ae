#pragma once

#include "EditJournal.h"
#include "EditorState.h"
#include "OwnedFlag.h"
#include "Picture.h"

#include <optional>

namespace torvanel {

// One map window's map picture, its one level of undo and its Modified flag.
class MapEditState {
public:
    // A new map: a copy of the blank board, nothing to undo, not modified.
    MapEditState();

    const Picture& map() const { return map_; }
    // Opening a file: the map becomes `picture`, the undo copy stays as it was.
    void replaceMap(const Picture& picture);

    // A press at (x, y) of the map picture with the current stamp and mode.
    // Always takes the undo copy first and counts as an edit, also when
    // nothing could be drawn.
    void ApplyPress(EditorState& state, int x, int y);
    // Redraws the silver border and its black lines on the picture's current size.
    void RestoreBorder();
    // Brings back the picture from before the latest edit.
    void UndoLastEdit();
    // The map has been written to its file: Modified clears.
    void markSaved() { Modified = false; }
    // A map brought back from a recovery copy: the map becomes `picture`,
    // which no file holds, so it is modified; the undo copy stays as it was.
    void restoreUnsaved(const Picture& picture)
    {
        replaceMap(picture);
        Modified = true;
    }

    // A whole copy of the picture from before the latest edit; the empty
    // picture before the first one. Made when asked for: the state itself
    // keeps only what the latest edit overwrote.
    Picture UndoCopy() const;
    // Where the latest edit, undo or replacement may have changed the map's
    // pixels; the whole picture when its content was replaced.
    PixelArea changedArea() const { return changed_; }
    // Whether the latest edit, undo or replacement left the map with other
    // content than before (a file's, the undo copy's, or a copy of its own
    // where it shared its pixels) rather than changing its pixels in place;
    // also when the edit failed half-way.
    bool contentReplaced() const { return contentReplaced_; }
    // Bytes the undo keeps beside the map: what the latest edit overwrote,
    // or a whole picture.
    std::size_t undoBytes() const;

    // Read by anyone, written only by the edits and markSaved.
    OwnedFlag<MapEditState> Modified;
    OwnedFlag<MapEditState> UndoAvailable;

private:
    // Marks the map edited, then takes the undo copy: an undo keeps the mark.
    void beginEdit();
    void endEdit();
    PixelArea wholeMap() const { return {0, 0, map_.Width(), map_.Height()}; }

    Picture map_;
    // The undo copy is either this whole picture (the empty one before the
    // first edit, or the map from before a replacement) or, when it is
    // nothing, the map with what `journal_` kept written back.
    std::optional<Picture> wholeUndoCopy_ = Picture();
    EditJournal journal_;
    PixelArea changed_;
    bool contentReplaced_ = true;
};

}  // namespace torvanel
