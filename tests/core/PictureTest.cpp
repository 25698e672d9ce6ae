#include "Picture.h"

#include "BmpCodec.h"
#include "BmpFiles.h"
#include "EditorError.h"
#include "LonelyPipe.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace torvanel {
namespace {

using testing::BmpFile;

Picture picture(int width, int height, int bits, std::vector<Rgb> table, std::uint8_t fill = 0)
{
    Bitmap b = Bitmap::make(width, height, bits, std::move(table));
    std::fill(b.pixels.begin(), b.pixels.end(), fill);
    Picture p;
    p.setContent(std::move(b));
    return p;
}

Picture greyMap(int width, int height, std::uint8_t level = 255)
{
    return picture(width, height, 8, testing::greyTable(), level);
}

// A 4-bit stamp from rows of characters: '#' black, '-' silver, '+' grey,
// '~' key blue, '.' white.
Picture stamp(std::initializer_list<const char*> rows)
{
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    Bitmap b = Bitmap::make(width, static_cast<int>(rows.size()), 4, testing::vga16Table());
    const PixelCodec codec(b);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x) {
            const std::string_view codes = "#-+~.";
            const std::uint32_t index[] = {0, 7, 8, 12, 15};
            codec.setNative(b, x, y, index[codes.find(row[x])]);
        }
        ++y;
    }
    Picture p;
    p.setContent(std::move(b));
    p.Transparent = true;
    p.TransparentColor = kKeyBlue;
    p.TransparentMode = TransparencyKind::tmFixed;
    return p;
}

std::string rowsOf(const Picture& p)
{
    std::string out;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const Rgb c = *p.Pixels(x, y);
            out += c == kBlack  ? '#'
                : c == kSilver  ? '-'
                : c == kGrey    ? '+'
                : c == kWhite   ? '.'
                : c == kKeyBlue ? '~'
                                : '?';
        }
        out += '\n';
    }
    return out;
}

TEST(PictureDraw, ClipsAtEveryEdgeAndSkipsTheKey)
{
    const Picture piece = stamp({"#~#", "-+.", "#~#"});
    const struct {
        int x, y;
        const char* expected;
    } cases[] = {
        {0, 0, "#.#..\n-+...\n#.#..\n.....\n"},
        {-1, -1, "+....\n.#...\n.....\n.....\n"},
        {3, 2, ".....\n.....\n...#.\n...-+\n"},
        {-3, 0, ".....\n.....\n.....\n.....\n"},
        {5, 0, ".....\n.....\n.....\n.....\n"},
        // Press points of a drag far outside the window reach Draw unchanged.
        {INT_MAX, INT_MAX, ".....\n.....\n.....\n.....\n"},
        {INT_MIN, INT_MIN, ".....\n.....\n.....\n.....\n"},
        {INT_MAX - 1, 0, ".....\n.....\n.....\n.....\n"},
        {0, INT_MIN + 1, ".....\n.....\n.....\n.....\n"},
    };
    for (const auto& c : cases) {
        Picture map = greyMap(5, 4);
        map.Draw(c.x, c.y, piece);
        EXPECT_EQ(rowsOf(map), c.expected) << "at " << c.x << ", " << c.y;
    }
}

TEST(PictureDraw, KeyFollowsTheSourceSettings)
{
    Picture piece = stamp({"~#", "~~"});
    Picture map = greyMap(2, 2, 192);

    piece.Transparent = false;  // every pixel is written
    map.Draw(0, 0, piece);
    EXPECT_EQ(map.Pixels(0, 0), (Rgb{85, 85, 85}));  // the grey nearest to pure blue

    Picture fresh = greyMap(2, 2, 192);
    piece.Transparent = true;
    piece.TransparentMode = TransparencyKind::tmAuto;  // key taken from the bottom-left pixel
    fresh.Draw(0, 0, piece);
    EXPECT_EQ(rowsOf(fresh), "-#\n--\n");
}

