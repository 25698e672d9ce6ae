#include "BorderRing.h"

#include "BoardGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace torvanel {

namespace {

constexpr std::int64_t kBand = BoardGeometry::kBorder;

// On one of the four lines of the outline through (left, top) and (right,
// bottom), which run between their two limits in whichever order they come.
bool onOutline(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top, std::int64_t right,
               std::int64_t bottom)
{
    const bool alongRow = std::min(left, right) <= x && x <= std::max(left, right);
    const bool alongColumn = std::min(top, bottom) <= y && y <= std::max(top, bottom);
    return ((y == top || y == bottom) && alongRow) || ((x == left || x == right) && alongColumn);
}

// The colour the border leaves at (x, y): the outlines drawn last win over
// the bands; null where neither lies.
const Rgb* colourAt(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    if (onOutline(x, y, kBand - 1, kBand - 1, w - kBand, h - kBand)
        || onOutline(x, y, kBand, kBand, w - kBand - 1, h - kBand - 1))
        return &kBlack;
    if (x < kBand || x >= w - kBand || y < kBand || y >= h - kBand)
        return &kSilver;
    return nullptr;
}

// Along a side of `length` pixels, where a band or a line of the outlines
// may begin or end: between two neighbours of this list every pixel of a
// row (or column) ends alike. Returns how many there are.
std::size_t edges(std::int64_t length, std::array<std::int64_t, 8>& at)
{
    at = {0, kBand - 1, kBand, kBand + 1, length - kBand - 1, length - kBand, length - kBand + 1, length};
    for (std::int64_t& e : at)
        e = std::clamp<std::int64_t>(e, 0, length);
    std::sort(at.begin(), at.end());
    return static_cast<std::size_t>(std::unique(at.begin(), at.end()) - at.begin());
}

}  // namespace

std::vector<ColouredArea> borderRing(int width, int height)
{
    std::array<std::int64_t, 8> xs{}, ys{};
    const std::size_t across = edges(width, xs), down = edges(height, ys);
    std::vector<ColouredArea> areas;
    areas.reserve(xs.size() * ys.size());
    for (std::size_t j = 0; j + 1 < down; ++j) {
        const std::size_t first = areas.size();
        for (std::size_t i = 0; i + 1 < across; ++i) {
            const Rgb* colour = colourAt(xs[i], ys[j], width, height);
            if (!colour)
                continue;
            if (areas.size() > first && areas.back().area.right == xs[i] && areas.back().colour == *colour)
                areas.back().area.right = xs[i + 1];
            else
                areas.push_back({{xs[i], ys[j], xs[i + 1], ys[j + 1]}, *colour});
        }
    }
    return areas;
}

}  // namespace torvanel
