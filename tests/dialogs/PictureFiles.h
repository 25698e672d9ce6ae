#pragma once

// Picture files for the window tests, 24 bits per pixel, so that every colour
// in them is exactly the colour asked for.

#include "Bitmap.h"
#include "BmpCodec.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace torvanel::testing {

inline std::vector<std::uint8_t> pictureFile(int width, int height, const std::function<Rgb(int x, int y)>& colour)
{
    Bitmap bitmap = Bitmap::make(width, height, 24);
    const PixelCodec codec(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            codec.setNative(bitmap, x, y, codec.nativeFor(colour(x, y)));
    return encodeBmp(bitmap);
}

inline std::vector<std::uint8_t> plainFile(int width, int height, Rgb colour)
{
    return pictureFile(width, height, [colour](int, int) { return colour; });
}

}  // namespace torvanel::testing
