// Files written by other programs read with the pixels those programs see in
// them, and files we write read with our pixels in those programs. Every file
// is made at test time in a temporary directory.

#include "BmpCodec.h"
#include "EditorError.h"
#include "ReferenceTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace torvanel::conformance {
namespace {

constexpr int kWidth = 13;  // odd, so that every depth needs row padding
constexpr int kHeight = 7;

// The source pictures, as PPM files for the other programs: many colours (for
// 8 and 24 bits), exactly sixteen (for 4 bits) and exactly two (for 1 bit),
// so that a palette writer need not drop any.
RgbImage manyColours()
{
    RgbImage image{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.pixels.push_back({static_cast<std::uint8_t>(x * 19 + y * 7),
                                    static_cast<std::uint8_t>(x * y * 11 + 3),
                                    static_cast<std::uint8_t>(200 - x * 13 + y * 3)});
    return image;
}

RgbImage sixteenColours()
{
    const Rgb colours[16]
        = {{12, 34, 56},    {250, 10, 10}, {10, 250, 10},   {10, 10, 250}, {255, 255, 255}, {0, 0, 0},
           {128, 64, 32},   {32, 64, 128}, {200, 200, 0},   {0, 200, 200}, {200, 0, 200},   {90, 90, 90},
           {170, 170, 170}, {255, 128, 0}, {128, 255, 128}, {77, 1, 150}};
    RgbImage image{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.pixels.push_back(colours[(x * 3 + y * 5) % 16]);
    return image;
}

RgbImage twoColours()
{
    RgbImage image{kWidth, kHeight, {}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.pixels.push_back((x + y) % 3 ? Rgb{160, 32, 16} : Rgb{240, 230, 100});
    return image;
}

void writePpm(const fs::path& path, const RgbImage& image)
{
    std::string data = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    for (const Rgb& c : image.pixels) {
        data += static_cast<char>(c.r);
        data += static_cast<char>(c.g);
        data += static_cast<char>(c.b);
    }
    writeFile(path, data.data(), data.size());
}

enum class Source { many, sixteen, two };

RgbImage sourceImage(Source s)
{
    switch (s) {
    case Source::many: return manyColours();
    case Source::sixteen: return sixteenColours();
    case Source::two: return twoColours();
    }
    return {};
}

enum class Tool { imageMagick, pillow, netpbm };

struct Foreign {
    const char* name;
    Tool tool;
    Source source;
    const char* arguments;     // how the tool is asked for this form
    int bits;                  // what the file must turn out to hold
    std::uint32_t headerSize;  // 108 stands for 108 or 124
};

std::ostream& operator<<(std::ostream& out, const Foreign& f) { return out << f.name; }

// ImageMagick: BMP2 is the 12-byte core header, BMP3 the 40-byte header, BMP
// the 108- or 124-byte one. A palette BMP3 or BMP is run-length compressed
// unless told otherwise; "+dither -colors" picks the depth by the colour count
// in a fraction of the time "-type palette" takes. Pillow: the image mode.
// netpbm: ppmtobmp's options.
const Foreign kForeign[] = {
    {"ImageMagick_BMP3_1bit", Tool::imageMagick, Source::two, "+dither -colors 2 -compress none BMP3:", 1, 40},
    {"ImageMagick_BMP3_4bit", Tool::imageMagick, Source::sixteen, "+dither -colors 16 -compress none BMP3:", 4, 40},
    {"ImageMagick_BMP3_8bit", Tool::imageMagick, Source::many, "+dither -colors 256 -compress none BMP3:", 8, 40},
    {"ImageMagick_BMP3_24bit", Tool::imageMagick, Source::many, "-type truecolor BMP3:", 24, 40},
    {"ImageMagick_BMP3_32bit", Tool::imageMagick, Source::many, "-alpha set -define bmp3:alpha=true BMP3:", 32, 40},
    {"ImageMagick_BMP2_1bit", Tool::imageMagick, Source::two, "+dither -colors 2 BMP2:", 1, 12},
    {"ImageMagick_BMP2_4bit", Tool::imageMagick, Source::sixteen, "+dither -colors 16 BMP2:", 4, 12},
    {"ImageMagick_BMP2_8bit", Tool::imageMagick, Source::many, "+dither -colors 256 BMP2:", 8, 12},
    {"ImageMagick_BMP2_24bit", Tool::imageMagick, Source::many, "-type truecolor BMP2:", 24, 12},
    {"ImageMagick_BMP_1bit", Tool::imageMagick, Source::two, "+dither -colors 2 -compress none BMP:", 1, 108},
    {"ImageMagick_BMP_4bit", Tool::imageMagick, Source::sixteen, "+dither -colors 16 -compress none BMP:", 4, 108},
    {"ImageMagick_BMP_8bit", Tool::imageMagick, Source::many, "+dither -colors 256 -compress none BMP:", 8, 108},
    {"ImageMagick_BMP_24bit", Tool::imageMagick, Source::many, "-type truecolor BMP:", 24, 108},
    {"ImageMagick_BMP_32bit_bitfields", Tool::imageMagick, Source::many, "-alpha set BMP:", 32, 108},
    {"ImageMagick_BMP_16bit_565", Tool::imageMagick, Source::many, "-define bmp:subtype=RGB565 BMP:", 16, 108},
    {"ImageMagick_BMP_16bit_555", Tool::imageMagick, Source::many, "-define bmp:subtype=RGB555 BMP:", 16, 108},
    {"Pillow_mode_1", Tool::pillow, Source::many, "1", 1, 40},
    {"Pillow_mode_L", Tool::pillow, Source::many, "L", 8, 40},
    {"Pillow_mode_P", Tool::pillow, Source::many, "P", 8, 40},
    {"Pillow_mode_RGB", Tool::pillow, Source::many, "RGB", 24, 40},
    {"netpbm_windows_1bit", Tool::netpbm, Source::two, "-windows -bpp=1", 1, 40},
    {"netpbm_windows_4bit", Tool::netpbm, Source::sixteen, "-windows -bpp=4", 4, 40},
    {"netpbm_windows_8bit", Tool::netpbm, Source::many, "-windows -bpp=8", 8, 40},
    {"netpbm_windows_24bit", Tool::netpbm, Source::many, "-windows -bpp=24", 24, 40},
    {"netpbm_os2_1bit", Tool::netpbm, Source::two, "-os2 -bpp=1", 1, 12},
    {"netpbm_os2_4bit", Tool::netpbm, Source::sixteen, "-os2 -bpp=4", 4, 12},
    {"netpbm_os2_8bit", Tool::netpbm, Source::many, "-os2 -bpp=8", 8, 12},
    {"netpbm_os2_24bit", Tool::netpbm, Source::many, "-os2 -bpp=24", 24, 12},
};

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16)
        | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class WrittenByOthers : public ::testing::TestWithParam<Foreign> {};

TEST_P(WrittenByOthers, ReadsWithTheirPixels)
{
    const Foreign& f = GetParam();
    TempDir dir;
    const fs::path source = dir / "source.ppm";
    const fs::path file = dir / "file.bmp";
    writePpm(source, sourceImage(f.source));

    // What the writing program itself sees in its file: ImageMagick and Pillow
    // read it back; ppmtobmp writes the source colours losslessly, so the
    // source is the reference.
    std::optional<RgbImage> theirs;
    switch (f.tool) {
    case Tool::imageMagick:
        if (!haveImageMagick())
            GTEST_SKIP() << "ImageMagick's convert is not installed (test.sh installs it)";
        ASSERT_TRUE(run("convert " + quote(source.string()) + " " + f.arguments + quote(file.string())));
        theirs = readWithImageMagick(file);
        break;
    case Tool::pillow:
        if (!havePillow())
            GTEST_SKIP() << kPython << " has no Pillow (python3-pil, test.sh installs it)";
        // Written and read back in one run: starting Python is the slow part.
        if (const auto out = run(std::string(kPython)
                                 + " -c 'import sys; from PIL import Image; "
                                   "Image.open(sys.argv[1]).convert(sys.argv[2]).save(sys.argv[3], \"BMP\"); "
                                   "Image.open(sys.argv[3]).convert(\"RGB\").save(sys.stdout.buffer, \"PPM\")' "
                                 + quote(source.string()) + " " + f.arguments + " " + quote(file.string())))
            theirs = parsePpm(*out);
        break;
    case Tool::netpbm:
        if (!haveNetpbm())
            GTEST_SKIP() << "netpbm's ppmtobmp is not installed (test.sh installs it)";
        ASSERT_TRUE(run(std::string("ppmtobmp ") + f.arguments + " " + quote(source.string()) + " > "
                        + quote(file.string()) + " 2>/dev/null"));
        theirs = sourceImage(f.source);
        break;
    }
    ASSERT_TRUE(theirs) << "the writing program cannot read its own file";

    const auto bytes = readFile(file);
    ASSERT_GE(bytes.size(), 30u);
    // Make sure the program wrote the form this case is about.
    if (f.headerSize == 108) {
        EXPECT_TRUE(le32(bytes, 14) == 108 || le32(bytes, 14) == 124) << le32(bytes, 14);
    } else {
        EXPECT_EQ(le32(bytes, 14), f.headerSize);
    }
    EXPECT_EQ(bytes[f.headerSize == 12 ? 24 : 28], f.bits);

    Bitmap ours;
    ASSERT_NO_THROW(ours = decodeBmp(bytes));
    EXPECT_EQ(ours.bitsPerPixel, f.bits);
    EXPECT_EQ(ours.coreHeader, f.headerSize == 12);
    // 5- and 6-bit channels: the programs round differently when widening.
    EXPECT_TRUE(samePixels(pixelsOf(ours), *theirs, f.bits == 16 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Interop, WrittenByOthers, ::testing::ValuesIn(kForeign),
                         [](const auto& param) { return std::string(param.param.name); });

// ImageMagick's run-length files (it compresses only 8-bit pictures, so
// a picture of sixteen colours is written with 8 bits too) read as the same
// program's uncompressed file of the picture does. Its runs cover each row's
// padding too, past the row's end, where the format has no pixels and we cut
// them: so the reference is the uncompressed file, never another program's
// reading of the compressed one.
TEST(Interop, ImageMagicksRunLengthFilesReadAsTheUncompressedOriginal)
{
    if (!haveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed (test.sh installs it)";
    const struct {
        const char* what;
        Source source;
        const char* colours;
        const char* form;
    } cases[] = {{"256 colours, 40-byte header", Source::many, "256", "BMP3:"},
                 {"256 colours, long header", Source::many, "256", "BMP:"},
                 {"16 colours", Source::sixteen, "16", "BMP3:"},
                 {"2 colours", Source::two, "2", "BMP3:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writePpm(dir / "source.ppm", sourceImage(c.source));
        const std::string convert
            = "convert " + quote((dir / "source.ppm").string()) + " +dither -colors " + c.colours + " -compress ";
        ASSERT_TRUE(run(convert + "RLE " + c.form + quote((dir / "rle.bmp").string())));
        ASSERT_TRUE(run(convert + "none " + c.form + quote((dir / "plain.bmp").string())));
        const auto compressed = readFile(dir / "rle.bmp");
        ASSERT_GE(compressed.size(), 34u);
        ASSERT_EQ(le32(compressed, 30), 1u) << "the file is compressed with 8-bit runs";

        Bitmap ours, original;
        ASSERT_NO_THROW(ours = decodeBmp(compressed));
        ASSERT_NO_THROW(original = decodeBmp(readFile(dir / "plain.bmp")));
        EXPECT_EQ(ours.bitsPerPixel, 8);
        EXPECT_TRUE(samePixels(pixelsOf(ours), pixelsOf(original)));
    }
}

// Pictures as we write them, for the other programs to read.
struct Ours {
    const char* name;
    std::function<Bitmap()> make;
};

std::ostream& operator<<(std::ostream& out, const Ours& o) { return out << o.name; }

std::vector<Rgb> greyTable()
{
    std::vector<Rgb> t;
    for (int i = 0; i < 256; ++i)
        t.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
    return t;
}

std::vector<Rgb> sixteenColourTable()
{
    return {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
            {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
            {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
}

// Fills a picture through the pixel codec, so every depth gets varied values.
Bitmap filled(Bitmap b, const std::function<std::uint32_t(int, int)>& value)
{
    const PixelCodec codec(b);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            codec.setNative(b, x, y, value(x, y));
    return b;
}

// A small board: white squares, silver grid lines, a grey room and a black
// border, like a map in 8-bit grey.
Bitmap greyBoard()
{
    Bitmap b = filled(Bitmap::make(37, 11, 8, greyTable()), [](int x, int y) -> std::uint32_t {
        if (x == 0 || y == 0 || x == 36 || y == 10)
            return 0;
        if (x % 6 == 0 || y % 5 == 0)
            return 192;
        return x > 18 && y > 5 ? 128 : 255;
    });
    b.xPixelsPerMetre = b.yPixelsPerMetre = 3780;
    return b;
}

std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(v); }

const Ours kOurs[] = {
    {"grey_board_8bit", greyBoard},
    {"sixteen_colours_4bit",
     [] {
         return filled(Bitmap::make(kWidth, kHeight, 4, sixteenColourTable()),
                       [](int x, int y) { return static_cast<std::uint32_t>(x + 2 * y) % 16; });
     }},
    {"two_colours_1bit",
     [] {
         return filled(Bitmap::make(kWidth, kHeight, 1, {{160, 32, 16}, {240, 230, 100}}),
                       [](int x, int y) { return static_cast<std::uint32_t>((x + y) % 3 == 0); });
     }},
    {"true_colour_24bit",
     [] {
         return filled(Bitmap::make(kWidth, kHeight, 24), [](int x, int y) {
             // Blue in the low byte, red in the high one.
             return static_cast<std::uint32_t>(byteOf(200 - x * 13 + y * 3) | byteOf(x * y * 11 + 3) << 8
                                               | byteOf(x * 19 + y * 7) << 16);
         });
     }},
    {"top_row_first_8bit",
     [] {
         Bitmap b = greyBoard();
         b.bottomUp = false;
         return b;
     }},
    {"core_header_8bit",
     [] {
         // A core header has no colour count: readers take 2^bits entries,
         // as a picture read from such a file has.
         std::vector<Rgb> table;
         for (int i = 0; i < 256; ++i)
             table.push_back({byteOf(i), byteOf(255 - i), byteOf(i * 7)});
         Bitmap b = filled(Bitmap::make(kWidth, kHeight, 8, table),
                           [](int x, int y) { return static_cast<std::uint32_t>(x * 37 + y * 11) % 256; });
         b.coreHeader = true;
         return b;
     }},
    {"core_header_24bit",
     [] {
         Bitmap b = filled(Bitmap::make(kWidth, kHeight, 24),
                           [](int x, int y) { return static_cast<std::uint32_t>(x * 0x0B1D2F + y * 0x3C0017); });
         b.coreHeader = true;
         return b;
     }},
    {"colour_list_past_256_8bit",
     [] {
         // As read from a file that lists 300 colours: written with the 256 that a pixel can index.
         std::vector<Rgb> table = greyTable();
         table.resize(300, {255, 0, 0});
         return filled(Bitmap::make(kWidth, kHeight, 8, table),
                       [](int x, int y) { return static_cast<std::uint32_t>(x * 37 + y * 11) % 256; });
     }},
    {"bitfields_16bit_565",
     [] {
         Bitmap b = Bitmap::make(kWidth, kHeight, 16);
         b.bitFields = true;
         b.masks = {0xF800, 0x07E0, 0x001F};
         return filled(b, [](int x, int y) { return static_cast<std::uint32_t>(x * 0x1357 + y * 0x2468) & 0xFFFF; });
     }},
};

class WrittenByUs : public ::testing::TestWithParam<Ours> {
protected:
    // Writes the picture and returns what we show for it.
    RgbImage writeTo(const fs::path& file)
    {
        const Bitmap b = GetParam().make();
        writeFile(file, encodeBmp(b));
        return pixelsOf(b);
    }
};

// 5- and 6-bit channels: the programs round differently when widening.
int tolerance(const char* name) { return std::string(name).find("16bit") != std::string::npos ? 1 : 0; }

TEST_P(WrittenByUs, ImageMagickReadsOurPixels)
{
    if (!haveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed (test.sh installs it)";
    TempDir dir;
    const RgbImage ours = writeTo(dir / "ours.bmp");
    const auto theirs = readWithImageMagick(dir / "ours.bmp");
    ASSERT_TRUE(theirs) << "ImageMagick refuses our file";
    EXPECT_TRUE(samePixels(ours, *theirs, tolerance(GetParam().name)));
}

TEST_P(WrittenByUs, PillowReadsOurPixels)
{
    if (!havePillow())
        GTEST_SKIP() << kPython << " has no Pillow (python3-pil, test.sh installs it)";
    TempDir dir;
    const RgbImage ours = writeTo(dir / "ours.bmp");
    const auto theirs = readWithPillow(dir / "ours.bmp");
    ASSERT_TRUE(theirs) << "Pillow refuses our file";
    EXPECT_TRUE(samePixels(ours, *theirs, tolerance(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Interop, WrittenByUs, ::testing::ValuesIn(kOurs),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace torvanel::conformance
