#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <vector>

namespace torvanel {

// Largest pixel buffer a file may ask for; anything beyond is refused as an
// invalid bitmap rather than exhausting memory.
inline constexpr std::uint64_t kMaxPixelBytes = 512ull << 20;

// Decodes a Windows bitmap file. Zero bytes give an empty picture; anything
// unreadable throws EditorError ("Stream-Read-Fehler" or "Bitmap ist ungültig").
Bitmap decodeBmp(std::span<const std::uint8_t> file);

// The same, reading from a stream only what the headers ask for (the headers,
// the colour table, at most the picture's pixels), never the rest of it.
Bitmap readBmp(std::istream& file);

// Encodes a picture as a Windows bitmap file; an empty picture gives zero bytes.
std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap);

}  // namespace torvanel
