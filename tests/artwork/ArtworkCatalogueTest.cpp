/*
 * Holds the built-in artwork against tables of expected pictures and turns, and against a tile
 * oracle. The format test reads the stored bytes directly through `le`, while the tests of
 * colours, turns, tiles and likeness load pictures by name and look at decoded pixels, so a wrong
 * header field and a wrong drawing show up in different places. The two cursors are checked pixel
 * by pixel at the end.
 */
#include "ArtworkCatalogue.h"
#include "CursorImage.h"

#include "EditorError.h"
#include "ExpectedPieces.h"
#include "Picture.h"
#include "TileOracle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace torvanel {
namespace {

using Entry = testing::ExpectedPicture;
using Turn = testing::ExpectedTurn;
const testing::ExpectedArtwork& catalogue() { return testing::expectedArtwork(); }

// Reads an n-byte number stored low byte first, starting from its highest byte: the hex bytes 28
// 00 00 00 give 40. The result has 32 bits, so n may be at most 4.
std::uint32_t le(artwork::Bytes b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

Picture load(const std::string& name)
{
    Picture p;
    p.LoadFromResourceName(name);
    return p;
}

// Pixel (x, y) of the picture turned clockwise `turns` quarter turns.
std::optional<Rgb> turnedPixel(const Picture& p, int turns, int x, int y)
{
    for (int i = 0; i < turns; ++i) {  // undo one clockwise turn of the target coordinates
        // The formula needs the height of the picture as it was before this turn: the original's
        // height while an odd number of turns remains, otherwise its width. For one turn of a 30 x
        // 62 picture, target (0, 0) comes from (0, 61), the bottom-left corner, which a clockwise
        // turn carries to the top left.
        const int height = (turns - i) % 2 ? p.Height() : p.Width();
        const int sx = y, sy = height - 1 - x;
        x = sx;
        y = sy;
    }
    return p.Pixels(x, y);
}

std::string pixelsOf(const Picture& p)
{
    std::string s;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            const Rgb c = *p.Pixels(x, y);
            s += static_cast<char>(c.r);
            s += static_cast<char>(c.b);
        }
    return s;
}

TEST(ArtworkCatalogue, HoldsExactlyTheNamedPictures)
{
    std::vector<std::string> expected;
    for (const Entry& e : catalogue().entries)
        expected.push_back(e.name);
    // The comparison goes by position and expects pictureNames() in sorted order. A missing,
    // additional or repeated name fails it.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected.size(), 155u);
    EXPECT_EQ(artwork::pictureNames(), expected);
}

TEST(ArtworkCatalogue, EveryPictureHasTheStoredFormat)
{
    const Rgb vga[16] = {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
                         {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
                         {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    for (const Entry& e : catalogue().entries) {
        SCOPED_TRACE(e.name);
        const auto file = artwork::picture(e.name);
        ASSERT_TRUE(file);
        const artwork::Bytes b = *file;
        // A BMP row is padded to a multiple of 4 bytes: 30 pixels of 4 bits are 15 bytes, stored
        // as 16.
        const std::uint32_t stride = static_cast<std::uint32_t>((e.width * 4 + 31) / 32 * 4);
        // Offsets follow the BMP format: the info header begins at 14 with its own length. Offset
        // 30 is the compression, 0 for none, and the 0 at 46 stands for a full colour table, 16
        // entries at 4 bits per pixel.
        EXPECT_EQ(le(b, 14, 4), 40u);
        EXPECT_EQ(static_cast<std::int32_t>(le(b, 18, 4)), e.width);
        EXPECT_EQ(static_cast<std::int32_t>(le(b, 22, 4)), e.height);  // positive: bottom row first
        EXPECT_EQ(le(b, 26, 2), 1u);
        EXPECT_EQ(le(b, 28, 2), 4u);
        EXPECT_EQ(le(b, 30, 4), 0u);
        EXPECT_EQ(le(b, 34, 4), stride * static_cast<std::uint32_t>(e.height));
        EXPECT_EQ(le(b, 38, 4), 0u);
        EXPECT_EQ(le(b, 42, 4), 0u);
        EXPECT_EQ(le(b, 46, 4), 0u);
        EXPECT_EQ(le(b, 50, 4), 0u);
        EXPECT_EQ(le(b, 10, 4), 14u + 40u + 64u);
        EXPECT_EQ(b.size(), 14u + 40u + 64u + stride * static_cast<std::uint32_t>(e.height));
        // The table begins after both headers, at 14 + 40 = 54. An entry is stored as blue, green,
        // red and a fourth byte, hence the falling offsets.
        for (std::size_t i = 0; i < 16; ++i)
            EXPECT_EQ((Rgb{b[54 + 4 * i + 2], b[54 + 4 * i + 1], b[54 + 4 * i]}), vga[i]) << "entry " << i;
    }
}

TEST(ArtworkCatalogue, SizesColoursAndKeyBlue)
{
    // The comparator has to look at all three parts, as the set takes two colours for the same one
    // when neither sorts before the other.
    const std::set<Rgb, bool (*)(Rgb, Rgb)> allowed({kBlack, kSilver, kGrey, kKeyBlue, kWhite}, [](Rgb a, Rgb b) {
        return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    });
    for (const Entry& e : catalogue().entries) {
        SCOPED_TRACE(e.name);
        const Picture p = load(e.name);
        ASSERT_EQ(p.Width(), e.width);
        ASSERT_EQ(p.Height(), e.height);
        bool hasKey = false;
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) {
                const Rgb c = *p.Pixels(x, y);
                EXPECT_TRUE(allowed.count(c)) << "colour at " << x << ", " << y;
                hasKey |= c == kKeyBlue;
            }
        // Works in both directions: a picture expected without the key colour fails as soon as a
        // single pixel has it.
        EXPECT_EQ(hasKey, e.key);
        // Automatic transparency takes its colour from the bottom-left pixel, so for the pictures
        // listed here it is not enough that the key blue occurs somewhere.
        if (catalogue().keyBottomLeft.count(e.name)) {
            EXPECT_EQ(p.Pixels(0, p.Height() - 1), kKeyBlue) << "bottom-left pixel";
        }
    }
}

TEST(ArtworkCatalogue, TurnedPicturesAreExactTurns)
{
    for (const Turn& t : catalogue().turns) {
        SCOPED_TRACE(t.name + " from " + t.source);
        const Picture turned = load(t.name), source = load(t.source);
        // An odd number of quarter turns swaps width and height. A mismatch ends the test before
        // the pixels are compared.
        ASSERT_EQ(turned.Width(), t.quarterTurns % 2 ? source.Height() : source.Width());
        for (int y = 0; y < turned.Height(); ++y)
            for (int x = 0; x < turned.Width(); ++x)
                ASSERT_EQ(turned.Pixels(x, y), turnedPixel(source, t.quarterTurns, x, y)) << x << ", " << y;
    }
}

TEST(ArtworkCatalogue, TilesFollowTheirEdgesAndEmptyIsWhite)
{
    for (char letter = 'A'; letter <= 'Y'; ++letter) {
        const Picture tile = load(std::string(1, letter));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The oracle gives one brightness per pixel, so a tile pixel must be a grey with
                // three equal parts.
                const auto v = testing::tilePixel(letter, x, y);
                ASSERT_EQ(tile.Pixels(x, y), (Rgb{v, v, v})) << letter << " at " << x << ", " << y;
            }
    }
    const Picture empty = load("EMPTY");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(empty.Pixels(x, y), kWhite);
}

TEST(ArtworkCatalogue, NoTwoPiecesAreDrawnAlike)
{
    std::map<std::string, std::string> seen;  // pixels -> name
    for (const Entry& e : catalogue().entries) {
        const Picture p = load(e.name);
        // The size is part of the key because pixelsOf marks no row ends: an all-black 2 x 3
        // picture and an all-black 3 x 2 one would otherwise count as alike.
        const auto key = std::to_string(p.Width()) + "x" + std::to_string(p.Height()) + pixelsOf(p);
        // emplace keeps an entry that is already there, so on a clash `it->second` is the name of
        // the earlier picture.
        const auto [it, fresh] = seen.emplace(key, e.name);
        EXPECT_TRUE(fresh) << e.name << " is drawn exactly like " << it->second;
    }
}

TEST(ArtworkCatalogue, LoadingByNameKeepsTransparencyAndUnknownNamesFail)
{
    Picture stamp;
    stamp.Transparent = true;
    stamp.TransparentColor = kKeyBlue;
    stamp.TransparentMode = TransparencyKind::tmFixed;
    for (const Entry& e : catalogue().entries) {
        stamp.LoadFromResourceName(e.name);
        ASSERT_TRUE(stamp.Transparent);
        ASSERT_EQ(stamp.TransparentColor, kKeyBlue);
        ASSERT_EQ(stamp.TransparentMode, TransparencyKind::tmFixed);
    }
    // The loop above leaves `stamp` holding the last entry. Each failed load below must leave
    // those pixels in place.
    const Picture last = load(catalogue().entries.back().name);
    // Among these are a name in the wrong case, an empty one, a path and a name with its
    // extension: a lookup must match the bare name exactly and never act as a file path.
    for (const char* unknown : {"ALTAR5", "Z1", "Z12", "goblin", "", "../pictures/GOBLIN", "GOBLIN.bmp"}) {
        try {
            stamp.LoadFromResourceName(unknown);
            ADD_FAILURE() << unknown << " was found";
        } catch (const EditorError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Ressource ") + unknown + " nicht gefunden");
        }
        EXPECT_EQ(pixelsOf(stamp), pixelsOf(last));
    }
}

TEST(ArtworkCursors, CrossIsASplashOfBlackAroundItsHotSpot)
{
    const auto cross = artwork::cursor("CROSS");
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->width, 32);
    EXPECT_EQ(cross->height, 32);
    EXPECT_EQ(cross->hotX, 15);
    EXPECT_EQ(cross->hotY, 15);
    // Each bound starts beyond the opposite side, so the first black pixel sets all four. Without
    // a black pixel they would stay there and fail the checks below.
    int left = 32, right = -1, top = 32, bottom = -1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const auto p = cross->at(x, y);
            ASSERT_TRUE(p == artwork::CursorPixel::Black || p == artwork::CursorPixel::Transparent) << x << ", " << y;
            if (p == artwork::CursorPixel::Black) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 28);
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 27);
}

TEST(ArtworkCursors, EmptyCursorLooksLikeABlankSquare)
{
    const auto empty = artwork::cursor("EMPTYCURSOR");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->hotX, 1);
    EXPECT_EQ(empty->hotY, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool edge = x == 0 || y == 0 || x == 31 || y == 31;
            ASSERT_EQ(empty->at(x, y), edge ? artwork::CursorPixel::Black : artwork::CursorPixel::White)
                << x << ", " << y;
        }
    // An unknown cursor name gives an empty result, where loading an unknown picture throws.
    EXPECT_FALSE(artwork::cursor("ARROW"));
}

}  // namespace
}  // namespace torvanel
