/*
 * Decodes an embedded monochrome cursor file into one value per pixel. The catalogue supplies the
 * bytes, the directory entry leads to two bit planes of equal size, and one bit from each plane
 * makes a pixel. A name without a file gives no cursor.
 */
#include "CursorImage.h"

#include "ArtworkCatalogue.h"

#include <string>

namespace torvanel::artwork {

namespace {
std::uint32_t le(Bytes b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}
}  // namespace

std::optional<CursorImage> cursor(std::string_view name)
{
    std::string path = "cursors/";
    path += name;
    path += ".cur";
    const std::optional<Bytes> bytes = file(path);
    if (!bytes)
        return std::nullopt;
    const Bytes b = *bytes;
    // Directory entry: size, hot spot, then the offset of a 1-bit bitmap
    // whose height counts the image and the mask below it.
    CursorImage c;
    c.width = b[6];
    c.height = b[7];
    c.hotX = static_cast<int>(le(b, 10, 2));
    c.hotY = static_cast<int>(le(b, 12, 2));
    const std::size_t image = le(b, 18, 4);
    const std::size_t header = le(b, image, 4);
    const std::size_t colours = 2 * 4;
    // Rows are padded to whole 32-bit words: a width of 32 takes 4 bytes, 33 takes 8.
    const std::size_t stride = static_cast<std::size_t>((c.width + 31) / 32 * 4);
    const std::size_t xorBits = image + header + colours;
    const std::size_t andBits = xorBits + stride * static_cast<std::size_t>(c.height);
    c.pixels.resize(static_cast<std::size_t>(c.width * c.height));
    for (int y = 0; y < c.height; ++y) {
        // The file holds its bottom row first.
        const std::size_t row = static_cast<std::size_t>(c.height - 1 - y) * stride;
        for (int x = 0; x < c.width; ++x) {
            const auto bit = [&](std::size_t plane) {
                return (b[plane + row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
            };
            // The sum relies on the order of CursorPixel: mask 1 and image 0 give 2, Transparent.
            c.pixels[static_cast<std::size_t>(y * c.width + x)]
                = static_cast<CursorPixel>(bit(andBits) * 2 + bit(xorBits));
        }
    }
    return c;
}

}  // namespace torvanel::artwork
