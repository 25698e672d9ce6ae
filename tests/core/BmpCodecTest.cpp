#include "BmpCodec.h"

#include "BmpFiles.h"
#include "EditorError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace torvanel {
namespace {

using testing::BmpFile;

Rgb colourAt(const Bitmap& b, int x, int y)
{
    const PixelCodec codec(b);
    return codec.colourOf(codec.native(b, x, y));
}

// A stream that cannot seek, as a pipe is, serving a file and then either
// its end or endless further bytes; it counts how many bytes the reader took.
class OneWay : public std::streambuf {
public:
    enum class After { end, endlessBytes };
    OneWay(std::vector<std::uint8_t> file, After after) : file_(std::move(file)), after_(after) {}
    std::size_t taken() const { return served_ - static_cast<std::size_t>(egptr() - gptr()); }

private:
    int_type underflow() override
    {
        const std::size_t fromFile = served_ < file_.size() ? std::min(chunk_.size(), file_.size() - served_) : 0;
        if (fromFile == 0 && after_ == After::end)
            return traits_type::eof();
        std::fill(chunk_.begin(), chunk_.end(), 'X');
        std::copy_n(file_.begin() + static_cast<std::ptrdiff_t>(served_), fromFile, chunk_.begin());
        const std::size_t n = fromFile ? fromFile : chunk_.size();
        served_ += n;
        setg(chunk_.data(), chunk_.data(), chunk_.data() + n);
        return traits_type::to_int_type(chunk_[0]);
    }

    std::vector<std::uint8_t> file_;
    After after_;
    std::array<char, 4096> chunk_{};
    std::size_t served_ = 0;
};

// Reading from memory, from a stream that can seek and from one that cannot
// follow the same rules.
Bitmap decodeAll(const std::vector<std::uint8_t>& file)
{
    Bitmap fromMemory = decodeBmp(file);
    std::istringstream seekable(std::string(file.begin(), file.end()));
    OneWay pipe(file, OneWay::After::end);
    std::istream oneWay(&pipe);
    for (std::istream* stream : {static_cast<std::istream*>(&seekable), &oneWay}) {
        const Bitmap fromStream = readBmp(*stream);
        EXPECT_EQ(fromStream.colourTable, fromMemory.colourTable);
        EXPECT_EQ(fromStream.pixels, fromMemory.pixels);
        EXPECT_EQ(encodeBmp(fromStream), encodeBmp(fromMemory));
    }
    return fromMemory;
}

// The text of the program's error that `read` throws, or "read".
template <typename Read> std::string messageOf(Read read)
{
    try {
        read();
        return "read";
    } catch (const EditorError& e) {
        return e.what();
    }
}

std::string errorOf(const std::vector<std::uint8_t>& file)
{
    const std::string fromMemory = messageOf([&] { decodeBmp(file); });
    std::istringstream seekable(std::string(file.begin(), file.end()));
    EXPECT_EQ(messageOf([&] { readBmp(seekable); }), fromMemory) << "read from a stream";
    OneWay pipe(file, OneWay::After::end);
    std::istream oneWay(&pipe);
    EXPECT_EQ(messageOf([&] { readBmp(oneWay); }), fromMemory) << "read from a stream that cannot seek";
    return fromMemory;
}

std::uint32_t le32(const std::vector<std::uint8_t>& f, std::size_t at)
{
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<std::uint32_t>(f[at + 3]) << 24;
}

// A 3 x 2 picture in each form, written the way the codec writes: reading
// it and writing it again must give the very same bytes.
TEST(BmpCodec, RoundTripIsByteForByte)
{
    BmpFile pal1{.width = 3,
                 .height = 2,
                 .bitsPerPixel = 1,
                 .table = {{0, 0, 0}, {255, 255, 255}},
                 .pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0}};
    BmpFile pal4{.width = 3,
                 .height = 2,
                 .bitsPerPixel = 4,
                 .xPixelsPerMetre = 2835,
                 .yPixelsPerMetre = 2835,
                 .importantColours = 16,
                 .table = testing::vga16Table(),
                 .pixels = {0x0C, 0xF0, 0, 0, 0x78, 0x90, 0, 0}};
    BmpFile grey8{.width = 3,
                  .height = -2,
                  .bitsPerPixel = 8,
                  .xPixelsPerMetre = 3780,
                  .yPixelsPerMetre = 3780,
                  .table = testing::greyTable(),
                  .pixels = {0, 128, 255, 0, 192, 192, 1, 0}};
    BmpFile shortTable{.width = 3,
                       .height = 2,
                       .bitsPerPixel = 8,
                       .table = {{9, 8, 7}, {1, 2, 3}},
                       .pixels = {0, 1, 0, 0, 1, 1, 0, 0}};
    BmpFile rgb16{.width = 3,
                  .height = 2,
                  .bitsPerPixel = 16,
                  .pixels = {0xFF, 0x7F, 0x1F, 0x00, 0x00, 0x7C, 0, 0, 0xE0, 0x03, 0x00, 0x00, 0x10, 0x42, 0, 0}};
    BmpFile rgb565{.width = 3,
                   .height = 2,
                   .bitsPerPixel = 16,
                   .compression = 3,
                   .masks = std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F},
                   .pixels = {0xFF, 0xFF, 0x1F, 0x00, 0x00, 0xF8, 0, 0, 0xE0, 0x07, 0x00, 0x00, 0x10, 0x84, 0, 0}};
    BmpFile rgb24{.width = 3,
                  .height = 2,
                  .bitsPerPixel = 24,
                  .table = {{1, 2, 3}, {4, 5, 6}},
                  .pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}};
    BmpFile rgb32{.width = 3, .height = 2, .bitsPerPixel = 32, .pixels = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0,
                                                                          9, 8, 7, 0, 6, 5, 4, 0, 3, 2, 1, 0}};
    BmpFile rgb32bf{.width = 3,
                    .height = 2,
                    .bitsPerPixel = 32,
                    .compression = 3,
                    .masks = std::array<std::uint32_t, 3>{0xFF000000, 0x00FF0000, 0x0000FF00},
                    .pixels = {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 9, 8, 7, 0, 6, 5, 4, 0, 3, 2, 1}};
    BmpFile core8{.headerSize = 12,
                  .width = 3,
                  .height = 2,
                  .bitsPerPixel = 8,
                  .table = testing::greyTable(),
                  .pixels = {0, 128, 255, 0, 192, 192, 1, 0}};
    BmpFile core4{.headerSize = 12,
                  .width = 3,
                  .height = 2,
                  .bitsPerPixel = 4,
                  .table = testing::vga16Table(),
                  .pixels = {0x0C, 0xF0, 0, 0, 0x78, 0x90, 0, 0}};

    const struct {
        const char* name;
        BmpFile file;
    } cases[] = {{"1 bit", pal1},
                 {"4 bits", pal4},
                 {"8 bits top-down", grey8},
                 {"short table", shortTable},
                 {"16 bits", rgb16},
                 {"5-6-5 masks", rgb565},
                 {"24 bits with colour list", rgb24},
                 {"32 bits", rgb32},
                 {"32 bits masks", rgb32bf},
                 {"core 8 bits", core8},
                 {"core 4 bits", core4}};
    for (const auto& c : cases) {
        const auto bytes = c.file.bytes();
        EXPECT_EQ(encodeBmp(decodeAll(bytes)), bytes) << c.name;
    }
}

