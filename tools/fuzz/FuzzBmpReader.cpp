// libFuzzer entry point for the bitmap reader: any input either decodes or
// throws EditorError, and whatever decodes must survive a write and a second
// read unchanged, byte for byte on the second write.

#include "BmpCodec.h"
#include "EditorError.h"
#include "FuzzSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (torvanel::fuzz::tooLargeToBother(data, size))
        return 0;
    torvanel::Bitmap first;
    try {
        first = torvanel::decodeBmp(std::span<const std::uint8_t>(data, size));
    } catch (const torvanel::EditorError&) {
        return 0;  // a clean refusal is a correct outcome
    }
    if (first.pixels.size() != first.stride * static_cast<std::size_t>(first.empty() ? 0 : first.height))
        torvanel::fuzz::fail("pixel buffer does not match stride x height");

    const auto written = torvanel::encodeBmp(first);
    torvanel::Bitmap second;
    try {
        second = torvanel::decodeBmp(written);
    } catch (const torvanel::EditorError& e) {
        std::fprintf(stderr, "our own file is refused: %s\n", e.what());
        std::abort();
    }
    if (!torvanel::fuzz::sameContent(first, second))
        torvanel::fuzz::fail("round trip: content changed on write and read");
    if (torvanel::encodeBmp(second) != written)
        torvanel::fuzz::fail("round trip: second write differs from the first");
    return 0;
}
