/*
 * Checks the pictures that the windows show: palette thumbnails, tool bar glyphs with their masks,
 * the icon and the logo. Thumbnails are loaded by piece name and, depending on how they are made,
 * compared with the piece pixel by pixel, checked for size and greys, or compared by their rough
 * layout of light and dark. Glyphs and logo are decoded from built-in files by path, while the
 * icon is read byte by byte.
 */
#include "ArtworkCatalogue.h"
#include "Thumbnails.h"

#include "EditorError.h"
#include "Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace torvanel {
namespace {

// Throws for a path that is not built in, so that the test stops with the path in its message and
// does not go on with an empty picture.
Picture loadFile(const std::string& path)
{
    const auto bytes = artwork::file(path);
    if (!bytes)
        throw std::runtime_error(path + " is not built in");
    Picture p;
    p.LoadFromBytes(*bytes);
    return p;
}

Picture loadPiece(std::string_view name)
{
    Picture p;
    p.LoadFromResourceName(name);
    return p;
}

bool anyPixel(const Picture& p, Rgb colour)
{
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.Pixels(x, y) == colour)
                return true;
    return false;
}

TEST(PaletteThumbnails, DerivedOnesShowTheStampedPicture)
{
    const struct {
        const char* name;
        ThumbnailKind kind;
    } cases[] = {
        {"Z2", ThumbnailKind::Artwork},
        {"Z11", ThumbnailKind::Artwork},
        {"PL", ThumbnailKind::Artwork},
        {"PU", ThumbnailKind::Artwork},
        {"ENTERL", ThumbnailKind::ArtworkKeyTransparent},
        {"EXITU", ThumbnailKind::ArtworkKeyTransparent},
        {"ALTAR1", ThumbnailKind::ArtworkBlueAsWhite},
        {"TRUHE1", ThumbnailKind::ArtworkBlueAsWhite},
        {"KLAPPEU", ThumbnailKind::ArtworkBlueAsWhite},
        {"SCHMIEDE2", ThumbnailKind::ArtworkBlueAsWhite},
        {"RIP4", ThumbnailKind::ArtworkBlueAsWhite},
        {"DOORO2", ThumbnailKind::ArtworkBlueAsWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ThumbnailKindOf(c.name), c.kind);
        const Picture thumbnail = LoadThumbnail(c.name), piece = loadPiece(c.name);
        ASSERT_EQ(thumbnail.Width(), piece.Width());
        ASSERT_EQ(thumbnail.Height(), piece.Height());
        for (int y = 0; y < piece.Height(); ++y)
            for (int x = 0; x < piece.Width(); ++x) {
                const Rgb stamped = *piece.Pixels(x, y);
                // Only ArtworkBlueAsWhite changes pixels, and only those in the key colour. The
                // other two kinds must be exact copies; ArtworkKeyTransparent keeps its blue and
                // leaves the hiding to the transparency settings checked below.
                const bool whitened = c.kind == ThumbnailKind::ArtworkBlueAsWhite && stamped == kKeyBlue;
                ASSERT_EQ(thumbnail.Pixels(x, y), whitened ? kWhite : stamped) << x << ", " << y;
            }
        const bool seeThrough = c.kind == ThumbnailKind::ArtworkKeyTransparent;
        EXPECT_EQ(thumbnail.Transparent, seeThrough);
        // tmAuto takes the see-through colour from the bottom-left pixel. With another colour
        // there, the blue would stay visible in the palette.
        if (seeThrough) {
            EXPECT_EQ(thumbnail.TransparentMode, TransparencyKind::tmAuto);
            EXPECT_EQ(thumbnail.Pixels(0, thumbnail.Height() - 1), kKeyBlue);
        }
    }
}

