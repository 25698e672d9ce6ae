#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <span>

namespace torvanel {

// The compressed pixel data of a run-length bitmap, handed out piece by
// piece, so that a run may cross from one piece into the next and data read
// from a stream need not be held whole.
class RunLengthData {
public:
    virtual ~RunLengthData() = default;
    // The next piece; empty where the data end.
    virtual std::span<const std::uint8_t> next() = 0;
};

// Decodes 8-bit (one index a pixel) or 4-bit (two a byte, high nibble first)
// run-length data into a bottom-up picture of that depth whose pixels are all
// zero: runs, absolute runs padded to 16 bits, end of line, end of picture
// and delta escapes. Nothing is written outside the picture: a run past a
// row's end is cut there, a delta or line end past the top ends the picture.
// Pixels the data never reach stay zero; data that end early leave what was
// decoded; data after the end of the picture are not read.
void decodeRunLength(RunLengthData& data, Bitmap& picture);

}  // namespace torvanel
