#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace torvanel::artwork {

// A pixel of a monochrome cursor as the screen shows it.
enum class CursorPixel : std::uint8_t { Black, White, Transparent, Inverted };

// A built-in cursor, decoded from its monochrome cursor file.
struct CursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<CursorPixel> pixels;  // rows top first

    CursorPixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The cursor of that name ("CROSS", "EMPTYCURSOR"), if there is one.
std::optional<CursorImage> cursor(std::string_view name);

}  // namespace torvanel::artwork
