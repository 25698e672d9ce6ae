#pragma once

#include "Picture.h"
#include "Piece.h"

#include <optional>
#include <string_view>

namespace torvanel {

// How a palette entry shows the piece it stands for; the catalogue says it
// for each piece.
using ThumbnailKind = artwork::ThumbnailKind;

// The kind of thumbnail the palette shows for a piece; nothing for a piece
// the palette does not list.
std::optional<ThumbnailKind> ThumbnailKindOf(std::string_view artworkName);

// The palette's thumbnail of a piece. The derived kinds are made from the
// piece's picture each time, so they can never drift from what is stamped.
// Throws "Ressource %s nicht gefunden" for a piece without a thumbnail.
Picture LoadThumbnail(std::string_view artworkName);

}  // namespace torvanel
