#pragma once

#include "Piece.h"
#include "PieceTable.h"  // kPieces, written from artwork/catalogue.txt

#include <algorithm>

namespace torvanel::artwork {

// The piece of that name; nothing for a name the catalogue does not hold.
constexpr const Piece* findPiece(std::string_view name)
{
    const auto it = std::ranges::find(kPieces, name, &Piece::name);
    return it == kPieces.end() ? nullptr : &*it;
}

// The piece of that name, for tables the build fills in: a name the
// catalogue does not hold stops the build.
consteval const Piece& pieceNamed(std::string_view name)
{
    const auto it = std::ranges::find(kPieces, name, &Piece::name);
    if (it == kPieces.end())
        throw "a name that artwork/catalogue.txt does not hold";
    return *it;
}

// A slip in the table shows up at build time: a name twice, or a turned
// view of a picture that is not a drawing of its own.
static_assert(std::ranges::all_of(kPieces, [](const Piece& piece) {
    return std::ranges::count(kPieces, piece.name, &Piece::name) == 1;
}));
static_assert(std::ranges::all_of(kPieces, [](const Piece& piece) {
    if (piece.turnedFrom.empty())
        return piece.quarterTurns == 0;
    return piece.quarterTurns >= 1 && piece.quarterTurns <= 3 && std::ranges::any_of(kPieces, [&](const Piece& source) {
               return source.name == piece.turnedFrom && source.turnedFrom.empty();
           });
}));

}  // namespace torvanel::artwork
