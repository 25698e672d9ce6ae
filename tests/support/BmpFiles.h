#pragma once

// Builds bitmap files byte by byte for the codec tests, independently of the
// codec under test, so that a test states exactly what lies in the file.

#include "Rgb.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace torvanel::testing {

struct BmpFile {
    std::uint32_t headerSize = 40;  // 12 for the core form
    std::int32_t width = 1;
    std::int32_t height = 1;  // negative: top row first
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t compression = 0;
    std::optional<std::uint32_t> imageSize{};  // default: stride x |height|
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::optional<std::uint32_t> coloursUsed{};  // default: the table's size
    std::uint32_t importantColours = 0;
    std::vector<Rgb> table{};
    std::optional<std::array<std::uint32_t, 3>> masks{};  // written after a 40-byte header, inside a longer one
    std::vector<std::uint8_t> pixels{};                   // as stored in the file, rows padded

    std::size_t stride() const { return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4); }
    std::vector<std::uint8_t> bytes() const;
};

inline void put(std::vector<std::uint8_t>& out, std::uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline std::vector<std::uint8_t> BmpFile::bytes() const
{
    std::vector<std::uint8_t> header;
    const bool core = headerSize == 12;
    const std::size_t entry = core ? 3 : 4;
    const bool masksAfter = masks && headerSize == 40;
    const std::size_t offset = 14 + headerSize + (masksAfter ? 12 : 0) + entry * table.size();
    header.push_back('B');
    header.push_back('M');
    put(header, offset + pixels.size(), 4);
    put(header, 0, 4);
    put(header, offset, 4);
    put(header, headerSize, 4);
    if (core) {
        put(header, static_cast<std::uint32_t>(width), 2);
        put(header, static_cast<std::uint32_t>(height), 2);
        put(header, planes, 2);
        put(header, bitsPerPixel, 2);
    } else {
        put(header, static_cast<std::uint32_t>(width), 4);
        put(header, static_cast<std::uint32_t>(height), 4);
        put(header, planes, 2);
        put(header, bitsPerPixel, 2);
        put(header, compression, 4);
        put(header,
            imageSize.value_or(static_cast<std::uint32_t>(
                stride() * static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(height))))),
            4);
        put(header, static_cast<std::uint32_t>(xPixelsPerMetre), 4);
        put(header, static_cast<std::uint32_t>(yPixelsPerMetre), 4);
        put(header, coloursUsed.value_or(static_cast<std::uint32_t>(table.size())), 4);
        put(header, importantColours, 4);
        std::size_t written = 40;
        if (masks && headerSize >= 52) {
            for (auto m : *masks)
                put(header, m, 4);
            written += 12;
        }
        for (; written < headerSize; ++written)
            header.push_back(0);
        if (masksAfter)
            for (auto m : *masks)
                put(header, m, 4);
    }
    for (const Rgb& c : table) {
        header.push_back(c.b);
        header.push_back(c.g);
        header.push_back(c.r);
        if (!core)
            header.push_back(0);
    }
    header.insert(header.end(), pixels.begin(), pixels.end());
    return header;
}

inline std::vector<Rgb> greyTable(int entries = 256)
{
    std::vector<Rgb> t;
    for (int i = 0; i < entries; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 255 / (entries - 1));
        t.push_back({v, v, v});
    }
    return t;
}

inline std::vector<Rgb> vga16Table()
{
    return {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
            {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
            {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
}

}  // namespace torvanel::testing
