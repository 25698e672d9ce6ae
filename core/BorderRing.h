#pragma once

#include "Picture.h"

#include <vector>

namespace torvanel {

// What redrawing the border leaves on a picture of `width` x `height`:
// silver bands 24 pixels deep along the four sides, and over them two black
// one-pixel outlines, through (23, 23) and (width - 24, height - 24) and one
// pixel inside that, each line where its formula puts it, as Rectangle draws
// it. Given as the colour each pixel ends with, in areas that do not
// overlap, so that each pixel is written once, row by row from the top and
// from left to right within a row; the pixels the border leaves lie in no
// area. On a picture narrower or lower
// than two bands the lines cross each other and the bands overlap; the
// colours are still those the bands and then the outlines leave.
std::vector<ColouredArea> borderRing(int width, int height);

}  // namespace torvanel
