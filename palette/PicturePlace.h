#pragma once

#include "Pieces.h"

#include <string_view>

namespace torvanel {

// Where a clickable picture of the palette sits and how it shows: its
// top-left corner relative to its group box, its box, whether its picture is
// stretched into the box (otherwise the box is the picture's own size), its
// tool tip ("" for none) and the piece's German name, which screen readers
// say.
struct PicturePlace {
    std::string_view objectName;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool stretched = false;
    std::string_view hint;
    std::string_view name;
};

// The box a picture is stretched into; none (0 x 0) shows it at its own size.
struct Box {
    int width = 0;
    int height = 0;
};

// The place of a picture that shows the palette thumbnail of `piece`: at
// the thumbnail's size, which the catalogue holds, or stretched into `box`.
// A piece the catalogue gives no thumbnail stops the build.
consteval PicturePlace placeShowing(const artwork::Piece& piece, std::string_view objectName, int x, int y,
                                    std::string_view name, std::string_view hint, Box box)
{
    if (!piece.thumbnail)
        throw "a palette picture shows a piece that has no thumbnail in artwork/catalogue.txt";
    if (name.empty())
        throw "a palette picture without the name of its piece";
    if (box.width == 0)
        return {objectName, x, y, piece.thumbnail->width, piece.thumbnail->height, false, hint, name};
    return {objectName, x, y, box.width, box.height, true, hint, name};
}

}  // namespace torvanel
