/*
 * Draws a run of 4-bit pixels onto 8-bit ones through two 16-entry tables. The entry point picks
 * the SSSE3 or the plain loop at run time, and both give the same bytes. The SSSE3 loop leaves an
 * odd first pixel and the last few to the plain one.
 */
#include "NibbleBlend.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TORVANEL_HAVE_SSSE3_PATH 1
#endif

namespace torvanel {

namespace {

void blendScalar(const std::uint8_t* source, std::size_t first, std::size_t count, std::uint8_t* target,
                 const NibbleMapping& m)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t px = first + i;
        // The even pixel is the high nibble: pixel 4 is byte 2 shifted by 4, pixel 5 the same byte
        // unshifted.
        const unsigned index = (source[px >> 1] >> ((px & 1) ? 0 : 4)) & 0xF;
        target[i] = static_cast<std::uint8_t>((target[i] & m.kept[index]) | m.value[index]);
    }
}

#ifdef TORVANEL_HAVE_SSSE3_PATH
// The attribute allows SSSE3 instructions in this function alone, so it may be called only after
// the processor check.
__attribute__((target("ssse3"))) void blendSsse3(const std::uint8_t* source, std::size_t first, std::size_t count,
                                                 std::uint8_t* target, const NibbleMapping& m)
{
    std::size_t done = 0;
    // With first = 3 and count = 40, one pixel is drawn here, 32 in the vector loop and 7 at the
    // end.
    if (first & 1) {  // start on a whole byte
        blendScalar(source, first, 1, target, m);
        done = 1;
    }
    const __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m.kept.data()));
    const __m128i value = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m.value.data()));
    const __m128i low = _mm_set1_epi8(0x0F);
    for (; done + 16 <= count; done += 16) {
        // Eight source bytes hold sixteen pixels, the high nibble first.
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + ((first + done) >> 1)));
        // The shift works on 16-bit lanes, so bits of the neighbouring byte slide in; the mask
        // removes them.
        const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), low);
        // Interleaving restores pixel order: bytes 0x12 0x34 become 1, 2, 3, 4.
        const __m128i indices = _mm_unpacklo_epi8(high, _mm_and_si128(bytes, low));
        auto* out = reinterpret_cast<__m128i*>(target + done);
        const __m128i old = _mm_loadu_si128(out);
        // Each shuffle looks up sixteen table entries at once. The indices stay below 16, so their
        // top bit, which would make the shuffle give zero, is clear.
        _mm_storeu_si128(
            out, _mm_or_si128(_mm_and_si128(old, _mm_shuffle_epi8(kept, indices)), _mm_shuffle_epi8(value, indices)));
    }
    blendScalar(source, first + done, count - done, target + done, m);
}
#endif

}  // namespace

void blendNibbleRow(const std::uint8_t* source, std::size_t first, std::size_t count, std::uint8_t* target,
                    const NibbleMapping& mapping)
{
#ifdef TORVANEL_HAVE_SSSE3_PATH
    // Static, so the processor is asked once and not for each row.
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) {
        blendSsse3(source, first, count, target, mapping);
        return;
    }
#endif
    blendScalar(source, first, count, target, mapping);
}

}  // namespace torvanel
