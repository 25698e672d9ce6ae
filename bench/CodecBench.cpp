// The codec and the drawing operations against their floors. Each operation
// is registered right beside the floor it is compared with, so that both are
// measured in the same run on the same machine.

#include "BmpCodec.h"
#include "Paired.h"
#include "Picture.h"

#ifdef TORVANEL_BENCH_QIMAGE
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace torvanel;

constexpr int kMapWidth = 880;
constexpr int kMapHeight = 656;
// Headers of 14 and 40 bytes, 256 palette entries of 4 bytes and 880 * 656 pixels: 14 + 40 + 1024
// + 577280. A row of 880 bytes is a multiple of 4 and needs no padding.
constexpr std::size_t kMapFileSize = 578358;

// Entry i is the grey of level i, so a pixel's index is also its brightness. The map and the flood
// fill rely on this when they write raw values such as 255 for white.
std::vector<Rgb> greyTable()
{
    std::vector<Rgb> t;
    for (int i = 0; i < 256; ++i)
        t.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
    return t;
}

// An 8-bit grey map: white squares in silver grid lines, a grey room and a
// black border, as a map file holds it; at 880 x 656 the board.
Bitmap mapBitmap(int width = kMapWidth, int height = kMapHeight)
{
    Bitmap b = Bitmap::make(width, height, 8, greyTable());
    b.xPixelsPerMetre = b.yPixelsPerMetre = 3780;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t v = 255;
            if (x < 4 || y < 4 || x >= width - 4 || y >= height - 4)
                v = 0;
            else if (x % 33 == 4 || y % 33 == 4)
                v = 192;
            else if (x > 300 && x < 500 && y > 200 && y < 400)
                v = 128;
            b.row(y)[x] = v;
        }
    return b;
}

// The same map in 4 bits, its greys the nearest of sixteen.
Bitmap fourBitMap(const Bitmap& map)
{
    std::vector<Rgb> table;
    for (int i = 0; i < 16; ++i)
        table.push_back(
            {static_cast<std::uint8_t>(17 * i), static_cast<std::uint8_t>(17 * i), static_cast<std::uint8_t>(17 * i)});
    Bitmap b = Bitmap::make(map.width, map.height, 4, std::move(table));
    b.xPixelsPerMetre = b.yPixelsPerMetre = 3780;
    const PixelCodec codec(b);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            codec.setNative(b, x, y, (map.row(y)[x] + 8u) / 17u);
    return b;
}

const std::vector<std::uint8_t>& mapFile()
{
    // Encoded once, on the first call. The benchmarks call this before their timed loop, which
    // keeps the encoding out of the figures.
    static const std::vector<std::uint8_t> bytes = [] {
        auto f = encodeBmp(mapBitmap());
        // The write benchmarks take their throughput and their floor from the constant, so a file
        // of another size would falsify both.
        if (f.size() != kMapFileSize)
            throw std::logic_error("the map file is not 578,358 bytes");
        return f;
    }();
    return bytes;
}

Picture mapPicture()
{
    Picture p;
    p.setContent(mapBitmap());
    return p;
}

