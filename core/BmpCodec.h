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

// Most entries of the colour list that a picture of more than 8 bits keeps
// from its file: the list only suggests a palette for displays of 256
// colours, and entries beyond that are passed over unread.
inline constexpr std::size_t kMaxColourList = 256;

// Decodes a Windows bitmap file. Zero bytes give an empty picture; anything
// unreadable throws EditorError ("Stream-Read-Fehler" or "Bitmap ist ungültig").
Bitmap decodeBmp(std::span<const std::uint8_t> file);

// The same, reading from a stream only as far as the headers ask (the headers,
// the colour table, at most the picture's pixels), never the rest of it. What
// the picture cannot use, the rest of a long header or colour table, is
// passed over by seeking where the stream can, by reading and dropping where
// it cannot.
Bitmap readBmp(std::istream& file);

// The picture's width and height as the file's headers give them, without
// reading its pixels: what a window lays out before it shows the picture.
// {0, 0} where the headers are not those of a bitmap; a file that gives a
// size here may still fail to decode.
struct BmpSize {
    int width = 0;
    int height = 0;
};
BmpSize bmpSize(std::span<const std::uint8_t> file);

// Encodes a picture as a Windows bitmap file; an empty picture gives zero bytes.
std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap);

}  // namespace torvanel
