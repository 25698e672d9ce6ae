#include "Thumbnails.h"

#include "ArtworkCatalogue.h"
#include "EditorError.h"

#include <array>
#include <string>
#include <utility>

namespace torvanel {

namespace {

using enum ThumbnailKind;

constexpr std::array kThumbnails = std::to_array<std::pair<std::string_view, ThumbnailKind>>({
    {"Z2", Artwork},
    {"Z3", Artwork},
    {"Z4", Artwork},
    {"Z5", Artwork},
    {"Z6", Artwork},
    {"Z7", Artwork},
    {"Z8", Artwork},
    {"Z9", Artwork},
    {"Z10", Artwork},
    {"Z11", Artwork},
    {"PL", Artwork},
    {"PO", Artwork},
    {"PR", Artwork},
    {"PU", Artwork},
    {"ENTERL", ArtworkKeyTransparent},
    {"ENTERR", ArtworkKeyTransparent},
    {"ENTERO", ArtworkKeyTransparent},
    {"ENTERU", ArtworkKeyTransparent},
    {"EXITL", ArtworkKeyTransparent},
    {"EXITR", ArtworkKeyTransparent},
    {"EXITO", ArtworkKeyTransparent},
    {"EXITU", ArtworkKeyTransparent},
    {"ALTAR1", ArtworkBlueAsWhite},
    {"ALCHEMIE1", ArtworkBlueAsWhite},
    {"FOLTERBANK1", ArtworkBlueAsWhite},
    {"TISCH1", ArtworkBlueAsWhite},
    {"REGAL1", ArtworkBlueAsWhite},
    {"SCHRANK1", ArtworkBlueAsWhite},
    {"KAMIN1", ArtworkBlueAsWhite},
    {"WAFFEN1", ArtworkBlueAsWhite},
    {"SARG1", ArtworkBlueAsWhite},
    {"THRON1", ArtworkBlueAsWhite},
    {"TRUHE1", ArtworkBlueAsWhite},
    {"KLAPPEL", ArtworkBlueAsWhite},
    {"KLAPPEO", ArtworkBlueAsWhite},
    {"KLAPPER", ArtworkBlueAsWhite},
    {"KLAPPEU", ArtworkBlueAsWhite},
    {"SCHMIEDE1", ArtworkBlueAsWhite},
    {"SCHMIEDE2", ArtworkBlueAsWhite},
    {"RIP1", ArtworkBlueAsWhite},
    {"RIP2", ArtworkBlueAsWhite},
    {"RIP3", ArtworkBlueAsWhite},
    {"RIP4", ArtworkBlueAsWhite},
    {"DOORO1", ArtworkBlueAsWhite},
    {"DOORO2", ArtworkBlueAsWhite},
    {"TUER1", OwnDrawing},
    {"TUER2", OwnDrawing},
    {"STEIN1", OwnDrawing},
    {"STEIN2", OwnDrawing},
    {"GTL", OwnDrawing},
    {"GTO", OwnDrawing},
    {"GTR", OwnDrawing},
    {"GTU", OwnDrawing},
    {"STAIR1", OwnDrawing},
    {"STAIR2", OwnDrawing},
    {"STAIR3", OwnDrawing},
    {"STAIR4", OwnDrawing},
    {"BLOCK", OwnDrawing},
    {"BLOCK21", OwnDrawing},
    {"BLOCK22", OwnDrawing},
    {"FALLGRUBE", OwnDrawing},
    {"SPEER", OwnDrawing},
    {"SCHLAGFALLE", OwnDrawing},
    {"PFEIL", OwnDrawing},
    {"AB", OwnDrawing},
    {"BB", OwnDrawing},
    {"CB", OwnDrawing},
    {"DB", OwnDrawing},
    {"XB", OwnDrawing},
    {"BRUNST", OwnDrawing},
    {"LUFT", OwnDrawing},
    {"TA", OwnDrawing},
    {"TB", OwnDrawing},
    {"FALLBH", OwnDrawing},
    {"FALLBV", OwnDrawing},
    {"FALLBH2", OwnDrawing},
    {"FALLBV2", OwnDrawing},
    {"GRUFT", OwnDrawing},
    {"CHAOS", OwnDrawing},
    {"OUTLAND", OwnDrawing},
    {"SCHLUCHT", OwnDrawing},
    {"DEKO1", OwnDrawing},
    {"TEPPICH", OwnDrawing},
    {"DEKO2", OwnDrawing},
    {"OGRE", OwnDrawing},
    {"OFF", OwnDrawing},
    {"OB", OwnDrawing},
    {"HE", OwnDrawing},
});

void turnKeyBlueWhite(Picture& picture)
{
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
    for (const auto& [name, kind] : kThumbnails)
        if (name == artworkName)
            return kind;
    return std::nullopt;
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