TEST(PaletteThumbnails, OwnDrawingsAreGreyShadedAtTheirSizes)
{
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"TUER1", 18, 38},   {"TUER2", 38, 18},       {"STEIN1", 18, 30},    {"STEIN2", 30, 18},
        {"GTL", 30, 30},     {"GTO", 30, 30},         {"GTR", 30, 30},       {"GTU", 30, 30},
        {"STAIR1", 62, 62},  {"STAIR2", 62, 62},      {"STAIR3", 62, 62},    {"STAIR4", 62, 62},
        {"BLOCK", 30, 30},   {"BLOCK21", 62, 30},     {"BLOCK22", 30, 62},   {"FALLGRUBE", 30, 30},
        {"SPEER", 30, 30},   {"SCHLAGFALLE", 30, 30}, {"PFEIL", 30, 30},     {"AB", 30, 30},
        {"BB", 30, 30},      {"CB", 30, 30},          {"DB", 30, 30},        {"XB", 30, 30},
        {"BRUNST", 30, 30},  {"LUFT", 30, 30},        {"TA", 30, 30},        {"TB", 30, 30},
        {"FALLBH", 30, 30},  {"FALLBV", 30, 30},      {"FALLBH2", 30, 30},   {"FALLBV2", 30, 30},
        {"GRUFT", 30, 30},   {"CHAOS", 254, 222},     {"OUTLAND", 254, 222}, {"SCHLUCHT", 126, 158},
        {"DEKO1", 126, 158}, {"TEPPICH", 126, 126},   {"DEKO2", 126, 126},   {"OGRE", 30, 30},
        {"OFF", 30, 30},     {"OB", 30, 30},          {"HE", 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ThumbnailKindOf(c.name), ThumbnailKind::OwnDrawing);
        const Picture thumbnail = LoadThumbnail(c.name);
        EXPECT_EQ(thumbnail.Width(), c.width);
        EXPECT_EQ(thumbnail.Height(), c.height);
        const Bitmap& b = thumbnail.content();
        EXPECT_EQ(b.bitsPerPixel, 4);
        EXPECT_LE(b.colourTable.size(), 16u);
        // Looks at the table rather than the pixels, so a colour that no pixel uses fails as well.
        for (const Rgb& entry : b.colourTable)
            EXPECT_TRUE(entry.r == entry.g && entry.g == entry.b) << "a colour that is no grey";
        EXPECT_FALSE(anyPixel(thumbnail, kKeyBlue));
    }
    // For a name without a thumbnail, asking for the kind gives an empty result, while loading
    // throws.
    EXPECT_FALSE(ThumbnailKindOf("GOBLIN"));
    EXPECT_THROW(LoadThumbnail("GOBLIN"), EditorError);
}

// The mean brightness of each block of a grid laid over the rows top to
// top + height of a picture, row by row.
std::vector<double> blockBrightness(const Picture& p, int top, int height, int columns, int rows)
{
    std::vector<double> blocks;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            // Edges are worked out from the block number, not by adding up a rounded block width,
            // so neighbouring blocks meet and the last one ends at the border: 254 pixels in 15
            // columns give the edges 0, 16, 33 and so on up to 254.
            const int x0 = bx * p.Width() / columns, x1 = (bx + 1) * p.Width() / columns;
            const int y0 = top + by * height / rows, y1 = top + (by + 1) * height / rows;
            double sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Rgb c = *p.Pixels(x, y);
                    sum += (c.r + c.g + c.b) / 3.0;
                }
            // Dividing by the pixel count lets blocks of 16 and 17 columns be compared. There may
            // be no more columns or rows than pixels, or a block would be empty and the divisor
            // zero.
            blocks.push_back(sum / ((x1 - x0) * (y1 - y0)));
        }
    return blocks;
}

// Pearson's correlation: 1 when both lists rise and fall together, near 0 when they are unrelated,
// -1 when one is the reverse of the other. Brightness and contrast as a whole drop out, which lets
// a bolder drawing still match: {0, 100} and {50, 60} give 500 / sqrt(5000 * 50) = 1. Both lists
// need the same length, and neither may hold one value throughout, as that would make the divisor
// zero.
double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = static_cast<double>(a.size());
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return ab / std::sqrt(aa * bb);
}

