#pragma once

#include "PicturePlace.h"

#include <algorithm>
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

// A kind whose picture shows the thumbnail of its view 1, at its own size or
// stretched into `box`; its hint is its name.
consteval FurnitureKindEntry furnitureKind(std::string_view stem, std::string_view objectName, int x, int y,
                                           std::string_view hint, Box box = {})
{
    const auto first = std::ranges::find_if(artwork::kPieces, [&](const artwork::Piece& piece) {
        return piece.name.size() == stem.size() + 1 && piece.name.starts_with(stem) && piece.name.ends_with('1');
    });
    if (first == artwork::kPieces.end())
        throw "a furniture kind without its view 1 in artwork/catalogue.txt";
    return {placeShowing(*first, objectName, x, y, hint, hint, box), stem};
}

inline constexpr auto kFurnitureKinds = std::to_array<FurnitureKindEntry>({
    furnitureKind("ALTAR", "Image1", 24, 16, "Altar", {80, 50}),
    furnitureKind("ALCHEMIE", "Image3", 136, 16, "Alchemisten-Tisch", {80, 50}),
    furnitureKind("FOLTERBANK", "Image2", 24, 72, "Folterbank", {80, 50}),
    furnitureKind("TISCH", "Image4", 136, 72, "Tisch", {80, 50}),
    furnitureKind("REGAL", "Image5", 24, 192, "Bücherregal", {80, 25}),
    furnitureKind("SCHRANK", "Image6", 136, 192, "Geschirrschrank", {80, 25}),
    furnitureKind("KAMIN", "Image7", 24, 232, "Kamin", {80, 25}),
    furnitureKind("WAFFEN", "Image8", 136, 232, "Waffenschrank", {80, 25}),
    furnitureKind("SARG", "Image11", 24, 128, "Sarkophag", {80, 50}),
    furnitureKind("TRUHE", "Image14", 184, 136, "Truhe"),
    furnitureKind("THRON", "Image13", 136, 136, "Thron"),
});

inline constexpr int kFurnitureViews = 4;

// The artwork of a kind in a view (1 to 4): the stem and the view digit.
inline std::string furnitureArtwork(std::size_t kind, int view)
{
    return std::string(kFurnitureKinds.at(kind).stem) + static_cast<char>('0' + view);
}

}  // namespace torvanel