TEST(PictureDraw, ColoursBecomeTheNearestTableEntry)
{
    // A 24-bit overlay onto the grey map: each colour lands on its nearest grey.
    Picture overlay = picture(3, 1, 24, {});
    Bitmap b = overlay.content();
    const PixelCodec codec(b);
    codec.setNative(b, 0, 0, codec.nativeFor({250, 250, 250}));
    codec.setNative(b, 1, 0, codec.nativeFor({10, 20, 30}));
    codec.setNative(b, 2, 0, codec.nativeFor({0, 0, 255}));
    overlay.setContent(b);
    overlay.Transparent = true;
    overlay.TransparentColor = kKeyBlue;
    overlay.TransparentMode = TransparencyKind::tmFixed;

    Picture map = greyMap(3, 1, 7);
    map.Draw(0, 0, overlay);
    EXPECT_EQ(map.Pixels(0, 0), (Rgb{250, 250, 250}));
    EXPECT_EQ(map.Pixels(1, 0), (Rgb{20, 20, 20}));
    EXPECT_EQ(map.Pixels(2, 0), (Rgb{7, 7, 7}));  // the key left the map as it was
}

TEST(PictureDraw, OntoDirectColourPicture)
{
    Picture map = picture(2, 1, 24, {}, 0xFF);
    map.Draw(0, 0, stamp({"+~"}));
    EXPECT_EQ(map.Pixels(0, 0), kGrey);
    EXPECT_EQ(map.Pixels(1, 0), kWhite);
}

TEST(PictureDraw, FourBitStampsAtEveryOffsetMatchPixelByPixel)
{
    // Pieces are drawn onto maps sixteen pixels at a time; odd starts,
    // clipped edges and short tails must give what a pixel-by-pixel draw gives.
    std::uint32_t random = 777;
    auto next = [&] { return random = random * 1103515245u + 12345u, random >> 16; };
    const std::uint32_t colours[] = {0, 7, 8, 12, 15, 1, 9};  // the five of the pieces and two others
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(next() % 70), h = 1 + static_cast<int>(next() % 5);
        Bitmap b = Bitmap::make(w, h, 4, testing::vga16Table());
        const PixelCodec codec(b);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                codec.setNative(b, x, y, colours[next() % 7]);
        Picture piece;
        piece.setContent(b);
        piece.Transparent = true;
        piece.TransparentMode = TransparencyKind::tmFixed;
        piece.TransparentColor = kKeyBlue;
        const int at = static_cast<int>(next() % 90) - 20;

        Picture map = greyMap(80, h, 100);
        map.Draw(at, 0, piece);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 80; ++x) {
                Rgb expected{100, 100, 100};
                if (x - at >= 0 && x - at < w) {
                    const Rgb c = *piece.Pixels(x - at, y);
                    const auto grey = static_cast<std::uint8_t>((c.r + c.g + c.b + 1) / 3);
                    if (c != kKeyBlue)
                        expected = {grey, grey, grey};
                }
                ASSERT_EQ(map.Pixels(x, y), expected) << "round " << round << " at " << x << ", " << y;
            }
    }
}

TEST(PictureDraw, NearestGreyIsTheNearestTableEntry)
{
    // The grey ramp's nearest entry is computed; it must agree with a search
    // over the table, which other tables still get.
    Bitmap ramp = Bitmap::make(1, 1, 8, testing::greyTable());
    Bitmap odd = ramp;
    odd.colourTable[128] = {200, 0, 0};
    std::uint32_t random = 99;
    auto next = [&] { return random = random * 1103515245u + 12345u, static_cast<std::uint8_t>(random >> 16); };
    for (const Bitmap* b : {&ramp, &odd}) {
        const PixelCodec codec(*b);
        for (int i = 0; i < 3000; ++i) {
            const Rgb c{next(), next(), next()};
            int best = 0, bestDistance = INT32_MAX;
            for (int e = 0; e < 256; ++e) {
                const Rgb t = b->colourTable[static_cast<std::size_t>(e)];
                const int d = (t.r - c.r) * (t.r - c.r) + (t.g - c.g) * (t.g - c.g) + (t.b - c.b) * (t.b - c.b);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = e;
                }
            }
            ASSERT_EQ(codec.nativeFor(c), static_cast<std::uint32_t>(best))
                << int(c.r) << " " << int(c.g) << " " << int(c.b);
        }
    }
}