void copyFloor(benchmark::State& state, std::size_t size)
{
    // Filling both buffers touches their memory before timing starts, so first-use page faults
    // stay out of the loop.
    std::vector<std::uint8_t> from(size, 0x5A), to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        // Without these two calls the compiler could drop a copy that nothing reads.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// A floor that copies `size` bytes between two buffers kept from one run to
// the next.
bench::Timed memcpyOf(std::string name, std::size_t size)
{
    auto from = std::make_shared<std::vector<std::uint8_t>>(size, 0x5A);
    auto to = std::make_shared<std::vector<std::uint8_t>>(size);
    return {std::move(name), [from, to] {
                std::memcpy(to->data(), from->data(), from->size());
                benchmark::DoNotOptimize(to->data());
            }};
}

bench::Timed decodeOf(const std::vector<std::uint8_t>& file)
{
    return {"decodeBmp", [&file] {
                Bitmap b = decodeBmp(file);
                benchmark::DoNotOptimize(b.pixels.data());
            }};
}

// Qt's reader of the same file, where the benchmarks are built with Qt.
std::vector<bench::Timed> qimageOf([[maybe_unused]] const std::vector<std::uint8_t>& file)
{
#ifdef TORVANEL_BENCH_QIMAGE
    return {{"qimage", [&file] {
                 QImage image;
                 if (!image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP"))
                     throw std::runtime_error("Qt cannot read the file");
                 benchmark::DoNotOptimize(image.constBits());
             }}};
#else
    return {};
#endif
}

// Reading the map file from memory, beside a memcpy of as many bytes.
void ReadBoard8_vs_Memcpy_QImage(benchmark::State& state)
{
    const auto& file = mapFile();
    std::vector<bench::Timed> floors = qimageOf(file);
    floors.insert(floors.begin(), memcpyOf("memcpy", file.size()));
    bench::comparePaired(state, {decodeOf(file)}, std::move(floors));
}

// A picture's pixels compressed in runs of its depth, as other programs
// write them: equal pixels as runs, mixed ones as absolute runs, a line end
// after each row and the end of the picture after the last.
std::vector<std::uint8_t> runLengthData(const Bitmap& map)
{
    const PixelCodec codec(map);
    const bool fourBits = map.bitsPerPixel == 4;
    std::vector<std::uint8_t> data;
    for (int y = map.height - 1; y >= 0; --y) {
        auto at = [&](int x) { return static_cast<std::uint8_t>(codec.native(map, x, y)); };
        for (int x = 0; x < map.width;) {
            int same = 1;
            while (x + same < map.width && same < 255 && at(x + same) == at(x))
                ++same;
            if (same >= 3 || map.width - x < 3) {
                data.push_back(static_cast<std::uint8_t>(same));
                data.push_back(fourBits ? static_cast<std::uint8_t>(at(x) << 4 | at(x)) : at(x));
                x += same;
                continue;
            }
            // Mixed pixels up to the next run of three.
            int mixed = 0;
            while (x + mixed < map.width && mixed < 255
                   && !(x + mixed + 2 < map.width && at(x + mixed) == at(x + mixed + 1)
                        && at(x + mixed) == at(x + mixed + 2)))
                ++mixed;
            mixed = std::max(mixed, 3);
            data.push_back(0);
            data.push_back(static_cast<std::uint8_t>(mixed));
            std::size_t bytes = 0;
            for (int i = 0; i < mixed; i += fourBits ? 2 : 1, ++bytes)
                data.push_back(fourBits
                                   ? static_cast<std::uint8_t>(at(x + i) << 4 | (i + 1 < mixed ? at(x + i + 1) : 0))
                                   : at(x + i));
            if (bytes % 2)
                data.push_back(0);
            x += mixed;
        }
        data.push_back(0);
        data.push_back(0);
    }
    data.push_back(0);
    data.push_back(1);
    return data;
}

// The file of that map compressed in runs; checked to read as the map.
std::vector<std::uint8_t> runLengthFile(const Bitmap& map)
{
    const std::vector<std::uint8_t> data = runLengthData(map);
    Bitmap header = Bitmap::make(1, 1, map.bitsPerPixel, map.colourTable);
    std::vector<std::uint8_t> file = encodeBmp(header);
    file.resize(14 + 40 + 4 * map.colourTable.size());
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put32(2, static_cast<std::uint32_t>(file.size() + data.size()));
    put32(18, static_cast<std::uint32_t>(map.width));
    put32(22, static_cast<std::uint32_t>(map.height));
    put32(30, map.bitsPerPixel == 8 ? 1 : 2);  // runs of 8 or of 4 bits
    put32(34, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    if (decodeBmp(file).pixels != map.pixels)
        throw std::logic_error("the run-length map does not read as the map");
    return file;
}

// Reading a map compressed in runs of 8 or 4 bits from memory, beside a
// memcpy of the picture it decodes to and beside Qt's reader.
void readRunLength(benchmark::State& state, const std::vector<std::uint8_t>& file, const Bitmap& map)
{
    std::vector<bench::Timed> floors = qimageOf(file);
    floors.insert(floors.begin(), memcpyOf("memcpy_picture", map.pixels.size()));
    bench::comparePaired(state, {decodeOf(file)}, std::move(floors));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

void ReadBoardRunLength8_vs_Memcpy_QImage(benchmark::State& state)
{
    static const Bitmap map = mapBitmap();
    static const std::vector<std::uint8_t> file = runLengthFile(map);
    readRunLength(state, file, map);
}

void ReadBoardRunLength4_vs_Memcpy_QImage(benchmark::State& state)
{
    static const Bitmap map = fourBitMap(mapBitmap());
    static const std::vector<std::uint8_t> file = runLengthFile(map);
    readRunLength(state, file, map);
}

constexpr int kLargeSide = 4096;

void Read4096RunLength8_vs_Memcpy_QImage(benchmark::State& state)
{
    static const Bitmap map = mapBitmap(kLargeSide, kLargeSide);
    static const std::vector<std::uint8_t> file = runLengthFile(map);
    readRunLength(state, file, map);
}

void Read4096RunLength4_vs_Memcpy_QImage(benchmark::State& state)
{
    static const Bitmap map = fourBitMap(mapBitmap(kLargeSide, kLargeSide));
    static const std::vector<std::uint8_t> file = runLengthFile(map);
    readRunLength(state, file, map);
}

// Writing it.

void Write_encodeBmp(benchmark::State& state)
{
    const Bitmap b = mapBitmap();
    for (auto _ : state) {
        auto bytes = encodeBmp(b);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMapFileSize));
}

void Write_memcpyFloor(benchmark::State& state) { copyFloor(state, kMapFileSize); }

#ifdef TORVANEL_BENCH_QIMAGE
void Write_QImage(benchmark::State& state)
{
    QImage image;
    image.loadFromData(mapFile().data(), static_cast<int>(mapFile().size()), "BMP");
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "BMP"))
            state.SkipWithError("Qt cannot write the map");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMapFileSize));
}
#endif