TEST(BmpCodec, BoardSizedGreyFileIsLaidOutExactly)
{
    Bitmap board = Bitmap::make(880, 656, 8, testing::greyTable());
    board.xPixelsPerMetre = board.yPixelsPerMetre = 3780;
    board.row(0)[0] = 0;        // top-left black
    board.row(655)[879] = 192;  // bottom-right silver
    const auto file = encodeBmp(board);
    ASSERT_EQ(file.size(), 578358u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    const struct {
        std::size_t offset;
        std::uint32_t value;
    } fields[] = {{2, 578358}, {6, 0},       {10, 1078}, {14, 40},   {18, 880}, {22, 656}, {26, 1 | 8 << 16},
                  {30, 0},     {34, 577280}, {38, 3780}, {42, 3780}, {46, 256}, {50, 0}};
    for (const auto& f : fields)
        EXPECT_EQ(le32(file, f.offset), f.value) << "offset " << f.offset;
    for (std::uint32_t i = 0; i < 256; ++i)
        EXPECT_EQ(le32(file, 54 + 4 * i), i | i << 8 | i << 16) << "table entry " << i;
    // Bottom row first: the last row of the file is the top row of the map.
    EXPECT_EQ(file[1078 + 879], 192);
    EXPECT_EQ(file[1078 + 655 * 880], 0);
}

TEST(BmpCodec, ReadRules)
{
    // 8-bit 2 x 2 with a two-entry table: index 0 red, index 1 green.
    const BmpFile base{.width = 2,
                       .height = 2,
                       .bitsPerPixel = 8,
                       .table = {{255, 0, 0}, {0, 255, 0}},
                       .pixels = {0, 1, 0, 0, 1, 0, 0, 0}};
    const Rgb red{255, 0, 0}, green{0, 255, 0};

    {  // bottom row first for a positive height
        const Bitmap b = decodeAll(base.bytes());
        EXPECT_EQ(colourAt(b, 0, 1), red);
        EXPECT_EQ(colourAt(b, 1, 1), green);
        EXPECT_EQ(colourAt(b, 0, 0), green);
    }
    {  // top row first for a negative height, and written back that way
        BmpFile f = base;
        f.height = -2;
        const Bitmap b = decodeAll(f.bytes());
        EXPECT_EQ(colourAt(b, 0, 0), red);
        EXPECT_FALSE(b.bottomUp);
    }
    {  // colours used 0 on 8 bits means a full 256-entry table
        BmpFile f = base;
        f.table = testing::greyTable();
        f.coloursUsed = 0;
        EXPECT_EQ(decodeAll(f.bytes()).colourTable.size(), 256u);
    }
    {  // an index beyond the table reads as black
        BmpFile f = base;
        f.pixels[0] = 7;
        EXPECT_EQ(colourAt(decodeAll(f.bytes()), 0, 1), kBlack);
    }
    {  // pixels missing at the end of the file read as zero (index 0)
        BmpFile f = base;
        f.pixels = {1, 1, 0, 0, 1};
        const Bitmap b = decodeAll(f.bytes());
        EXPECT_EQ(colourAt(b, 0, 0), green);  // the top row's first byte was there
        EXPECT_EQ(colourAt(b, 1, 0), red);    // its second was not
    }
    {  // the image-size field caps what is read even when more is there
        BmpFile f = base;
        f.pixels = {1, 1, 0, 0, 1, 1, 0, 0};
        f.imageSize = 4;
        const Bitmap b = decodeAll(f.bytes());
        EXPECT_EQ(colourAt(b, 0, 1), green);
        EXPECT_EQ(colourAt(b, 0, 0), red);
    }
    {  // bytes beyond the picture's own rows are not read
        BmpFile f = base;
        f.pixels.resize(64, 1);
        f.imageSize = 64;
        EXPECT_EQ(decodeAll(f.bytes()).pixels.size(), 8u);
    }
    {  // the pixel offset of the file header is not used: pixels follow the table
        auto bytes = base.bytes();
        bytes[10] = 0xFF;
        EXPECT_EQ(colourAt(decodeAll(bytes), 1, 1), green);
    }
}

TEST(BmpCodec, ChannelMasks)
{
    {  // 16 bits without bit fields are 5-5-5; a full channel widens to 255
        const BmpFile f{
            .width = 3, .height = 1, .bitsPerPixel = 16, .pixels = {0x1F, 0x00, 0xE0, 0x03, 0x10, 0x42, 0, 0}};
        const Bitmap b = decodeBmp(f.bytes());
        EXPECT_EQ(colourAt(b, 0, 0), (Rgb{0, 0, 255}));
        EXPECT_EQ(colourAt(b, 1, 0), (Rgb{0, 255, 0}));
        EXPECT_EQ(colourAt(b, 2, 0), (Rgb{132, 132, 132}));  // 16 of 31
    }
    {  // 5-6-5 masks after a 40-byte header
        const BmpFile f{.width = 1,
                        .height = 1,
                        .bitsPerPixel = 16,
                        .compression = 3,
                        .masks = std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F},
                        .pixels = {0xE0, 0x07, 0, 0}};
        EXPECT_EQ(colourAt(decodeBmp(f.bytes()), 0, 0), (Rgb{0, 255, 0}));
    }
    {  // masks inside a 108-byte header; nothing read between header and pixels
        const BmpFile f{.headerSize = 108,
                        .width = 1,
                        .height = 1,
                        .bitsPerPixel = 32,
                        .compression = 3,
                        .masks = std::array<std::uint32_t, 3>{0x000000FF, 0x0000FF00, 0x00FF0000},
                        .pixels = {10, 20, 30, 0}};
        EXPECT_EQ(colourAt(decodeBmp(f.bytes()), 0, 0), (Rgb{10, 20, 30}));
    }
    {  // a mask that is not byte aligned
        const BmpFile f{.width = 1,
                        .height = 1,
                        .bitsPerPixel = 32,
                        .compression = 3,
                        .masks = std::array<std::uint32_t, 3>{0x3FF00000, 0x000FFC00, 0x000003FF},
                        .pixels = {0xFF, 0x03, 0x00, 0x00}};
        EXPECT_EQ(colourAt(decodeBmp(f.bytes()), 0, 0), (Rgb{0, 0, 255}));
    }
}