TEST(PicturePixels, OutsideReadsAsNoColour)
{
    const Picture map = greyMap(3, 2, 128);
    EXPECT_EQ(map.Pixels(2, 1), kGrey);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}})
        EXPECT_FALSE(map.Pixels(x, y).has_value()) << x << ", " << y;
    EXPECT_FALSE(Picture{}.Pixels(0, 0).has_value());
}

TEST(PictureSurface, SettingTheBrushColourMakesAClearBrushSolid)
{
    Picture map = greyMap(4, 4);
    map.Brush.SetStyle(BrushStyle::bsClear);
    map.FillRect(0, 0, 4, 4);
    EXPECT_EQ(map.Pixels(1, 1), kWhite);  // a clear brush paints nothing

    map.Brush.SetColor(kGrey);
    EXPECT_EQ(map.Brush.Style(), BrushStyle::bsSolid);
    map.FillRect(1, 1, 3, 2);
    EXPECT_EQ(rowsOf(map), "....\n.++.\n....\n....\n");
}

TEST(PictureSurface, FillRectIsClippedAndExcludesRightAndBottom)
{
    Picture map = greyMap(4, 3);
    map.Brush.SetColor(kBlack);
    map.FillRect(-5, 2, 2, 99);
    EXPECT_EQ(rowsOf(map), "....\n....\n##..\n");
}

TEST(PictureSurface, FillRectOfBytesWritesExactlyItsColumnsWhateverTheWidth)
{
    // Short runs of bytes are written as a few stores that overlap; every
    // width from one pixel to past the longest such run, at every offset
    // within a word, must write its pixels and no neighbour.
    for (int left = 0; left < 8; ++left)
        for (int width = 1; width <= 40; ++width) {
            Picture map = greyMap(56, 1, 255);
            map.Brush.SetColor(kBlack);
            map.FillRect(left, 0, left + width, 1);
            std::string expected(56, '.');
            expected.replace(static_cast<std::size_t>(left), static_cast<std::size_t>(width),
                             static_cast<std::size_t>(width), '#');
            ASSERT_EQ(rowsOf(map), expected + "\n") << width << " pixels from " << left;
        }
}

TEST(PictureSurface, RectangleOutlinesWithThePen)
{
    Picture map = greyMap(5, 4, 192);
    map.Pen.Color = kBlack;
    map.Brush.SetStyle(BrushStyle::bsClear);
    map.Rectangle(0, 0, 4, 3);
    EXPECT_EQ(rowsOf(map), "####-\n#--#-\n####-\n-----\n");

    map.Brush.SetColor(kWhite);  // a solid brush fills the inside too
    map.Rectangle(1, 1, 5, 4);
    EXPECT_EQ(rowsOf(map), "####-\n#####\n##..#\n-####\n");
}

