#pragma once

#include "EditorState.h"
#include "Picture.h"

namespace torvanel {

// One map window's map picture, its one level of undo and its Modified flag.
class MapEditState {
public:
    // A new map: a copy of the blank board, nothing to undo, not modified.
    MapEditState();

    // A press at (x, y) of the map picture with the current stamp and mode.
    // Always takes the undo copy first and counts as an edit, also when
    // nothing could be drawn.
    void ApplyPress(EditorState& state, int x, int y);
    // Redraws the silver border and its black lines on the picture's current size.
    void RestoreBorder();
    // Brings back the picture from before the latest edit.
    void UndoLastEdit();

    Picture map;
    Picture UndoCopy;
    bool Modified = false;
    bool UndoAvailable = false;

private:
    // Marked before the copy is taken, so that an undo keeps the mark.
    void beginEdit()
    {
        map.markEdited();
        UndoCopy.Assign(map);
    }
    void endEdit()
    {
        Modified = true;
        UndoAvailable = true;
    }
};

}  // namespace torvanel
