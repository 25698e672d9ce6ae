#pragma once

// The square tiles as the board's description gives them, written out
// independently of the artwork files so that the tests can hold both the
// tiles and the blank board against it.

#include <cstdint>
#include <map>
#include <string>

namespace torvanel::testing {

// The tiles' edges as the board's description gives them, independent of the
// artwork files: top, bottom, left, right ('k' black, 's' silver) and the
// further black corners (tl, tr, bl, br).
struct TileEdges {
    const char* edges;
    const char* corners;
};
inline const std::map<char, TileEdges> kTiles = {
    {'A', {"sks s", ""}},      {'B', {"kss s", ""}},   {'C', {"ssk s", ""}},   {'D', {"sss k", ""}},
    {'E', {"kss k", ""}},      {'F', {"ksk s", ""}},   {'G', {"sks k", ""}},   {'H', {"skk s", ""}},
    {'I', {"ssk k", ""}},      {'J', {"kks s", ""}},   {'K', {"ksk s", "br"}}, {'L', {"kss k", "bl"}},
    {'M', {"skk s", "tr"}},    {'N', {"sks k", "tl"}}, {'O', {"sss s", "tr"}}, {'P', {"sss s", "br"}},
    {'Q', {"sss s", "bl"}},    {'R', {"sss s", "tl"}}, {'S', {"sss s", ""}},   {'T', {"sss k", "tl bl"}},
    {'U', {"ssk s", "tr br"}}, {'V', {"kss s", "bl"}}, {'W', {"kss s", "br"}}, {'X', {"sks s", "tl"}},
    {'Y', {"sks s", "tr"}},
};

inline std::uint8_t tilePixel(char letter, int x, int y)
{
    const TileEdges& t = kTiles.at(letter);
    const bool top = t.edges[0] == 'k', bottom = t.edges[1] == 'k', left = t.edges[2] == 'k', right = t.edges[4] == 'k';
    const std::string corners = t.corners;
    auto corner
        = [&](bool a, bool b, const char* name) { return a || b || corners.find(name) != std::string::npos ? 0 : 192; };
    if (x == 0 && y == 0)
        return static_cast<std::uint8_t>(corner(top, left, "tl"));
    if (x == 31 && y == 0)
        return static_cast<std::uint8_t>(corner(top, right, "tr"));
    if (x == 0 && y == 31)
        return static_cast<std::uint8_t>(corner(bottom, left, "bl"));
    if (x == 31 && y == 31)
        return static_cast<std::uint8_t>(corner(bottom, right, "br"));
    if (y == 0)
        return top ? 0 : 192;
    if (y == 31)
        return bottom ? 0 : 192;
    if (x == 0)
        return left ? 0 : 192;
    if (x == 31)
        return right ? 0 : 192;
    return 255;
}

}  // namespace torvanel::testing