TEST(PictureSurface, RectangleDrawsEachLineWhereItsFormulaPutsIt)
{
    // The columns x = left and x = right - 1 and the rows y = top and
    // y = bottom - 1, each between the two limits in whichever order, also
    // when the rectangle is one pixel wide, empty or inverted.
    const struct {
        const char* what;
        int left, top, right, bottom;
        bool solid;
        const char* expected;
    } cases[] = {
        {"one column wide", 2, 0, 3, 4, false, "--#--\n--#--\n--#--\n--#--\n"},
        {"no width: lines at x = 2 and x = 1", 2, 0, 2, 4, false, "-##--\n-##--\n-##--\n-##--\n"},
        {"inverted", 3, 3, 1, 1, false, "####-\n#--#-\n#--#-\n####-\n"},
        {"inverted with a solid brush: no inside", 3, 3, 1, 1, true, "####-\n#--#-\n#--#-\n####-\n"},
        {"crossing the picture's edges", -1, 1, 3, 9, false, "-----\n###--\n--#--\n--#--\n"},
        {"the ends of the int range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, true, ".....\n.....\n.....\n.....\n"},
        {"inverted ends of the int range", INT_MAX, INT_MAX, INT_MIN, INT_MIN, true, "-----\n-----\n-----\n-----\n"},
    };
    for (const auto& c : cases) {
        Picture map = greyMap(5, 4, 192);
        map.Pen.Color = kBlack;
        map.Brush.SetStyle(BrushStyle::bsClear);
        if (c.solid)
            map.Brush.SetColor(kWhite);
        map.Rectangle(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(rowsOf(map), c.expected) << c.what;
    }
}

TEST(PictureFloodFill, FillsTheAreaOfThatColourThroughEdgeNeighboursOnly)
{
    Picture map = stamp({
        "..#..",
        "..#..",
        "###..",
        "...#.",
    });
    map.Transparent = false;
    map.Brush.SetColor(kGrey);
    map.FloodFill(4, 0, kWhite);
    // The white at the bottom left touches the filled area only diagonally.
    EXPECT_EQ(rowsOf(map), "..#++\n..#++\n###++\n...#+\n");

    map.FloodFill(2, 0, kWhite);  // pressed on black: nothing of that colour there
    EXPECT_EQ(rowsOf(map), "..#++\n..#++\n###++\n...#+\n");
}

TEST(PictureFloodFill, WholeLargePictureAndOtherFormats)
{
    Picture big = greyMap(300, 200);
    big.Brush.SetColor(kGrey);
    big.FloodFill(150, 100, kWhite);
    EXPECT_EQ(big.Pixels(0, 0), kGrey);
    EXPECT_EQ(big.Pixels(299, 199), kGrey);

    // A spiral-free maze: the fill must turn back upwards to reach every cell.
    Picture maze = stamp({
        "....#....",
        ".##.#.##.",
        ".#..#..#.",
        ".#.###.#.",
        ".#.....#.",
        ".#######.",
        ".........",
    });
    maze.Transparent = false;
    maze.Brush.SetColor(kSilver);
    maze.FloodFill(3, 2, kWhite);
    EXPECT_EQ(rowsOf(maze).find('.'), std::string::npos);

    Picture direct = picture(3, 1, 24, {}, 0xFF);
    direct.Brush.SetColor(kGrey);
    direct.FloodFill(0, 0, kWhite);
    EXPECT_EQ(direct.Pixels(2, 0), kGrey);
}

// Fills the picture from (0, 0) in the child process of a death test, under a
// time limit, so that a fill that never ends fails its case rather than
// hanging the run. The exit code tells whether every pixel came out as expected.
[[noreturn]] void fillAndReport(const Bitmap& content, Rgb brush, Rgb replaced, Rgb expected)
{
    alarm(10);
    Picture p;
    p.setContent(content);
    p.Brush.SetColor(brush);
    p.FloodFill(0, 0, replaced);
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.Pixels(x, y) != expected)
                std::_Exit(1);
    std::_Exit(0);
}

TEST(PictureFloodFill, EndsForEveryFormatAndBrush)
{
    // A painted pixel must never match the colour being replaced, also where
    // the brush's stored value shows that very colour.
    auto filled = [](int bits, std::vector<Rgb> table, std::uint8_t byte) {
        Bitmap b = Bitmap::make(3, 2, bits, std::move(table));
        std::fill(b.pixels.begin(), b.pixels.end(), byte);
        return b;
    };
    auto masked = [&](int bits, std::array<std::uint32_t, 3> masks, std::uint8_t byte) {
        Bitmap b = filled(bits, {}, byte);
        b.bitFields = true;
        b.masks = masks;
        return b;
    };
    const Bitmap hostileFile = decodeBmp(BmpFile{.width = 1,
                                                 .height = 2,
                                                 .bitsPerPixel = 16,
                                                 .compression = 3,
                                                 .masks = std::array<std::uint32_t, 3>{0x10000, 0x10000, 0x10000},
                                                 .pixels = std::vector<std::uint8_t>(8, 0)}
                                             .bytes());
    Bitmap twoWhites = filled(8, {kWhite, kWhite, kBlack}, 0);
    twoWhites.row(0)[1] = twoWhites.row(1)[0] = twoWhites.row(1)[2] = 1;
    const Rgb red{255, 0, 0};
    const struct {
        const char* what;
        Bitmap content;
        Rgb brush, replaced, expected;
    } cases[] = {
        {"16 bits, every mask above bit 15 (the 1 x 2 file)", hostileFile, red, kBlack, kBlack},
        {"16 bits, a mask across bit 15", masked(16, {0x1F800, 0x07E0, 0x001F}, 0), kWhite, kBlack, Rgb{125, 255, 255}},
        {"16 bits 5-5-5", filled(16, {}, 0xFF), kGrey, kWhite, Rgb{132, 132, 132}},
        {"32 bits, empty masks: every colour is black", masked(32, {0, 0, 0}, 0xFF), kWhite, kBlack, kBlack},
        {"32 bits, masks in the top byte", masked(32, {0xFF000000, 0xFF0000, 0xFF00}, 0), kGrey, kBlack, kGrey},
        {"24 bits", filled(24, {}, 0xFF), kGrey, kWhite, kGrey},
        {"8 bits, the nearest entry is the colour replaced", filled(8, {kWhite, kBlack}, 0), kGrey, kWhite, kWhite},
        {"8 bits, two entries of the colour replaced", twoWhites, kBlack, kWhite, kBlack},
        {"4 bits", filled(4, testing::vga16Table(), 0xFF), kGrey, kWhite, kGrey},
        {"1 bit, the brush rounds to the colour replaced", filled(1, {kBlack, kWhite}, 0xFF), kGrey, kWhite, kWhite},
        {"1 bit", filled(1, {kBlack, kWhite}, 0xFF), kBlack, kWhite, kBlack},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(fillAndReport(c.content, c.brush, c.replaced, c.expected), ::testing::ExitedWithCode(0), "")
            << c.what;
}

TEST(PictureFloodFill, AgreesWithAPlainSearchOnRandomPictures)
{
    // The fill finds runs a word and a block at a time; a plain breadth-first
    // search over the same pictures is the reference.
    std::uint32_t random = 12345;
    auto next = [&] { return random = random * 1103515245u + 12345u, random >> 16; };
    for (int round = 0; round < 200; ++round) {
        const int width = 1 + static_cast<int>(next() % 150), height = 1 + static_cast<int>(next() % 40);
        const int blackPercent = static_cast<int>(next() % 60);
        Picture p = greyMap(width, height);
        Bitmap b = p.content();
        for (auto& v : b.pixels)
            v = static_cast<int>(next() % 100) < blackPercent ? 0 : 255;
        p.setContent(b);
        const int sx = static_cast<int>(next() % static_cast<unsigned>(width)),
                  sy = static_cast<int>(next() % static_cast<unsigned>(height));

        std::vector<std::uint8_t> expected = b.pixels;
        if (expected[static_cast<std::size_t>(sy) * b.stride + static_cast<std::size_t>(sx)] == 255) {
            std::vector<std::pair<int, int>> queue{{sx, sy}};
            expected[static_cast<std::size_t>(sy) * b.stride + static_cast<std::size_t>(sx)] = 128;
            while (!queue.empty()) {
                const auto [x, y] = queue.back();
                queue.pop_back();
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    auto& v = expected[static_cast<std::size_t>(ny) * b.stride + static_cast<std::size_t>(nx)];
                    if (v == 255) {
                        v = 128;
                        queue.emplace_back(nx, ny);
                    }
                }
            }
        }
        p.Brush.SetColor(kGrey);
        p.FloodFill(sx, sy, kWhite);
        ASSERT_TRUE(p.content().pixels == expected) << "round " << round << ": " << width << " x " << height;
    }
}

TEST(PictureAssign, CopiesStayIndependentBothWays)
{
    Picture original = greyMap(3, 3);
    Picture copy;
    copy.Assign(original);
    EXPECT_EQ(copy.Width(), 3);
    original.Brush.SetColor(kBlack);
    original.FillRect(0, 0, 1, 1);
    EXPECT_EQ(copy.Pixels(0, 0), kWhite);

    copy.Brush.SetColor(kGrey);
    copy.FloodFill(2, 2, kWhite);
    EXPECT_EQ(original.Pixels(2, 2), kWhite);
    EXPECT_EQ(original.Pixels(0, 0), kBlack);
}

TEST(PictureAssign, DrawingAPictureOntoItself)
{
    Picture p = stamp({"#.", ".."});
    p.Transparent = false;
    p.Draw(1, 1, p);
    EXPECT_EQ(rowsOf(p), "#.\n.#\n");
}

class PictureFiles : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("picture-test-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static std::string errorOf(auto&& load)
    {
        try {
            load();
            return "loaded";
        } catch (const EditorError& e) {
            return e.what();
        }
    }
};

TEST_F(PictureFiles, LoadKeepsTransparencyAndFailuresLeaveThePicture)
{
    Picture p = stamp({"+~"});
    const auto good = write("good.bmp", encodeBmp(greyMap(4, 2, 192).content()));
    const auto empty = write("empty.bmp", {});
    const auto notBitmap = write("icon.ico", {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 4, 0});
    const auto missing = (dir / "fehlt.bmp").string();

    EXPECT_EQ(errorOf([&] { p.LoadFromFile(missing); }), "Datei " + missing + " kann nicht geöffnet werden");
    EXPECT_EQ(errorOf([&] { p.LoadFromFile(dir.string()); }), "Datei " + dir.string() + " kann nicht geöffnet werden");
    EXPECT_EQ(errorOf([&] { p.LoadFromFile(notBitmap); }), "Bitmap ist ungültig");
    EXPECT_EQ(errorOf([&] { p.LoadFromResourceName("NICHTDA"); }), "Ressource NICHTDA nicht gefunden");
    EXPECT_EQ(rowsOf(p), "+~\n");

    p.LoadFromFile(good);
    EXPECT_EQ(p.Width(), 4);
    EXPECT_EQ(p.Pixels(3, 1), kSilver);
    EXPECT_TRUE(p.Transparent);
    EXPECT_EQ(p.TransparentColor, kKeyBlue);
    EXPECT_EQ(p.TransparentMode, TransparencyKind::tmFixed);

    p.LoadFromFile(empty);  // an empty file is no fault: an empty picture
    EXPECT_EQ(p.Width(), 0);
    EXPECT_EQ(p.Height(), 0);
    Picture map = greyMap(2, 2);
    map.Draw(0, 0, p);
    EXPECT_EQ(rowsOf(map), "..\n..\n");
}

// Bytes this process has read from files so far, or nothing where the
// system does not tell.
std::optional<long long> bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

TEST_F(PictureFiles, LoadReadsOnlyWhatTheHeadersAskFor)
{
    // A 2 x 2 picture at the start of a 64 MiB file (sparse, so it costs no disk).
    const auto path = write("lang.bmp", encodeBmp(greyMap(2, 2, 128).content()));
    std::filesystem::resize_file(path, 64 << 20);
    const auto before = bytesReadSoFar();
    if (!before)
        GTEST_SKIP() << "the system does not count the bytes a process reads";
    Picture p;
    p.LoadFromFile(path);
    EXPECT_EQ(p.Pixels(1, 1), kGrey);
    ASSERT_LT(*bytesReadSoFar() - *before, 1 << 20);
}

// Reading a file passes over what the picture does not keep (the rest of a
// long header, colour entries beyond the list it keeps) and reads large
// pixel data in blocks; it must come out as reading the same bytes from
// memory does, and fail where that fails.
TEST_F(PictureFiles, LoadReadsAFileAsFromMemory)
{
    BmpFile large{.headerSize = 124, .width = 300, .height = 300, .bitsPerPixel = 24};
    large.table.assign(300, Rgb{1, 2, 3});
    for (std::size_t i = 0; i < large.stride() * 300; ++i)
        large.pixels.push_back(static_cast<std::uint8_t>(i * 7 % 251));
    BmpFile shortOfPixels = large;
    shortOfPixels.height = -300;
    shortOfPixels.pixels.resize(large.pixels.size() / 3 + 5);
    BmpFile shortOfColours{.bitsPerPixel = 8, .coloursUsed = 200, .table = std::vector<Rgb>(100, kGrey)};
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"large, bottom row first, long header and colour list", large.bytes()},
        {"top row first, ending within its pixels", shortOfPixels.bytes()},
        {"ending within its colour table", shortOfColours.bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fromMemory;
        Bitmap expected;
        try {
            expected = decodeBmp(c.bytes);
        } catch (const EditorError& e) {
            fromMemory = e.what();
        }
        Picture p;
        EXPECT_EQ(errorOf([&] { p.LoadFromFile(write("datei.bmp", c.bytes)); }),
                  fromMemory.empty() ? "loaded" : fromMemory);
        if (!fromMemory.empty())
            continue;
        EXPECT_EQ(p.Width(), expected.width);
        EXPECT_EQ(p.Height(), expected.height);
        EXPECT_EQ(p.content().bottomUp, expected.bottomUp);
        EXPECT_EQ(p.content().colourTable.size(), expected.colourTable.size());
        EXPECT_TRUE(p.content().pixels == expected.pixels) << "the pixels differ";
    }
}