TEST(BmpCodec, UnreadableFilesGiveTheirError)
{
    const BmpFile good{.width = 2,
                       .height = 2,
                       .bitsPerPixel = 8,
                       .table = {{0, 0, 0}, {255, 255, 255}},
                       .pixels = {0, 1, 0, 0, 1, 0, 0, 0}};
    const std::string readError = "Stream-Read-Fehler", invalid = "Bitmap ist ungültig";
    auto with = [&](auto change) {
        BmpFile f = good;
        change(f);
        return f.bytes();
    };
    auto cut = [](std::vector<std::uint8_t> b, std::size_t length) {
        b.resize(length);
        return b;
    };
    auto bytes = good.bytes();
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        std::string error;
    } cases[] = {
        {"shorter than the file header", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 13), readError},
        {"header size cut off", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16), readError},
        {"info header cut off", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40), readError},
        {"colour table cut off", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 58), readError},
        {"colours used beyond the file", with([](BmpFile& f) { f.coloursUsed = 0x40000000; }), readError},
        {"header size beyond the file",
         [&] {
             auto b = bytes;
             b[17] = 0xFF;
             return b;
         }(),
         readError},
        {"not BM",
         [&] {
             auto b = bytes;
             b[0] = 'I';
             return b;
         }(),
         invalid},
        {"icon file", {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}, invalid},
        {"two planes", with([](BmpFile& f) { f.planes = 2; }), invalid},
        {"2 bits per pixel", with([](BmpFile& f) { f.bitsPerPixel = 2; }), invalid},
        {"run-length 8 top row first", with([](BmpFile& f) {
             f.compression = 1;
             f.height = -2;
         }),
         invalid},
        {"run-length 4 on 8 bits", with([](BmpFile& f) { f.compression = 2; }), invalid},
        {"run-length 8 on 4 bits", with([](BmpFile& f) {
             f.compression = 1;
             f.bitsPerPixel = 4;
         }),
         invalid},
        {"run-length 24", with([](BmpFile& f) {
             f.compression = 4;
             f.bitsPerPixel = 24;
         }),
         invalid},
        {"bit fields on 8 bits", with([](BmpFile& f) { f.compression = 3; }), invalid},
        {"header of 20 bytes", with([](BmpFile& f) { f.headerSize = 20; }), invalid},
        {"zero width", with([](BmpFile& f) { f.width = 0; }), invalid},
        {"negative width", with([](BmpFile& f) { f.width = -2; }), invalid},
        {"zero height", with([](BmpFile& f) { f.height = 0; }), invalid},
        {"enormous picture", with([](BmpFile& f) {
             f.width = 3000000;
             f.height = 2000000;
         }),
         invalid},
        {"most negative height", with([](BmpFile& f) { f.height = INT32_MIN; }), invalid},
        {"long header cut off after its fields", cut(with([](BmpFile& f) { f.headerSize = 124; }), 14 + 60), readError},
        {"long table cut off after the entries kept",
         cut(with([](BmpFile& f) { f.table = testing::greyTable(300); }), 14 + 40 + 4 * 256 + 4), readError},
        {"colour list beyond the file", with([](BmpFile& f) {
             f.bitsPerPixel = 24;
             f.coloursUsed = 0x40000000;
         }),
         readError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.file), c.error) << c.name;

    // A stream set to throw on its faults fails as any other.
    std::istringstream throwing(std::string(bytes.begin(), bytes.begin() + 40));
    throwing.exceptions(std::ios::failbit | std::ios::badbit);
    EXPECT_EQ(messageOf([&] { readBmp(throwing); }), readError);
}

