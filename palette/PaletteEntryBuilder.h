#pragma once

#include "EditorState.h"
#include "PaletteEntries.h"

class QWidget;

namespace torvanel {

// Puts `entry` into its group box: its picture, a click that selects its
// piece (errors reported over `errorParent`) and pointer movement that sets
// PreviewClearFlag.
void addPaletteEntry(QWidget* group, const PaletteEntry& entry, EditorState& state, QWidget* errorParent);

}  // namespace torvanel
