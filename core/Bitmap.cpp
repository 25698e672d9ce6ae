/*
 * Makes blank pictures and translates single pixels between their packed bits and RGB colours. A
 * codec copies the depth and channel masks of the bitmap it is built from but only points at its
 * colour table, so that bitmap must outlive the codec and stay in place. A colour reaches a pixel
 * through nativeFor and then setNative, and comes back through native and then colourOf.
 * Coordinates are not checked: callers must keep x and y inside the picture.
 */
#include "Bitmap.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace torvanel {

namespace {

// The 256 greys of a map's table, 0 to 255, as bytes to compare a table with.
const std::array<Rgb, 256>& greyRamp()
{
    static const std::array<Rgb, 256> ramp = [] {
        std::array<Rgb, 256> r{};
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto v = static_cast<std::uint8_t>(i);
            r[i] = {v, v, v};
        }
        return r;
    }();
    return ramp;
}
// Padding bytes in Rgb could differ between equal colours and spoil the memcmp in isGreyRamp.
static_assert(std::has_unique_object_representations_v<Rgb>, "colours compare as their bytes");

}  // namespace

Bitmap Bitmap::make(int width, int height, int bitsPerPixel, std::vector<Rgb> colourTable)
{
    Bitmap b;
    b.width = width;
    b.height = height;
    b.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    b.colourTable = std::move(colourTable);
    // The buffer's size depends on the stride, so this comes first. Five pixels of 24 bits take
    // 120 bits: (120 + 31) / 32 * 4 gives 16 bytes, one of them padding.
    b.stride = strideFor(width, bitsPerPixel);
    b.pixels.assign(b.stride * static_cast<std::size_t>(height), 0);
    return b;
}

PixelCodec::PixelCodec(const Bitmap& bitmap) : bitsPerPixel_(bitmap.bitsPerPixel), table_(&bitmap.colourTable)
{
    std::array<std::uint32_t, 3> masks = bitmap.masks;
    if (!bitmap.bitFields) {
        if (bitmap.bitsPerPixel == 16)
            masks = {0x7C00, 0x03E0, 0x001F};
        else
            masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
    for (int i = 0; i < 3; ++i) {
        Channel& c = channels_[static_cast<std::size_t>(i)];
        c.mask = masks[static_cast<std::size_t>(i)];
        // countr_zero of 0 is 32, and shifting a 32-bit value that far is undefined, so an empty
        // mask gets shift 0 and maximum 0. The mask 0x03E0 gives shift 5 and maximum 31.
        c.shift = c.mask ? std::countr_zero(c.mask) : 0;
        c.max = c.mask >> c.shift;
    }
}

std::uint32_t PixelCodec::native(const Bitmap& bitmap, int x, int y) const
{
    const std::uint8_t* p = bitmap.row(y);
    switch (bitsPerPixel_) {
    // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return (p[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (p[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
    case 8: return p[x];
    case 16: p += 2 * x; return static_cast<std::uint32_t>(p[0] | p[1] << 8);
    case 24: p += 3 * x; return static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
    default:
        p += 4 * x;
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
            | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }
}

void PixelCodec::setNative(Bitmap& bitmap, int x, int y, std::uint32_t v) const
{
    std::uint8_t* p = bitmap.row(y);
    switch (bitsPerPixel_) {
    case 1: {
        const auto bit = static_cast<std::uint8_t>(0x80u >> (x & 7));
        p[x >> 3] = static_cast<std::uint8_t>((p[x >> 3] & ~bit) | ((v & 1u) ? bit : 0));
        return;
    }
    case 4: {
        std::uint8_t& byte = p[x >> 1];
        byte = (x & 1) ? static_cast<std::uint8_t>((byte & 0xF0) | (v & 0xF))
                       : static_cast<std::uint8_t>((byte & 0x0F) | (v & 0xF) << 4);
        return;
    }
    case 8: p[x] = static_cast<std::uint8_t>(v); return;
    case 16:
        p += 2 * x;
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        return;
    case 24:
        p += 3 * x;
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
        return;
    default:
        p += 4 * x;
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// The first answer is kept for the codec's life, so a changed colour table needs a new codec. The
// size is tested before memcmp, which would read past the end of a shorter table.
bool PixelCodec::isGreyRamp() const
{
    // Asked for every drawing operation on a map: one compare of the bytes.
    if (!greyRamp_)
        greyRamp_ = bitsPerPixel_ == 8 && table_->size() == 256
            && std::memcmp(table_->data(), greyRamp().data(), sizeof(greyRamp())) == 0;
    return *greyRamp_;
}

Rgb PixelCodec::colourOf(std::uint32_t v) const
{
    if (bitsPerPixel_ <= 8)
        return v < table_->size() ? (*table_)[v] : kBlack;
    if (bitsPerPixel_ == 24)
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    std::array<std::uint8_t, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Channel& c = channels_[i];
        // A channel without a mask stays 0, which also keeps a zero maximum out of the division
        // below.
        if (c.max == 0)
            continue;
        const std::uint64_t value = (v & c.mask) >> c.shift;
        // Widen so that the channel's maximum gives 255 (a 5-bit 31 -> 255).
        out[i] = static_cast<std::uint8_t>((value * 255 + c.max / 2) / c.max);
    }
    return {out[0], out[1], out[2]};
}

std::uint32_t PixelCodec::nativeFor(Rgb colour) const
{
    // A mean of three integers never lies halfway between two greys, so there are no ties and the
    // result is the entry the search below would find.
    if (isGreyRamp())  // the grey nearest to (r, g, b) is their rounded mean
        return (static_cast<std::uint32_t>(colour.r) + colour.g + colour.b + 1) / 3;
    if (bitsPerPixel_ <= 8) {
        std::uint32_t best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        // Entries beyond what the pixel's bits can index are left out, as setNative would cut such
        // an index short. An empty table gives 0.
        const std::size_t entries = std::min<std::size_t>(table_->size(), std::size_t{1} << bitsPerPixel_);
        for (std::size_t i = 0; i < entries; ++i) {
            const Rgb e = (*table_)[i];
            const int dr = e.r - colour.r, dg = e.g - colour.g, db = e.b - colour.b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<std::uint32_t>(i);
                if (d == 0)
                    break;
            }
        }
        return best;
    }
    if (bitsPerPixel_ == 24)
        return static_cast<std::uint32_t>(colour.b) | static_cast<std::uint32_t>(colour.g) << 8
            | static_cast<std::uint32_t>(colour.r) << 16;
    const std::array<std::uint8_t, 3> in{colour.r, colour.g, colour.b};
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Channel& c = channels_[i];
        // Rounded inverse of colourOf: in a 5-bit channel 16 shows as 132, and (132 * 31 + 127) /
        // 255 packs it to 16 again.
        const std::uint64_t value = (static_cast<std::uint64_t>(in[i]) * c.max + 127) / 255;
        v |= static_cast<std::uint32_t>(value << c.shift) & c.mask;
    }
    // A 16-bit file may give masks above bit 15; what a pixel stores is its
    // low 16 bits, and that is the value that shows.
    return bitsPerPixel_ == 16 ? v & 0xFFFFu : v;
}

}  // namespace torvanel