TEST(BmpCodec, EmptyFileIsEmptyPictureAndWritesNothing)
{
    const Bitmap b = decodeAll({});
    EXPECT_TRUE(b.empty());
    EXPECT_TRUE(encodeBmp(b).empty());
}

TEST(BmpCodec, ColoursBeyondWhatThePictureCanUseArePassedOver)
{
    // An indexed picture keeps the 2^bits entries its pixels can index, a
    // picture of more bits a colour list of at most kMaxColourList; the rest
    // of the table is passed over to the pixels, and what is kept is written.
    const struct {
        const char* what;
        std::uint16_t bits;
        std::size_t listed, kept;
    } cases[] = {{"8 bits, 300 listed", 8, 300, 256}, {"4 bits, 20 listed", 4, 20, 16},
                 {"1 bit, 3 listed", 1, 3, 2},        {"8 bits, 256 listed", 8, 256, 256},
                 {"8 bits, 2 listed", 8, 2, 2},       {"24 bits, 300 listed", 24, 300, kMaxColourList},
                 {"24 bits, 2 listed", 24, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BmpFile f{
            .width = 3, .height = 2, .bitsPerPixel = c.bits, .table = testing::greyTable(static_cast<int>(c.listed))};
        f.table.back() = {1, 2, 3};
        f.pixels.assign(2 * f.stride(), 0);
        f.pixels[0] = 0x80;      // the bottom row's first pixel
        f.pixels.back() = 0x5A;  // the top row's padding, which reads as zero
        const Bitmap read = decodeAll(f.bytes());
        EXPECT_EQ(read.colourTable,
                  std::vector<Rgb>(f.table.begin(), f.table.begin() + static_cast<std::ptrdiff_t>(c.kept)));
        EXPECT_EQ(read.row(1)[0], 0x80) << "the pixels begin right after the whole table";

        const auto written = encodeBmp(read);
        const std::size_t offset = 14 + 40 + 4 * c.kept;
        EXPECT_EQ(le32(written, 46), c.kept) << "colours used";
        EXPECT_EQ(le32(written, 10), offset) << "pixel offset";
        EXPECT_EQ(le32(written, 2), written.size()) << "file size";
        ASSERT_EQ(written.size(), offset + f.pixels.size());
        const Bitmap again = decodeAll(written);
        EXPECT_EQ(again.colourTable, read.colourTable);
        EXPECT_EQ(again.pixels, read.pixels);
    }
}

TEST(BmpCodec, PictureMadeWithALongerTableWritesWhatAReadKeeps)
{
    Bitmap made = Bitmap::make(2, 1, 4, testing::greyTable(40));
    made.row(0)[0] = 0xF1;
    const auto written = encodeBmp(made);
    EXPECT_EQ(le32(written, 46), 16u) << "colours used";
    const Bitmap read = decodeAll(written);
    EXPECT_EQ(read.colourTable, std::vector<Rgb>(made.colourTable.begin(), made.colourTable.begin() + 16));
    EXPECT_EQ(read.pixels, made.pixels);
}

TEST(BmpCodec, WidthIsLimitedOnlyByThePixelBuffer)
{
    // 2^26 pixels in one row: 8 MiB at 1 bit, 32 MiB at 4 bits.
    for (const std::uint16_t bits : {1, 4}) {
        SCOPED_TRACE(bits);
        BmpFile f{.width = 1 << 26, .height = 1, .bitsPerPixel = bits, .table = {{0, 0, 0}, {255, 255, 255}}};
        f.pixels = {0x10, 0, 0, 0x01};  // the file ends early: the rest of the row is zero
        const Bitmap b = decodeAll(f.bytes());
        ASSERT_EQ(b.width, 1 << 26);
        ASSERT_EQ(b.pixels.size(), (std::size_t{1} << 26) * bits / 8);
        EXPECT_EQ(b.row(0)[0], 0x10);
        EXPECT_EQ(b.row(0)[3], 0x01);
        EXPECT_EQ(std::count(b.pixels.begin(), b.pixels.end(), 0), static_cast<std::ptrdiff_t>(b.pixels.size() - 2));
    }
}

TEST(BmpCodec, StreamIsReadOnlyAsFarAsTheHeadersAsk)
{
    const struct {
        const char* what;
        BmpFile file;
    } cases[] = {
        {"table and pixels",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 8,
          .table = testing::greyTable(),
          .pixels = std::vector<std::uint8_t>(8, 7)}},
        {"image size asks for less than the picture",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 8,
          .imageSize = 4,
          .table = testing::greyTable(),
          .pixels = {1, 2, 3, 0}}},
        {"image size asks for more than the picture",
         {.width = 1, .height = 1, .bitsPerPixel = 24, .imageSize = 1 << 30, .pixels = {1, 2, 3, 0}}},
        {"bit fields after the header",
         {.width = 1,
          .height = -1,
          .bitsPerPixel = 32,
          .compression = 3,
          .masks = std::array<std::uint32_t, 3>{0xFF0000, 0xFF00, 0xFF},
          .pixels = {1, 2, 3, 0}}},
        {"header longer than its fields",
         {.headerSize = 124, .width = 1, .height = 1, .bitsPerPixel = 24, .pixels = {1, 2, 3, 0}}},
        {"table longer than the picture uses",
         {.width = 1, .height = 1, .bitsPerPixel = 8, .table = testing::greyTable(5000), .pixels = {9, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        const auto bytes = c.file.bytes();
        OneWay source(bytes, OneWay::After::endlessBytes);
        std::istream stream(&source);
        const Bitmap b = readBmp(stream);
        EXPECT_EQ(source.taken(), bytes.size()) << c.what;
        EXPECT_EQ(encodeBmp(b), encodeBmp(decodeBmp(bytes))) << c.what;
    }
    // Endless bytes that are no bitmap fail at their first bytes.
    OneWay zeros({}, OneWay::After::endlessBytes);
    std::istream stream(&zeros);
    EXPECT_THROW(readBmp(stream), EditorError);
    EXPECT_LE(zeros.taken(), 18u);
}

// A stream's pixels are read in blocks of about 1 MiB, each turned the right
// way up where it lands: a picture of several blocks, whole or cut off at
// or near a block's end, reads as it does from memory.
TEST(BmpCodec, PicturesOfManyReadBlocksReadAsFromMemory)
{
    constexpr std::size_t kRow = 4500, kRows = 700;  // 3 MiB
    constexpr std::size_t kRowsPerBlock = (1 << 20) / kRow;
    for (const bool bottomUp : {true, false}) {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        Bitmap b = Bitmap::make(1500, kRows, 24);
        for (std::size_t i = 0; i < b.pixels.size(); ++i)
            b.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / kRow);
        b.bottomUp = bottomUp;
        const std::vector<std::uint8_t> file = encodeBmp(b);
        EXPECT_EQ(decodeAll(file).pixels, b.pixels);
        const std::size_t pixelsAt = file.size() - b.pixels.size();
        for (const std::size_t cut : {kRowsPerBlock * kRow, kRowsPerBlock * kRow + 1, 2 * kRowsPerBlock * kRow - 17,
                                      (kRows - 1) * kRow + 100}) {
            SCOPED_TRACE(cut);
            const Bitmap read = decodeAll({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(pixelsAt + cut)});
            const std::size_t wholeRows = cut / kRow;
            const std::size_t lastRow = bottomUp ? kRows - wholeRows : wholeRows - 1;
            EXPECT_TRUE(std::equal(b.row(static_cast<int>(lastRow)), b.row(static_cast<int>(lastRow)) + kRow,
                                   read.row(static_cast<int>(lastRow))))
                << "the last whole row the file holds is in its place";
        }
    }
}

TEST(BmpCodec, RowPaddingIsWrittenAsZero)
{
    const BmpFile f{
        .width = 3, .height = 1, .bitsPerPixel = 4, .table = testing::vga16Table(), .pixels = {0x12, 0x3F, 0xAB, 0xCD}};
    const auto written = encodeBmp(decodeBmp(f.bytes()));
    const std::vector<std::uint8_t> pixels(written.end() - 4, written.end());
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0x12, 0x30, 0, 0}));
}