// Only a regular file is opened: a pipe nobody writes to would hold the
// program until someone did, and a device is no picture. Each is refused at
// once, as a file that cannot be opened, and the picture stays as it was.
TEST_F(PictureFiles, LoadRefusesAnythingButARegularFileWithoutWaiting)
{
    testing::LonelyPipe pipe((dir / "rohr.bmp").string(), testing::LonelyPipe::Missing::Writer);
    const auto linkToPipe = (dir / "verweis.bmp").string();
    std::filesystem::create_symlink(pipe.path(), linkToPipe);
    const auto linkToFile = (dir / "karte.bmp").string();
    std::filesystem::create_symlink(write("echt.bmp", encodeBmp(greyMap(3, 1, 0).content())), linkToFile);

    for (const std::string& path :
         {pipe.path(), linkToPipe, dir.string(), std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        Picture p = stamp({"+~"});
        EXPECT_EQ(errorOf([&] { p.LoadFromFile(path); }), "Datei " + path + " kann nicht geöffnet werden");
        EXPECT_EQ(rowsOf(p), "+~\n");
    }
    EXPECT_FALSE(pipe.rescued()) << "waited on the pipe until someone wrote to it";

    Picture p;
    p.LoadFromFile(linkToFile);  // a link to a regular file is that file
    EXPECT_EQ(p.Width(), 3);
}

TEST_F(PictureFiles, EditedPictureWritesImportantColoursAsZero)
{
    Bitmap b = greyMap(2, 2).content();
    b.importantColours = 17;
    Picture p;
    p.setContent(b);
    EXPECT_EQ(encodeBmp(p.content())[50], 17);
    p.Brush.SetColor(kBlack);
    p.FillRect(0, 0, 1, 1);
    EXPECT_EQ(encodeBmp(p.content())[50], 0);
}

}  // namespace
}  // namespace torvanel
