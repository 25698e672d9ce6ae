#pragma once

#include "PicturePlace.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace torvanel {

// A piece of furniture of the rotation selector: its picture in "Auswahl"
// and the stem of its four views. The index is the FurnitureKind.
struct FurnitureKindEntry {
    PicturePlace place;
    std::string_view stem;
};

inline constexpr auto kFurnitureKinds = std::to_array<FurnitureKindEntry>({
    {{"Image1", 24, 16, 80, 50, true, "Altar"}, "ALTAR"},
    {{"Image3", 136, 16, 80, 50, true, "Alchemisten-Tisch"}, "ALCHEMIE"},
    {{"Image2", 24, 72, 80, 50, true, "Folterbank"}, "FOLTERBANK"},
    {{"Image4", 136, 72, 80, 50, true, "Tisch"}, "TISCH"},
    {{"Image5", 24, 192, 80, 25, true, "Bücherregal"}, "REGAL"},
    {{"Image6", 136, 192, 80, 25, true, "Geschirrschrank"}, "SCHRANK"},
    {{"Image7", 24, 232, 80, 25, true, "Kamin"}, "KAMIN"},
    {{"Image8", 136, 232, 80, 25, true, "Waffenschrank"}, "WAFFEN"},
    {{"Image11", 24, 128, 80, 50, true, "Sarkophag"}, "SARG"},
    {{"Image14", 184, 136, 30, 30, false, "Truhe"}, "TRUHE"},
    {{"Image13", 136, 136, 30, 30, false, "Thron"}, "THRON"},
});

inline constexpr int kFurnitureViews = 4;

// The artwork of a kind in a view (1 to 4): the stem and the view digit.
inline std::string furnitureArtwork(std::size_t kind, int view)
{
    return std::string(kFurnitureKinds.at(kind).stem) + static_cast<char>('0' + view);
}

}  // namespace torvanel
