#pragma once

#include "Picture.h"

namespace torvanel {

// The picture of the empty board: 880 x 656 pixels, 8 bits with a 256-level
// grey table, 3780 pixels per metre. Composed once from the square tiles;
// every new map takes a copy, and edits of a map never reach it.
const Picture& BlankBoard();

// Gives one square its blank look back: the square's tile is loaded into
// `stamp` (so it holds the tile afterwards) and drawn at the square origin.
// A square outside the board draws nothing and leaves the stamp as it was.
void RestoreSquare(Picture& map, Picture& stamp, int column, int row);

}  // namespace torvanel
