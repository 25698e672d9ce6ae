/*
 * Turns a piece's name into its palette picture. The catalogued kind picks the source: a bitmap
 * file of its own, or the built-in picture, either unchanged, with a see-through key, or with blue
 * made white. LoadThumbnail asks ThumbnailKindOf first, so unknown and unlisted pieces fail with
 * the same error.
 */
#include "Thumbnails.h"

#include "ArtworkCatalogue.h"
#include "EditorError.h"
#include "Pieces.h"

#include <string>
#include <utility>

namespace torvanel {

namespace {

using enum artwork::ThumbnailKind;

void turnKeyBlueWhite(Picture& picture)
{
    // Edits a copy, since content() is read-only and may be shared with other Pictures.
    Bitmap b = picture.content();
    // The pieces are indexed pictures: repainting the key's table entries
    // turns every key pixel white at once.
    for (Rgb& entry : b.colourTable)
        if (entry == kKeyBlue)
            entry = kWhite;
    picture.setContent(std::move(b));
}

}  // namespace

std::optional<ThumbnailKind> ThumbnailKindOf(std::string_view artworkName)
{
    const artwork::Piece* piece = artwork::findPiece(artworkName);
    if (!piece || !piece->thumbnail)
        return std::nullopt;
    return piece->thumbnail->kind;
}

Picture LoadThumbnail(std::string_view artworkName)
{
    const auto kind = ThumbnailKindOf(artworkName);
    if (!kind)
        throw EditorError::resourceNotFound(artworkName);
    Picture thumbnail;
    switch (*kind) {
    case OwnDrawing: {
        const auto file = artwork::file("thumbnails/" + std::string(artworkName) + ".bmp");
        if (!file)
            throw EditorError::resourceNotFound(artworkName);
        thumbnail.LoadFromBytes(*file);
        break;
    }
    case Artwork: thumbnail.LoadFromResourceName(artworkName); break;
    case ArtworkKeyTransparent:
        thumbnail.LoadFromResourceName(artworkName);
        thumbnail.Transparent = true;
        // The key is then the bottom-left pixel's colour, whatever TransparentColor holds, so that
        // pixel must be background.
        thumbnail.TransparentMode = TransparencyKind::tmAuto;
        break;
    case ArtworkBlueAsWhite:
        thumbnail.LoadFromResourceName(artworkName);
        turnKeyBlueWhite(thumbnail);
        break;
    }
    return thumbnail;
}

}  // namespace torvanel
