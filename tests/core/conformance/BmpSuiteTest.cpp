// The reader against the shared bitmap corpus: the good files read with the
// pixels an independent reader sees, the questionable ones we read with the
// pixels the format's rules and the good originals give, and no file of any
// folder gets anything but a picture or the program's own error. Another
// program is the reference for well-formed files only: what it makes of a
// cut or undefined one changes with its updates.

#include "BmpCodec.h"
#include "EditorError.h"
#include "Picture.h"
#include "ReferenceTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <new>
#include <span>
#include <sstream>
#include <string>
#include <vector>

// Records the largest single allocation while a test asks for it, so that a
// refused file can be shown not to have reserved memory for its pixels first.
namespace {
std::atomic<bool> gTrackAllocations{false};
std::atomic<std::size_t> gLargestAllocation{0};
}  // namespace

// The replacement pair below allocates with malloc and frees with free; GCC
// cannot see that the two belong together once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size)
{
    if (gTrackAllocations.load(std::memory_order_relaxed)) {
        std::size_t seen = gLargestAllocation.load(std::memory_order_relaxed);
        while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {}
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Every other form that allocates without a stated alignment goes the same
// way, so that none of them meets a delete of another allocator: the
// sanitizer's runtime replaces each form it is not given.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace torvanel::conformance {
namespace {

const fs::path kSuite = BMPSUITE_DIR;
constexpr const char* kInvalid = "Bitmap ist ungültig";
constexpr const char* kStreamRead = "Stream-Read-Fehler";

// The largest allocation made while `action` runs.
template <typename Action> std::size_t largestAllocationDuring(Action action)
{
    gLargestAllocation = 0;
    gTrackAllocations = true;
    try {
        action();
    } catch (...) {
        gTrackAllocations = false;
        throw;
    }
    gTrackAllocations = false;
    return gLargestAllocation;
}

Bitmap decodeFile(const std::string& name) { return decodeBmp(readFile(kSuite / name)); }

// "folder/name.bmp" of every file of a folder, sorted.
std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kSuite / folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".bmp")
            names.push_back(folder + "/" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> goodFiles() { return filesIn("g"); }

std::vector<std::string> allFiles()
{
    std::vector<std::string> names;
    for (const char* folder : {"g", "q", "b"}) {
        auto some = filesIn(folder);
        names.insert(names.end(), some.begin(), some.end());
    }
    return names;
}

// The run-length files of every folder: compressed 8- and 4-bit pictures,
// some with deltas and data cut short, some broken, and other forms.
std::vector<std::string> runLengthFiles()
{
    auto names = allFiles();
    std::erase_if(names, [](const std::string& name) { return name.find("rle") == std::string::npos; });
    return names;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param.substr(0, info.param.size() - 4);  // without ".bmp"
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The message of the EditorError that `action` throws, or "" if it throws none.
template <typename Action> std::string errorOf(Action action)
{
    try {
        action();
    } catch (const EditorError& e) {
        return e.what();
    }
    return {};
}

// A decoded picture must be self-consistent and survive being written and
// read again unchanged.
void expectWellFormedAndRoundTrips(const Bitmap& b)
{
    if (b.empty()) {
        EXPECT_TRUE(b.pixels.empty());
        return;
    }
    ASSERT_EQ(b.stride, Bitmap::strideFor(b.width, b.bitsPerPixel));
    ASSERT_EQ(b.pixels.size(), b.stride * static_cast<std::size_t>(b.height));
    const Bitmap again = decodeBmp(encodeBmp(b));
    EXPECT_EQ(again.width, b.width);
    EXPECT_EQ(again.height, b.height);
    EXPECT_EQ(again.bitsPerPixel, b.bitsPerPixel);
    EXPECT_EQ(again.coreHeader, b.coreHeader);
    EXPECT_EQ(again.bottomUp, b.bottomUp);
    // A file may list more colours than the picture can use; what a read
    // keeps, at most 2^bits or the bounded colour list, is written back whole.
    EXPECT_LE(b.colourTable.size(), b.indexed() ? std::size_t{1} << b.bitsPerPixel : kMaxColourList);
    EXPECT_EQ(again.colourTable, b.colourTable);
    EXPECT_EQ(again.bitFields, b.bitFields);
    if (b.bitFields) {
        EXPECT_EQ(again.masks, b.masks);
    }
    // Same bytes, table and masks: the same colours on screen.
    EXPECT_EQ(again.pixels, b.pixels);
}

TEST(BmpSuite, CorpusIsPresent)
{
    // Without this the tests over the listings below would pass on nothing.
    EXPECT_GE(filesIn("g").size(), 20u) << "no corpus in " << kSuite << "; set BMPSUITE_DIR";
    EXPECT_GE(filesIn("q").size(), 20u);
    EXPECT_GE(filesIn("b").size(), 10u);
}

// Every good file reads, and shows the pixels ImageMagick sees in it: each is
// well-formed (its sizes, colour count, offset and pixel data agree, and the
// run-length ones write every pixel and end with the end of the picture).
// Channels narrower than 8 bits (the 16-bit files) may differ by one step of
// rounding when widened; everything else must match exactly.
class GoodFile : public ::testing::TestWithParam<std::string> {};

TEST_P(GoodFile, ReadsWithTheReferencePixels)
{
    Bitmap b;
    ASSERT_NO_THROW(b = decodeFile(GetParam()));
    if (!haveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed; the reference pixels come from it";
    const auto reference = readWithImageMagick(kSuite / GetParam());
    ASSERT_TRUE(reference) << "ImageMagick cannot read " << GetParam();
    const bool narrowChannels = b.bitsPerPixel == 16
        || (b.bitFields
            && std::any_of(b.masks.begin(), b.masks.end(), [](std::uint32_t m) { return std::popcount(m) < 8; }));
    EXPECT_TRUE(samePixels(pixelsOf(b), *reference, narrowChannels ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Corpus, GoodFile, ::testing::ValuesIn(goodFiles()), testName);

// Every file of every folder either reads, to a picture that writes back
// unchanged, or fails with the program's error; so does every truncation of
// it. Anything else (another exception, a crash, a sanitizer report, a hang
// caught by the test's time limit) is a fault.
class AnyFile : public ::testing::TestWithParam<std::string> {};

void expectPictureOrEditorError(std::span<const std::uint8_t> bytes, std::size_t length)
{
    SCOPED_TRACE("first " + std::to_string(length) + " bytes");
    try {
        // The size read from the headers alone never reads past the bytes
        // and is the decoded picture's.
        const BmpSize size = bmpSize(bytes.first(length));
        const Bitmap b = decodeBmp(bytes.first(length));
        expectWellFormedAndRoundTrips(b);
        if (!b.empty()) {
            EXPECT_EQ(size.width, b.width);
            EXPECT_EQ(size.height, b.height);
        }
    } catch (const EditorError& e) {
        EXPECT_TRUE(std::string(e.what()) == kInvalid || std::string(e.what()) == kStreamRead) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not the program's error: " << e.what();
    }
}

TEST_P(AnyFile, ReadsOrFailsWithTheProgramsError)
{
    const auto bytes = readFile(kSuite / GetParam());
    ASSERT_FALSE(bytes.empty());
    expectPictureOrEditorError(bytes, bytes.size());
}

TEST_P(AnyFile, EveryTruncationReadsOrFailsWithTheProgramsError)
{
    const auto bytes = readFile(kSuite / GetParam());
    // Every cut inside the headers and the start of a colour table, then cuts
    // spread over the rest of the file.
    std::vector<std::size_t> cuts;
    for (std::size_t n = 1; n < std::min<std::size_t>(bytes.size(), 160); ++n)
        cuts.push_back(n);
    for (std::size_t i = 1; i < 24; ++i)
        cuts.push_back(bytes.size() * i / 24);
    for (std::size_t n : cuts)
        expectPictureOrEditorError(bytes, n);
}

INSTANTIATE_TEST_SUITE_P(Corpus, AnyFile, ::testing::ValuesIn(allFiles()), testName);

// Run-length files read from memory and from a stream alike, whole and cut
// at every length: the same picture or the same error.
class RunLengthFile : public ::testing::TestWithParam<std::string> {};

TEST_P(RunLengthFile, ReadsFromAStreamAsFromMemoryWholeAndCutAnywhere)
{
    const auto bytes = readFile(kSuite / GetParam());
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::span<const std::uint8_t> file = std::span(bytes).first(length);
        Bitmap fromMemory, fromStream;
        const std::string memoryError = errorOf([&] { fromMemory = decodeBmp(file); });
        std::istringstream stream(std::string(file.begin(), file.end()));
        const std::string streamError = errorOf([&] { fromStream = readBmp(stream); });
        ASSERT_EQ(streamError, memoryError) << "first " << length << " bytes";
        ASSERT_EQ(fromStream.pixels, fromMemory.pixels) << "first " << length << " bytes";
        ASSERT_EQ(fromStream.colourTable, fromMemory.colourTable) << "first " << length << " bytes";
    }
}

// Opened by name, through the file's own buffer, as a map or overlay is.
TEST_P(RunLengthFile, OpensFromItsFileAsFromMemory)
{
    Bitmap fromMemory;
    const std::string memoryError = errorOf([&] { fromMemory = decodeFile(GetParam()); });
    Picture picture;
    EXPECT_EQ(errorOf([&] { picture.LoadFromFile((kSuite / GetParam()).string()); }), memoryError);
    if (memoryError.empty()) {
        EXPECT_EQ(picture.content().pixels, fromMemory.pixels);
        EXPECT_EQ(picture.content().bitsPerPixel, fromMemory.bitsPerPixel);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, RunLengthFile, ::testing::ValuesIn(runLengthFiles()), testName);

// The questionable run-length files draw the picture of g/pal8.bmp or
// g/pal4.bmp but leave pixels out, which the format leaves undefined: we show
// index 0 there, and every pixel the file does write with the original's
// colour. Where each file leaves pixels out was read off its bytes. All four
// skip, by deltas, the white strokes of the letters in rows 21 to 42 (counted
// from the bottom, as the file stores them), columns 27 to 100; the "cut"
// ones also end some rows early and the picture after row 58.
TEST(BmpSuite, RunLengthFilesLeavingPixelsOutShowIndexZeroThere)
{
    // Their colour 0, a colour the picture does not use.
    constexpr Rgb kColourZero{128, 0, 255};
    const struct {
        const char* name;
        const char* whole;  // the same picture uncompressed
        int rowsHeld;       // rows from the bottom before the end of the picture
        // Rows 0, 4, 8 ... from the bottom: the column where each one's data
        // end (127, the width, for a whole row).
        std::vector<int> fourthRowEnds;
    } cases[] = {
        {"q/pal8rletrns.bmp", "g/pal8.bmp", 64, {}},
        {"q/pal4rletrns.bmp", "g/pal4.bmp", 64, {}},
        {"q/pal8rlecut.bmp", "g/pal8.bmp", 59, {69, 69, 127, 69, 69, 70, 74, 74, 66, 70, 74, 79, 69, 69, 127}},
        {"q/pal4rlecut.bmp", "g/pal4.bmp", 59, {64, 64, 64, 64, 64, 64, 64, 64, 66, 70, 64, 64, 64, 64, 64}},
    };
    // g/pal4.bmp dithers other whites between the strokes; g/pal8.bmp draws
    // the strokes alone in white.
    const RgbImage letters = pixelsOf(decodeFile("g/pal8.bmp"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RgbImage whole = pixelsOf(decodeFile(c.whole));
        RgbImage expected = whole;
        for (int y = 0; y < whole.height; ++y) {
            const int fromBottom = whole.height - 1 - y;
            int rowEnd = fromBottom < c.rowsHeld ? whole.width : 0;
            if (fromBottom % 4 == 0 && static_cast<std::size_t>(fromBottom / 4) < c.fourthRowEnds.size())
                rowEnd = c.fourthRowEnds[static_cast<std::size_t>(fromBottom / 4)];
            for (int x = 0; x < whole.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * whole.width + x);
                const bool stroke
                    = fromBottom >= 21 && fromBottom <= 42 && x >= 27 && x <= 100 && letters.pixels[i] == kWhite;
                if (stroke || x >= rowEnd)
                    expected.pixels[i] = kColourZero;
            }
        }
        Bitmap b;
        ASSERT_NO_THROW(b = decodeFile(c.name));
        ASSERT_FALSE(b.colourTable.empty());
        EXPECT_EQ(b.colourTable.front(), kColourZero);
        EXPECT_TRUE(samePixels(pixelsOf(b), expected));
    }
}

TEST(BmpSuite, OtherRunLengthFormsAreRefusedAsInvalid)
{
    // 24-bit runs are no Windows form, and runs fill rows from the bottom up.
    for (const char* name : {"q/rgb24rle24.bmp", "b/rletopdown.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorOf([&] { decodeFile(name); }), kInvalid);
    }
}

// A 54-byte file: the file header and a 40-byte info header, nothing else.
std::vector<std::uint8_t> headerOnly(std::int64_t width, std::int64_t height, int bits, std::uint32_t coloursUsed = 0)
{
    std::vector<std::uint8_t> f{'B', 'M'};
    auto put = [&](std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            f.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(54, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint64_t>(width), 4);
    put(static_cast<std::uint64_t>(height), 4);
    put(1, 2);
    put(static_cast<std::uint64_t>(bits), 2);
    put(0, 4);  // compression
    put(0, 4);  // image size
    put(0, 8);  // resolution
    put(coloursUsed, 4);
    put(0, 4);
    return f;
}

std::vector<std::uint8_t> coreHeaderOnly(std::uint16_t width, std::int16_t height, int bits)
{
    std::vector<std::uint8_t> f{'B', 'M', 26, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0};
    for (std::uint16_t v :
         {width, static_cast<std::uint16_t>(height), std::uint16_t{1}, static_cast<std::uint16_t>(bits)}) {
        f.push_back(static_cast<std::uint8_t>(v));
        f.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return f;
}

TEST(BmpSuite, AbsurdSizesAreRefusedBeforeAnyLargeAllocation)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* message;
    };
    const Case cases[] = {
        {"b/reallybig.bmp, 3,000,000 x 2,000,000 in 24 KB", readFile(kSuite / "b/reallybig.bmp"), kInvalid},
        {"widest 24-bit row", headerOnly(INT32_MAX, 1, 24), kInvalid},
        {"2^31 rows top first", headerOnly(1, INT32_MIN, 8), kInvalid},
        {"tallest 1-bit column", headerOnly(1, INT32_MAX, 1), kInvalid},
        {"one row of 32-bit pixels past 512 MiB", headerOnly(16384, 8193, 32), kInvalid},
        {"one row of 4-bit pixels past 512 MiB", headerOnly(INT32_MAX, 1, 4), kInvalid},
        {"largest core header picture", coreHeaderOnly(65535, 32767, 24), kInvalid},
        {"4 billion colours announced", headerOnly(1, 1, 8, 0xFFFFFFFF), kStreamRead},
        {"a billion-entry colour list", headerOnly(1, 1, 24, 0x40000000), kStreamRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        const std::size_t largest = largestAllocationDuring([&] { message = errorOf([&] { decodeBmp(c.file); }); });
        EXPECT_EQ(message, c.message);
        EXPECT_LT(largest, std::size_t{1} << 20);

        std::istringstream stream(std::string(c.file.begin(), c.file.end()));
        const std::size_t largestFromStream
            = largestAllocationDuring([&] { message = errorOf([&] { readBmp(stream); }); });
        EXPECT_EQ(message, c.message) << "read from a stream";
        EXPECT_LT(largestFromStream, std::size_t{1} << 20) << "read from a stream";
    }
}

TEST(BmpSuite, ShortFileReadsTheRowsItHoldsAndZerosTheRest)
{
    // b/shortfile.bmp is g/pal1.bmp cut after 13 rows and 3 bytes of the 14th.
    const Bitmap cut = decodeFile("b/shortfile.bmp");
    const Bitmap whole = decodeFile("g/pal1.bmp");
    ASSERT_EQ(cut.width, whole.width);
    ASSERT_EQ(cut.height, whole.height);
    ASSERT_EQ(cut.stride, 16u);
    const std::size_t heldBytes = 273 - 62;
    for (int y = 0; y < cut.height; ++y) {
        const std::size_t fileRow
            = static_cast<std::size_t>(cut.height - 1 - y);  // the file holds the bottom row first
        for (std::size_t i = 0; i < cut.stride; ++i) {
            const std::size_t inFile = fileRow * cut.stride + i;
            const std::uint8_t expected = inFile < heldBytes ? whole.row(y)[i] : 0;
            ASSERT_EQ(cut.row(y)[i], expected) << "row " << y << " byte " << i;
        }
    }
}

TEST(BmpSuite, CoreHeaderFileReadsAndWritesBackInCoreForm)
{
    const auto original = readFile(kSuite / "g/pal8os2.bmp");
    const Bitmap b = decodeBmp(original);
    ASSERT_TRUE(b.coreHeader);
    EXPECT_TRUE(samePixels(pixelsOf(b), pixelsOf(decodeFile("g/pal8.bmp"))));

    const auto written = encodeBmp(b);
    ASSERT_GE(written.size(), 26u);
    EXPECT_EQ(written[14], 12) << "info header size";
    const std::size_t offset = 14 + 12 + 3 * b.colourTable.size();
    EXPECT_EQ(written[10] | written[11] << 8, static_cast<int>(offset));
    EXPECT_EQ(written.size(), offset + b.stride * static_cast<std::size_t>(b.height));
    // The corpus file is laid out exactly as we write the core form.
    EXPECT_EQ(written, original);
}

TEST(BmpSuite, TopDownFileGivesTheSamePixelsAndKeepsItsRowOrder)
{
    const Bitmap topDown = decodeFile("g/pal8topdown.bmp");
    const Bitmap bottomUp = decodeFile("g/pal8.bmp");
    EXPECT_FALSE(topDown.bottomUp);
    EXPECT_TRUE(bottomUp.bottomUp);
    EXPECT_EQ(topDown.pixels, bottomUp.pixels);
    EXPECT_TRUE(samePixels(pixelsOf(topDown), pixelsOf(bottomUp)));

    const auto written = encodeBmp(topDown);
    ASSERT_GE(written.size(), 26u);
    const auto height
        = static_cast<std::int32_t>(written[22] | written[23] << 8 | written[24] << 16 | written[25] << 24);
    EXPECT_EQ(height, -topDown.height);
    EXPECT_EQ(written, readFile(kSuite / "g/pal8topdown.bmp"));
}

// Needs no other program: the corpus draws one picture in many encodings,
// and encodings that lose nothing against each other must agree exactly.
TEST(BmpSuite, LosslessEncodingsOfThePictureAgree)
{
    const std::vector<std::vector<std::string>> families = {
        {"g/pal8.bmp", "g/pal8-0.bmp", "g/pal8os2.bmp", "g/pal8topdown.bmp", "g/pal8v4.bmp", "g/pal8v5.bmp",
         "g/pal8rle.bmp"},
        {"g/pal4.bmp", "g/pal4rle.bmp"},
        {"g/pal1.bmp", "g/pal1wb.bmp"},
        {"g/rgb16.bmp", "g/rgb16bfdef.bmp"},
        {"g/rgb16-565.bmp", "g/rgb16-565pal.bmp"},
        {"g/rgb24.bmp", "g/rgb24pal.bmp", "g/rgb32.bmp", "g/rgb32bf.bmp", "g/rgb32bfdef.bmp"},
    };
    for (const auto& family : families) {
        const RgbImage first = pixelsOf(decodeFile(family.front()));
        for (std::size_t i = 1; i < family.size(); ++i)
            EXPECT_TRUE(samePixels(pixelsOf(decodeFile(family[i])), first))
                << family[i] << " against " << family.front();
    }
    // 5- and 6-bit channels widened with rounding stay within half a 5-bit
    // step (255 / 31 / 2, about 4.1) of the 8-bit original.
    const RgbImage full = pixelsOf(decodeFile("g/rgb24.bmp"));
    for (const char* name : {"g/rgb16.bmp", "g/rgb16-565.bmp"})
        EXPECT_TRUE(samePixels(pixelsOf(decodeFile(name)), full, 4)) << name;
}

TEST(BmpSuite, IndicesBeyondTheColourTableShowBlack)
{
    Picture picture;
    picture.LoadFromBytes(readFile(kSuite / "b/pal8badindex.bmp"));
    const Bitmap& b = picture.content();
    ASSERT_LT(b.colourTable.size(), 256u);
    int beyond = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.row(y)[x] >= b.colourTable.size()) {
                ++beyond;
                ASSERT_EQ(picture.Pixels(x, y), kBlack) << x << ", " << y;
            }
    EXPECT_GT(beyond, 0);
}

}  // namespace
}  // namespace torvanel::conformance

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoodFile);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnyFile);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RunLengthFile);
