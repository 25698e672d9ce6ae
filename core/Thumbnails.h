#pragma once

#include "Picture.h"

#include <optional>
#include <string_view>

namespace torvanel {

// How a palette entry shows the piece it stands for.
enum class ThumbnailKind {
    Artwork,                // the piece's own picture, pixel for pixel
    ArtworkKeyTransparent,  // the same, its key blue (bottom-left pixel) left out when drawn
    ArtworkBlueAsWhite,     // the piece's picture with every key-blue pixel white
    OwnDrawing,             // a shaded grey drawing of its own
};

// The kind of thumbnail the palette shows for a piece; nothing for a piece
// the palette does not list.
std::optional<ThumbnailKind> ThumbnailKindOf(std::string_view artworkName);

// The palette's thumbnail of a piece. The derived kinds are made from the
// piece's picture each time, so they can never drift from what is stamped.
// Throws "Ressource %s nicht gefunden" for a piece without a thumbnail.
Picture LoadThumbnail(std::string_view artworkName);

}  // namespace torvanel
