#pragma once

#include "BoardGeometry.h"

#include <QWidget>

#include <array>

namespace torvanel {

class EditorState;

// What a tool button selects when clicked.
enum class ToolAction { Piece, Correction, Fill };

struct ToolButtonRow {
    const char* objectName;
    int left;          // from the bar's left edge
    const char* hint;  // shown as the tool tip
    int glyph;         // index into the image list; -1 for the separator
    ToolAction action;
    const char* artwork;  // the piece a Piece button selects
};

// The frame's tool bar, left to right: the eight monsters, a separator, and
// the two tools.
inline constexpr std::array<ToolButtonRow, 11> kToolButtons{{
    {"ToolButton1", 0, "Goblin", 0, ToolAction::Piece, "GOBLIN"},
    {"ToolButton2", 39, "Ork", 1, ToolAction::Piece, "ORK"},
    {"ToolButton3", 78, "Skarvling", 2, ToolAction::Piece, "SKARVLING"},
    {"ToolButton4", 117, "Skelett", 3, ToolAction::Piece, "SKELETT"},
    {"ToolButton5", 156, "Zombie", 4, ToolAction::Piece, "ZOMBIE"},
    {"ToolButton6", 195, "Mumie", 5, ToolAction::Piece, "MUMIE"},
    {"ToolButton7", 234, "Chaos-Krieger", 6, ToolAction::Piece, "CHAOSKRIEGER"},
    {"ToolButton8", 273, "Gargoyle", 7, ToolAction::Piece, "GARGOYLE"},
    {"ToolButton9", 312, "", -1, ToolAction::Piece, ""},
    {"ToolButton10", 320, "Korrektur-Modus aktivieren", 8, ToolAction::Correction, ""},
    {"ToolButton11", 359, "Felder abdunkeln", 9, ToolAction::Fill, ""},
}};

inline constexpr int kToolBarHeight = 41;
inline constexpr int kToolButtonTop = 2;
inline constexpr int kToolButtonWidth = 39;
inline constexpr int kToolButtonHeight = 38;
inline constexpr int kToolSeparatorWidth = 8;

// The tool bar `ToolBar1`: one row of plain push buttons with their glyphs
// and hints, each calling its selection operation.
class MainToolBar : public QWidget {
public:
    MainToolBar(EditorState& state, QWidget* parent);
};

}  // namespace torvanel
