#pragma once

#include "EditorState.h"

class QWidget;

namespace torvanel {

// Pointer movement over `widget` sets the program-wide PreviewClearFlag to
// `value`. The frame and its controls set it (the map windows' timers then
// take their hover previews away); the map windows' own surfaces, the About
// window and the overlay window clear it. Turns on mouse tracking, so that
// the movement is seen without a button held.
void setPreviewFlagOnPointerMovement(QWidget* widget, bool value, EditorState& state);

}  // namespace torvanel