// Pixels are made a block of rows at a time, and a bottom-up file read from
// a seekable stream is read from its end: a picture cut off anywhere near
// the end of such a block, or announcing fewer bytes than it needs, keeps
// every byte the file holds in its place and is zero beyond.
TEST(BmpCodec, PicturesCutNearARowBlockKeepWhatTheFileHolds)
{
    constexpr std::size_t kRow = 3000, kRows = 400;  // about 1.1 MiB, four blocks of 87 rows and more
    Bitmap b = Bitmap::make(1000, kRows, 24);
    for (std::size_t i = 0; i < b.pixels.size(); ++i)
        b.pixels[i] = static_cast<std::uint8_t>(1 + i % 251);
    const std::vector<std::uint8_t> file = encodeBmp(b);
    const std::size_t pixelsAt = file.size() - b.pixels.size();
    // The file's bytes from its first row (the bottom one) on: `held` of them.
    auto expectedFor = [&](std::size_t held) {
        Bitmap e = b;
        for (std::size_t fileRow = 0; fileRow < kRows; ++fileRow) {
            std::uint8_t* row = e.row(static_cast<int>(kRows - 1 - fileRow));
            const std::size_t from = fileRow * kRow;
            const std::size_t kept = from < held ? std::min(kRow, held - from) : 0;
            std::fill(row + kept, row + kRow, 0);
        }
        return e.pixels;
    };
    const std::size_t block = (256 << 10) / kRow * kRow;
    for (const std::size_t held : {block - 1, block, block + 1, 2 * block + kRow / 2, 3 * block - 5, kRow - 1}) {
        SCOPED_TRACE(held);
        EXPECT_EQ(decodeAll({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(pixelsAt + held)}).pixels,
                  expectedFor(held))
            << "cut off";
        std::vector<std::uint8_t> announcing = file;
        for (int i = 0; i < 4; ++i)
            announcing[34 + i] = static_cast<std::uint8_t>(held >> (8 * i));
        EXPECT_EQ(decodeAll(announcing).pixels, expectedFor(held)) << "announcing fewer bytes";
    }
}

