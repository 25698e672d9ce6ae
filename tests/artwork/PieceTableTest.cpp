// The compiled table of artwork/catalogue.txt against the pictures built in
// beside it: a row changed without drawing its picture again, or a picture
// without a row, fails here.
#include "ArtworkCatalogue.h"
#include "Pieces.h"

#include "Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace torvanel {
namespace {

// A path that is not built in gives an empty picture instead of an error, so it is the size checks
// of the callers that fail, under the traced piece name.
Picture loadFile(const std::string& path)
{
    Picture p;
    const auto bytes = artwork::file(path);
    if (bytes)
        p.LoadFromBytes(*bytes);
    return p;
}

TEST(PieceTable, NamesTheBuiltInPictures)
{
    std::vector<std::string> names;
    for (const artwork::Piece& piece : artwork::kPieces)
        names.emplace_back(piece.name);
    // The rows of the table may stand in any order, but the comparison goes by position. A name
    // listed twice fails too.
    std::ranges::sort(names);
    EXPECT_EQ(names, artwork::pictureNames());
}

TEST(PieceTable, SizesAndKeyBlueAreThoseOfThePictures)
{
    for (const artwork::Piece& piece : artwork::kPieces) {
        SCOPED_TRACE(std::string(piece.name));
        const Picture picture = loadFile("pictures/" + std::string(piece.name) + ".bmp");
        EXPECT_EQ(picture.Width(), piece.width);
        EXPECT_EQ(picture.Height(), piece.height);
        bool hasKey = false;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                hasKey |= picture.Pixels(x, y) == kKeyBlue;
        // KeyBlue::None demands that no pixel has the key colour; any other value demands at least
        // one.
        EXPECT_EQ(hasKey, piece.key != artwork::KeyBlue::None);
        // Rows count from the top, so `piece.height - 1` is the bottom one, where automatic
        // transparency looks for its colour.
        if (piece.key == artwork::KeyBlue::BottomLeft) {
            EXPECT_EQ(picture.Pixels(0, piece.height - 1), kKeyBlue);
        }
    }
}

TEST(PieceTable, ThumbnailsHaveTheirSizes)
{
    for (const artwork::Piece& piece : artwork::kPieces) {
        if (!piece.thumbnail)
            continue;
        SCOPED_TRACE(std::string(piece.name));
        const bool drawn = piece.thumbnail->kind == artwork::ThumbnailKind::OwnDrawing;
        // Only an own drawing has a file under thumbnails/. The other kinds are made from the
        // piece's picture, so the size in their row must be that of the picture itself.
        const Picture thumbnail = loadFile((drawn ? "thumbnails/" : "pictures/") + std::string(piece.name) + ".bmp");
        EXPECT_EQ(thumbnail.Width(), piece.thumbnail->width);
        EXPECT_EQ(thumbnail.Height(), piece.thumbnail->height);
    }
}

}  // namespace
}  // namespace torvanel
