#pragma once

#include <string_view>

namespace torvanel {

// Where a clickable picture of the palette sits and how it shows: its
// top-left corner relative to its group box, its box, whether its picture is
// stretched into the box (otherwise the box is the picture's own size) and
// its tool tip ("" for none).
struct PicturePlace {
    std::string_view objectName;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool stretched = false;
    std::string_view hint;
};

}  // namespace torvanel
