#pragma once

// What the bitmap reader's fuzz targets share: the inputs not worth fuzzing,
// the comparison of two decoded pictures and the report of a fault.

#include "Bitmap.h"
#include "BmpCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace torvanel::fuzz {

inline bool sameContent(const Bitmap& a, const Bitmap& b)
{
    return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel
        && a.colourTable == b.colourTable && a.bitFields == b.bitFields && (!a.bitFields || a.masks == b.masks)
        && a.coreHeader == b.coreHeader && a.bottomUp == b.bottomUp && a.xPixelsPerMetre == b.xPixelsPerMetre
        && a.yPixelsPerMetre == b.yPixelsPerMetre && a.importantColours == b.importantColours && a.stride == b.stride
        && a.pixels == b.pixels;
}

inline std::uint32_t le(const std::uint8_t* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// Whether the header asks for a pixel buffer the reader accepts but that is
// too large to be worth fuzzing: a few dozen bytes can announce up to the
// reader's 512 MiB, all of it zeroed, and such inputs would take most of the
// fuzzer's time while exercising nothing the small ones do not. Sizes beyond
// the reader's limit still go through, to fuzz the refusal.
inline bool tooLargeToBother(const std::uint8_t* data, std::size_t size)
{
    constexpr std::uint64_t kWorthFuzzing = 16u << 20;
    if (size < 30)
        return false;
    const std::uint32_t headerSize = le(data + 14, 4);
    std::int64_t width, height;
    std::uint64_t bits;
    if (headerSize == 12) {
        width = le(data + 18, 2);
        height = static_cast<std::int16_t>(le(data + 20, 2));
        bits = le(data + 24, 2);
    } else {
        width = static_cast<std::int32_t>(le(data + 18, 4));
        height = static_cast<std::int32_t>(le(data + 22, 4));
        bits = le(data + 28, 2);
    }
    if (width <= 0 || height == 0)
        return false;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (stride > kMaxPixelBytes / rows)
        return false;  // refused by the reader before it allocates
    return stride * rows > kWorthFuzzing;
}

[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

}  // namespace torvanel::fuzz
