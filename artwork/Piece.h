#pragma once

#include <optional>
#include <string_view>

namespace torvanel::artwork {

// Whether a picture has key-blue pixels, and whether its bottom-left pixel
// is one: the palette and the rotation preview take their see-through colour
// from that pixel.
enum class KeyBlue { None, Some, BottomLeft };

// How the palette shows a piece.
enum class ThumbnailKind {
    Artwork,                // the piece's own picture, pixel for pixel
    ArtworkKeyTransparent,  // the same, its key blue (bottom-left pixel) left out when drawn
    ArtworkBlueAsWhite,     // the piece's picture with every key-blue pixel white
    OwnDrawing,             // a shaded grey drawing of its own
};

struct Thumbnail {
    ThumbnailKind kind;
    int width = 0;
    int height = 0;
};

// A built-in piece picture: one row of artwork/catalogue.txt.
struct Piece {
    std::string_view name;
    int width = 0;
    int height = 0;
    KeyBlue key = KeyBlue::None;
    std::string_view turnedFrom;         // "" for a drawing of its own
    int quarterTurns = 0;                // clockwise, from turnedFrom
    std::optional<Thumbnail> thumbnail;  // none for a piece the palette does not show
};

}  // namespace torvanel::artwork
