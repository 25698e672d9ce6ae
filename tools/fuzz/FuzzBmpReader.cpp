// libFuzzer entry point for the bitmap reader: any input either decodes or
// throws EditorError, and whatever decodes must survive a write and a second
// read unchanged, byte for byte on the second write.

#include "BmpCodec.h"
#include "EditorError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

bool sameContent(const torvanel::Bitmap& a, const torvanel::Bitmap& b)
{
    return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel
        && a.colourTable == b.colourTable && a.bitFields == b.bitFields && (!a.bitFields || a.masks == b.masks)
        && a.coreHeader == b.coreHeader && a.bottomUp == b.bottomUp && a.xPixelsPerMetre == b.xPixelsPerMetre
        && a.yPixelsPerMetre == b.yPixelsPerMetre && a.importantColours == b.importantColours
        && a.stride == b.stride && a.pixels == b.pixels;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "round trip fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    torvanel::Bitmap first;
    try {
        first = torvanel::decodeBmp(std::span<const std::uint8_t>(data, size));
    } catch (const torvanel::EditorError&) {
        return 0;  // a clean refusal is a correct outcome
    }
    if (first.pixels.size() != first.stride * static_cast<std::size_t>(first.empty() ? 0 : first.height))
        fail("pixel buffer does not match stride x height");

    // A tiny file may announce a picture up to the reader's limit, whose unread
    // pixels are zero; four copies of that would trip the fuzzer's memory
    // limit, so the round trip is checked on the smaller pictures only.
    if (first.pixels.size() > (std::size_t{64} << 20))
        return 0;

    const auto written = torvanel::encodeBmp(first);
    torvanel::Bitmap second;
    try {
        second = torvanel::decodeBmp(written);
    } catch (const torvanel::EditorError& e) {
        std::fprintf(stderr, "our own file is refused: %s\n", e.what());
        std::abort();
    }
    if (!sameContent(first, second))
        fail("content changed on write and read");
    if (torvanel::encodeBmp(second) != written)
        fail("second write differs from the first");
    return 0;
}