// Taking an undo copy of the map.

void Assign_shared(benchmark::State& state)
{
    const Picture map = mapPicture();
    Picture copy;
    for (auto _ : state) {
        // Nothing draws into the copy, so this is the price of Assign alone.
        copy.Assign(map);
        benchmark::DoNotOptimize(&copy);
    }
}

// Assign and the first drawing into the copy, which gives it pixels of its
// own: the real cost of an undo copy.
void Assign_thenFirstDraw(benchmark::State& state)
{
    const Picture map = mapPicture();
    Picture copy;
    copy.Brush.SetColor(kGrey);
    for (auto _ : state) {
        copy.Assign(map);
        // The rectangle is tiny, so the time goes almost wholly to giving the copy its own pixels.
        // Assigning again in the next pass brings that cost back.
        copy.FillRect(0, 0, 1, 1);
        benchmark::DoNotOptimize(copy.content().pixels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMapWidth * kMapHeight));
}

void Assign_memcpyFloor(benchmark::State& state) { copyFloor(state, static_cast<std::size_t>(kMapWidth) * kMapHeight); }

// Stamping a 254 x 222 4-bit piece with its key blue onto the map.

Picture stampPicture()
{
    const std::vector<Rgb> table
        = {{0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
           {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
           {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    Bitmap b = Bitmap::make(254, 222, 4, table);
    const PixelCodec codec(b);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // A figure on a key-blue ground: about a third of it see-through.
            const int dx = x - 127, dy = y - 111;
            const bool inside = dx * dx + dy * dy < 100 * 100;
            // The figure uses entries 0 to 11 and never 12, the blue of the ground, so it has no
            // see-through holes. At the centre, 127 / 7 + 111 / 5 = 18 + 22 = 40, and 40 % 12 = 4.
            codec.setNative(b, x, y, inside ? static_cast<std::uint32_t>((x / 7 + y / 5) % 12) : 12u);
        }
    Picture p;
    p.setContent(std::move(b));
    p.Transparent = true;
    p.TransparentMode = TransparencyKind::tmFixed;
    p.TransparentColor = kKeyBlue;
    return p;
}

void Draw_stamp4bitOnMap(benchmark::State& state)
{
    Picture map = mapPicture();
    const Picture stamp = stampPicture();
    for (auto _ : state) {
        // The map is not reset, so each pass draws the same stamp over the last one. The area ends
        // at x = 554 and y = 422, inside the map, so no pixel is clipped away.
        map.Draw(300, 200, stamp);
        benchmark::DoNotOptimize(map.content().pixels.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 254 * 222));
}

// The same area copied row by row, as a floor for the stamp.
void Draw_rowCopyFloor(benchmark::State& state)
{
    Bitmap map = mapBitmap();
    // 8-bit like the map, so a row of the area is a plain copy of 254 bytes.
    const Bitmap piece = Bitmap::make(254, 222, 8);
    for (auto _ : state) {
        for (int y = 0; y < 222; ++y)
            std::memcpy(map.row(200 + y) + 300, piece.row(y), 254);
        benchmark::DoNotOptimize(map.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 254 * 222));
}

// Flood-filling a whole 4096 x 4096 picture. Every pass fills the picture
// from white to grey or back, so no pass needs setting up.

constexpr int kFillSide = 4096;

void FloodFill_whole4096(benchmark::State& state)
{
    Picture picture;
    Bitmap b = Bitmap::make(kFillSide, kFillSide, 8, greyTable());
    std::memset(b.pixels.data(), 255, b.pixels.size());
    picture.setContent(std::move(b));
    bool white = true;
    for (auto _ : state) {
        picture.Brush.SetColor(white ? kGrey : kWhite);
        // The last argument is the colour to replace, so it must be the picture's present colour
        // while the brush holds the other one. The flag is flipped after each fill to keep the two
        // in step.
        picture.FloodFill(kFillSide / 2, kFillSide / 2, white ? kWhite : kGrey);
        white = !white;
        benchmark::DoNotOptimize(picture.content().pixels.data());
    }
    // After the last flip the flag names the colour the final fill left. A corner far from the
    // starting point shows whether that fill spread across the picture.
    if (picture.Pixels(kFillSide - 1, kFillSide - 1) != (white ? kWhite : kGrey))
        state.SkipWithError("the fill did not reach the corner");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFillSide * kFillSide);
}

void FloodFill_memsetFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kFillSide) * kFillSide);
    int v = 128;
    for (auto _ : state) {
        std::memset(pixels.data(), v, pixels.size());
        // 128 ^ 255 is 127, which turns 128 into 255 and 255 back into 128, so each pass writes a
        // changed value, as the fill does.
        v ^= 128 ^ 255;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFillSide * kFillSide);
}

}  // namespace