// A board section's thumbnail is drawn bolder than its stamp so that it
// survives the palette's shrinking, yet it must show the same thing: light
// and dark where the stamp has them. OUTLAND's thumbnail has the height of
// the chaos' one; the piece lies across its middle in its own proportions,
// white above and below it.
TEST(PaletteThumbnails, BoardSectionsShowTheLayoutOfTheirStamps)
{
    const struct {
        const char* name;
        int top;  // the thumbnail's row where the piece begins
    } cases[] = {{"CHAOS", 0}, {"OUTLAND", 32}, {"DEKO2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture thumbnail = LoadThumbnail(c.name), piece = loadPiece(c.name);
        ASSERT_EQ(thumbnail.Width(), piece.Width());
        for (int y = 0; y < thumbnail.Height(); ++y) {
            // Rows covered by the piece are left to the correlation below; just the rows outside
            // them must be plain white.
            if (y >= c.top && y < c.top + piece.Height())
                continue;
            for (int x = 0; x < thumbnail.Width(); ++x)
                ASSERT_EQ(thumbnail.Pixels(x, y), kWhite) << x << ", " << y;
        }
        // Blocks of roughly 16 x 16 pixels even out differences in single strokes. Both grids use
        // the piece's height and the same counts, so a block covers the same part of the drawing
        // in each picture; only the starting row differs.
        const int columns = piece.Width() / 16, rows = piece.Height() / 16;
        EXPECT_GT(correlation(blockBrightness(piece, 0, piece.Height(), columns, rows),
                              blockBrightness(thumbnail, c.top, piece.Height(), columns, rows)),
                  0.8);
    }
}

TEST(WindowArtwork, ToolBarGlyphsHaveTheirSizesAndMasks)
{
    std::vector<std::pair<std::string, int>> glyphs;
    for (int i = 0; i <= 9; ++i)
        glyphs.emplace_back("glyphs/tool" + std::to_string(i), 32);
    glyphs.emplace_back("glyphs/overlay0", 16);
    glyphs.emplace_back("glyphs/overlay1", 16);
    glyphs.emplace_back("glyphs/ok", 16);
    for (const auto& [stem, size] : glyphs) {
        SCOPED_TRACE(stem);
        // Colours and mask are two files with a common stem. Black in the mask lets the glyph
        // show, white hides it.
        const Picture glyph = loadFile(stem + ".bmp"), mask = loadFile(stem + "-mask.bmp");
        EXPECT_EQ(glyph.Width(), size);
        EXPECT_EQ(glyph.Height(), size);
        EXPECT_EQ(glyph.content().bitsPerPixel, 24);
        EXPECT_EQ(mask.Width(), size);
        EXPECT_EQ(mask.content().bitsPerPixel, 1);
        EXPECT_TRUE(anyPixel(mask, kBlack)) << "nothing of the glyph shows";
    }
    // The monster glyphs are drawn on a dark green disc, masked outside it.
    for (int i = 0; i <= 7; ++i) {
        const Picture mask = loadFile("glyphs/tool" + std::to_string(i) + "-mask.bmp");
        // The corner lies outside the disc and (16, 16) in its middle, so the two pixels together
        // rule out a mask that is all one colour or inverted.
        EXPECT_EQ(mask.Pixels(0, 0), kWhite) << i;
        EXPECT_EQ(mask.Pixels(16, 16), kBlack) << i;
        const Picture glyph = loadFile("glyphs/tool" + std::to_string(i) + ".bmp");
        EXPECT_TRUE(anyPixel(glyph, kBlack)) << i;
    }
}

TEST(WindowArtwork, IconIsSixteenPixelsInTheStandardColours)
{
    const auto icon = artwork::file("icon/MAINICON.ico");
    ASSERT_TRUE(icon);
    const artwork::Bytes b = *icon;
    // 22 bytes of icon directory with one entry, a 40-byte header, 16 colours of 4 bytes and 16
    // rows of 8 bytes. The size must be greater than this sum, as the mask still follows.
    ASSERT_GT(b.size(), 22u + 40u + 64u + 128u);
    EXPECT_EQ(b[2] | b[3] << 8, 1);  // an icon, not a cursor
    EXPECT_EQ(b[4] | b[5] << 8, 1);  // one image
    EXPECT_EQ(b[6], 16);
    EXPECT_EQ(b[7], 16);
    // The directory entry holds the position of the image data, low byte first. The top byte is
    // widened before its shift, because shifting it as an int could reach the sign bit.
    const std::size_t image = b[18] | b[19] << 8 | b[20] << 16 | static_cast<std::size_t>(b[21]) << 24;
    EXPECT_EQ(b[image + 14], 4);              // bits per pixel
    EXPECT_EQ(b[image + 40 + 12 * 4], 0xFF);  // entry 12, stored blue first, is pure blue
    EXPECT_EQ(b[image + 40 + 12 * 4 + 2], 0);
    // The mask after 16 rows of 8 bytes of colour: all zero, no see-through pixel.
    const std::size_t mask = image + 40 + 64 + 16 * 8;
    // A mask row has one bit per pixel: 16 pixels fill 2 bytes, padded to 4.
    for (std::size_t i = mask; i < mask + 16 * 4; ++i)
        ASSERT_EQ(b[i], 0) << "mask byte " << i - mask;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string name = "icon/mainicon-" + std::to_string(size) + ".png";
        const auto png = artwork::file(name);
        ASSERT_TRUE(png) << name;
        // The second byte of the PNG signature is the letter P. The width takes bytes 16 to 19,
        // and the last two are enough for the sizes here: 256 is stored as 1 and 0.
        EXPECT_EQ((*png)[1], 'P');
        EXPECT_EQ((*png)[18] << 8 | (*png)[19], size) << name;  // the width, big-endian
    }
}

TEST(WindowArtwork, LogoIsAnEightBitPictureOnWhite)
{
    const Picture logo = loadFile("logo/LOGO.bmp");
    EXPECT_EQ(logo.Width(), 200);
    EXPECT_EQ(logo.Height(), 70);
    EXPECT_EQ(logo.content().bitsPerPixel, 8);
    EXPECT_EQ(logo.content().colourTable.size(), 256u);
    // (0, 69) is the bottom-left pixel, as the 70 rows count from the top.
    EXPECT_EQ(logo.Pixels(0, 69), kWhite);  // the see-through colour of the About window
}

}  // namespace
}  // namespace torvanel