// The indices of a picture's pixels, top row first.
std::vector<std::vector<int>> indicesOf(const Bitmap& b)
{
    const PixelCodec codec(b);
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(b.height));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            rows[static_cast<std::size_t>(y)].push_back(static_cast<int>(codec.native(b, x, y)));
    return rows;
}

// A run-length file of the given depth (compression 1 for 8 bits, 2 for 4)
// holding `data` as its compressed pixels, announced whole unless told.
std::vector<std::uint8_t> runLengthFile(int width, int height, std::uint16_t bits, std::vector<std::uint8_t> data,
                                        std::optional<std::uint32_t> imageSize = {})
{
    BmpFile f{.width = width,
              .height = height,
              .bitsPerPixel = bits,
              .compression = bits == 8 ? 1u : 2u,
              .imageSize = imageSize.value_or(static_cast<std::uint32_t>(data.size())),
              .table = testing::greyTable(bits == 8 ? 256 : 16),
              .pixels = std::move(data)};
    return f.bytes();
}

// Each case is read from memory, from a stream that can seek and from one
// that cannot; all three must give the picture shown, top row first, and
// that picture writes back uncompressed with the same pixels.
TEST(BmpCodec, RunLengthPixels)
{
    using Rows = std::vector<std::vector<int>>;
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        Rows expected;
    } cases[] = {
        {"runs, line ends and the end of the picture, bottom row first",
         runLengthFile(4, 3, 8, {2, 5, 2, 6, 0, 0, 4, 7, 0, 0, 1, 9, 0, 1}),
         {{9, 0, 0, 0}, {7, 7, 7, 7}, {5, 5, 6, 6}}},
        {"a run crossing the row's end is cut there, not carried into the next row",
         runLengthFile(4, 3, 8, {6, 3, 1, 4, 0, 0, 1, 8, 0, 1}),
         {{0, 0, 0, 0}, {8, 0, 0, 0}, {3, 3, 3, 3}}},
        {"runs without line ends stay in their row",
         runLengthFile(4, 3, 8, {3, 1, 3, 2, 0, 0, 4, 3}),
         {{0, 0, 0, 0}, {3, 3, 3, 3}, {1, 1, 1, 2}}},
        {"an absolute run of odd length is padded to 16 bits",
         runLengthFile(4, 3, 8, {0, 3, 1, 2, 3, 0xEE, 1, 4, 0, 1}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 4}}},
        {"an absolute run crossing the row's end is cut there",
         runLengthFile(4, 3, 8, {0, 5, 1, 2, 3, 4, 5, 0xEE, 0, 0, 1, 6, 0, 1}),
         {{0, 0, 0, 0}, {6, 0, 0, 0}, {1, 2, 3, 4}}},
        {"a delta moves right and up; the pixels passed over are zero",
         runLengthFile(4, 3, 8, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}),
         {{0, 0, 0, 0}, {0, 0, 0, 2}, {1, 0, 0, 0}}},
        {"a delta past the row's end, then a run: nothing of it is written",
         runLengthFile(4, 3, 8, {0, 2, 9, 0, 2, 5, 0, 0, 1, 6, 0, 1}),
         {{0, 0, 0, 0}, {6, 0, 0, 0}, {0, 0, 0, 0}}},
        {"a delta past the top ends the picture",
         runLengthFile(4, 3, 8, {1, 1, 0, 2, 0, 5, 1, 2, 0, 0, 1, 3}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}},
        {"a delta of the largest steps from the top row",
         runLengthFile(4, 3, 8, {0, 0, 0, 0, 0, 2, 255, 255, 4, 9}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"line ends past the top end the picture",
         runLengthFile(4, 3, 8, {0, 0, 0, 0, 0, 0, 4, 7, 0, 0, 4, 7}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"data after the end of the picture are ignored",
         runLengthFile(4, 3, 8, {1, 1, 0, 1, 1, 2, 0, 0, 4, 4}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}},
        {"data beyond the image-size field are not read",
         runLengthFile(4, 3, 8, {1, 1, 1, 2, 0, 1}, 2),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}},
        {"a file cut inside an absolute run keeps the pixels it holds",
         runLengthFile(4, 3, 8, {2, 5, 0, 4, 1}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {5, 5, 1, 0}}},
        {"a file cut inside a run's two bytes",
         runLengthFile(4, 3, 8, {2, 5, 3}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {5, 5, 0, 0}}},
        {"a file cut inside a delta",
         runLengthFile(4, 3, 8, {1, 1, 0, 2, 1}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}},
        {"a file cut before an absolute run's padding",
         runLengthFile(4, 3, 8, {0, 3, 1, 2, 3}),
         {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 0}}},
        {"no data at all", runLengthFile(4, 3, 8, {}), {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        {"4 bits: a run alternates its two nibbles; absolute runs of 3 and 5 pixels",
         runLengthFile(5, 3, 4, {5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 0, 0, 5, 0x67, 0x89, 0xA0, 0xEE, 0, 1}),
         {{6, 7, 8, 9, 10}, {3, 4, 5, 0, 0}, {1, 2, 1, 2, 1}}},
        {"4 bits: a run from an odd column, cut at the row's end",
         runLengthFile(5, 2, 4, {0, 2, 1, 0, 6, 0xAB, 0, 0, 0, 3, 0xCD, 0xEF, 0, 1}),
         {{12, 13, 14, 0, 0}, {0, 10, 11, 10, 11}}},
        {"4 bits: an absolute run crossing the row's end and one cut inside",
         runLengthFile(3, 2, 4, {0, 4, 0x12, 0x34, 0, 0, 0, 6, 0x56}),
         {{5, 6, 0}, {1, 2, 3}}},
        {"4 bits: long and short runs from odd and even columns share the bytes they meet in",
         runLengthFile(40, 1, 4, {1, 0x12, 19, 0x34, 20, 0x56, 0, 1}),
         {{1, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3,
           5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6, 5, 6}}},
        {"4 bits: a long run from an odd column, cut at the row's end",
         runLengthFile(21, 1, 4, {1, 0x70, 30, 0x9A, 0, 1}),
         {{7, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10}}},
        {"4 bits: absolute runs of odd and even length from odd columns, and one cut at the row's end",
         runLengthFile(12, 2, 4,
                       {1, 0x10, 0,    5, 0x23, 0x45, 0x60, 0,    1,    0x70, 0,    4,    0x89, 0xAB, 1,    0xC0, 0,
                        0, 1,    0xF0, 0, 16,   0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF1, 2,    0x22, 0,    1}),
         {{15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
        {"4 bits: a long absolute run of odd length from an even column, then a run",
         runLengthFile(20, 1, 4, {0, 17, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF1, 0x20, 0, 3, 0xEE, 0, 1}),
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2, 14, 14, 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap b = decodeAll(c.file);
        EXPECT_EQ(indicesOf(b), c.expected);
        const auto written = encodeBmp(b);
        EXPECT_EQ(le32(written, 30), 0u) << "written uncompressed";
        EXPECT_EQ(decodeBmp(written).pixels, b.pixels);
    }
}

// A run-length picture whose data span several of the stream's read blocks:
// whole, and cut on either side of a block's end, it reads from a stream as
// it does from memory, so runs crossing a block's end are taken whole.
TEST(BmpCodec, RunLengthDataOfManyReadBlocksReadAsFromMemory)
{
    constexpr int kWidth = 3000, kRows = 900;
    std::vector<std::uint8_t> data;
    Bitmap expected = Bitmap::make(kWidth, kRows, 8, testing::greyTable());
    for (int fromBottom = 0; fromBottom < kRows; ++fromBottom) {
        std::uint8_t* row = expected.row(kRows - 1 - fromBottom);
        for (int x = 0; x < kWidth;) {
            // 201 varied pixels (odd, so padded), then a run of 49.
            const int absolute = std::min(201, kWidth - x);
            data.push_back(0);
            data.push_back(static_cast<std::uint8_t>(absolute));
            for (int i = 0; i < absolute; ++i, ++x)
                data.push_back(row[x] = static_cast<std::uint8_t>(x * 7 + fromBottom));
            if (absolute % 2)
                data.push_back(0);
            const int run = std::min(49, kWidth - x);
            if (run >= 1) {
                data.push_back(static_cast<std::uint8_t>(run));
                data.push_back(static_cast<std::uint8_t>(fromBottom));
                std::fill_n(row + x, run, static_cast<std::uint8_t>(fromBottom));
                x += run;
            }
        }
        data.push_back(0);
        data.push_back(0);
    }
    ASSERT_GT(data.size(), std::size_t{2} << 20);
    EXPECT_EQ(decodeAll(runLengthFile(kWidth, kRows, 8, data)).pixels, expected.pixels);
    for (std::size_t block = 1 << 20; block < data.size(); block += 1 << 20)
        for (const std::size_t cut : {block - 1, block, block + 1, block + 3}) {
            SCOPED_TRACE(cut);
            decodeAll(runLengthFile(kWidth, kRows, 8, {data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut)}));
        }
}

// The same for 4 bits, where every absolute run starts on an odd column
// and holds an odd count, so that runs crossing a block's end meet the
// picture's bytes half-way; the pixels are laid out by the format's rules.
TEST(BmpCodec, RunLength4DataOfManyReadBlocksReadAsFromMemory)
{
    constexpr int kWidth = 3001, kRows = 1800;
    std::vector<std::uint8_t> data;
    std::vector<std::vector<int>> expected(kRows, std::vector<int>(kWidth));
    for (int fromBottom = 0; fromBottom < kRows; ++fromBottom) {
        std::vector<int>& row = expected[static_cast<std::size_t>(kRows - 1 - fromBottom)];
        int x = 0;
        auto run = [&](int count, int high, int low) {
            data.push_back(static_cast<std::uint8_t>(count));
            data.push_back(static_cast<std::uint8_t>(high << 4 | low));
            for (int i = 0; i < count && x < kWidth; ++i)
                row[static_cast<std::size_t>(x++)] = i % 2 ? low : high;
        };
        while (x < kWidth) {
            run(1, fromBottom % 16, 0);
            const int absolute = std::min(201, kWidth - x);
            if (absolute < 3) {
                run(absolute, 5, 5);
                continue;
            }
            data.push_back(0);
            data.push_back(static_cast<std::uint8_t>(absolute));
            const std::size_t bytes = (static_cast<std::size_t>(absolute) + 1) / 2;
            for (std::size_t b = 0; b < bytes; ++b) {
                const int high = (x + fromBottom) % 16;
                const int low = 2 * b + 1 < static_cast<std::size_t>(absolute) ? (x + 1 + fromBottom) % 16 : 0;
                data.push_back(static_cast<std::uint8_t>(high << 4 | low));
                row[static_cast<std::size_t>(x++)] = high;
                if (2 * b + 1 < static_cast<std::size_t>(absolute))
                    row[static_cast<std::size_t>(x++)] = low;
            }
            if (bytes % 2)
                data.push_back(0);
            if (x < kWidth)
                run(std::min(49, kWidth - x), 3, 12);
        }
        data.push_back(0);
        data.push_back(0);
    }
    ASSERT_GT(data.size(), std::size_t{2} << 20);
    EXPECT_EQ(indicesOf(decodeAll(runLengthFile(kWidth, kRows, 4, data))), expected);
    for (std::size_t block = 1 << 20; block < data.size(); block += 1 << 20)
        for (const std::size_t cut : {block - 1, block, block + 1, block + 3}) {
            SCOPED_TRACE(cut);
            decodeAll(runLengthFile(kWidth, kRows, 4, {data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut)}));
        }
}

}  // namespace
}  // namespace torvanel