BENCHMARK(ReadBoard8_vs_Memcpy_QImage);
BENCHMARK(ReadBoardRunLength8_vs_Memcpy_QImage);
BENCHMARK(ReadBoardRunLength4_vs_Memcpy_QImage);
BENCHMARK(Read4096RunLength8_vs_Memcpy_QImage)->Unit(benchmark::kMillisecond);
BENCHMARK(Read4096RunLength4_vs_Memcpy_QImage)->Unit(benchmark::kMillisecond);
BENCHMARK(Write_encodeBmp);
BENCHMARK(Write_memcpyFloor);
#ifdef TORVANEL_BENCH_QIMAGE
BENCHMARK(Write_QImage);
#endif
BENCHMARK(Assign_shared);
BENCHMARK(Assign_thenFirstDraw);
BENCHMARK(Assign_memcpyFloor);
BENCHMARK(Draw_stamp4bitOnMap);
BENCHMARK(Draw_rowCopyFloor);
BENCHMARK(FloodFill_whole4096)->Unit(benchmark::kMillisecond);
BENCHMARK(FloodFill_memsetFloor)->Unit(benchmark::kMillisecond);

// Supplies a main that reads the library's options and runs the benchmarks registered above. It
// creates no Qt application object; QImage works without one.
BENCHMARK_MAIN();
