#pragma once

#include "EditorState.h"

#include <QTabWidget>

namespace torvanel {

// The page control on the frame's left: the tab pages "Möbel" (the rotation
// selector), "Sonstiges", "Expansion 1" and "Expansion 2", each filled by
// captioned white groups of pictures that choose the next piece. It keeps no
// state of its own; what it chooses goes into `state`.
class PiecePalette : public QTabWidget {
public:
    explicit PiecePalette(EditorState& state, QWidget* parent = nullptr);
};

}  // namespace torvanel
