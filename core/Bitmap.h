#pragma once

#include "Rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvanel {

// The content of a picture: its pixels in the packed layout of a bitmap file
// (so that what was read is written back unchanged) and the header values it
// came with. Rows are held top row first whatever order the file used.
struct Bitmap {
    std::int32_t width = 0;  // 0 x 0 is the empty picture
    std::int32_t height = 0;
    std::uint16_t bitsPerPixel = 8;
    // The colour table of a picture of 8 bits or fewer; for more bits the
    // colour list a file came with, kept only to be written back.
    std::vector<Rgb> colourTable;
    // Channel masks (red, green, blue) of a 16- or 32-bit picture that came
    // with bit fields; such a picture is written with bit fields again.
    bool bitFields = false;
    std::array<std::uint32_t, 3> masks{};
    bool coreHeader = false;  // read from the 12-byte header form
    bool bottomUp = true;     // row order of the file
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t importantColours = 0;
    std::size_t stride = 0;  // bytes per row, a multiple of 4
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    bool indexed() const { return bitsPerPixel <= 8; }
    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * stride; }
    const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * stride; }

    static std::size_t strideFor(std::int64_t width, int bitsPerPixel)
    {
        return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
    }

    // A blank picture of the given format, all pixel bits zero.
    static Bitmap make(int width, int height, int bitsPerPixel, std::vector<Rgb> colourTable = {});
};

// Reads and writes single pixels of any of the supported formats. A pixel's
// native value is its colour-table index or its packed channel bits.
class PixelCodec {
public:
    explicit PixelCodec(const Bitmap& bitmap);

    std::uint32_t native(const Bitmap& bitmap, int x, int y) const;
    void setNative(Bitmap& bitmap, int x, int y, std::uint32_t value) const;

    Rgb colourOf(std::uint32_t native) const;
    // The native value that shows `colour` best: the nearest table entry of an
    // indexed picture (first of equals), the packed channels otherwise. It is
    // always a value as a pixel stores it: setNative and native give it back.
    std::uint32_t nativeFor(Rgb colour) const;

private:
    struct Channel {
        std::uint32_t mask = 0;
        int shift = 0;
        std::uint32_t max = 0;
    };
    int bitsPerPixel_;
    const std::vector<Rgb>* table_;
    // Whether the table is the 256-level grey ramp of every map started from
    // the blank board: the nearest entry is then computed rather than
    // searched. Found out on the first colour conversion, as reading pixels
    // never needs it.
    bool isGreyRamp() const;
    mutable std::optional<bool> greyRamp_;
    std::array<Channel, 3> channels_{};
};

}  // namespace torvanel
