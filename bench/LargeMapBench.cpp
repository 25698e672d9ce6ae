// Large maps, as a scanned dungeon opened as a map would be: 4096 x 4096
// and 8192 x 8192 pictures of 8 and 24 bits (16 to 192 MiB of pixels).
// Opening them from a file and from memory beside a fresh allocation plus a
// memcpy of the picture and beside Qt's own reader, the memory an open takes
// beside the picture's size, a press on the 4096 x 4096 24-bit map beside a
// memcpy of its pixels, and the memory it takes after ten presses.

#include "BmpCodec.h"
#include "EditorState.h"
#include "MapEditState.h"
#include "Paired.h"

#ifdef TORVANEL_BENCH_QIMAGE
#include <QImage>
#include <QImageReader>
#include <QString>
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace torvanel;

constexpr int kSide = 4096;
constexpr std::size_t kPictureBytes = std::size_t{kSide} * kSide * 3;

// White squares of 32 pixels in black grid lines, written once to a file in
// the temporary folder and removed when the run ends; its bytes are kept
// too, for the reads from memory.
class LargeMapFile {
public:
    LargeMapFile(int side, int bits)
    {
        std::vector<Rgb> table;
        if (bits == 8)
            for (int i = 0; i < 256; ++i)
                table.push_back(
                    {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
        Bitmap b = Bitmap::make(side, side, bits, std::move(table));
        const int bytesPerPixel = bits / 8;
        for (int y = 0; y < side; ++y) {
            std::uint8_t* row = b.row(y);
            const bool line = y % 32 == 0;
            for (int x = 0; x < side; ++x)
                std::memset(row + bytesPerPixel * x, line || x % 32 == 0 ? 0 : 255,
                            static_cast<std::size_t>(bytesPerPixel));
        }
        pictureBytes_ = b.pixels.size();
        bytes_ = encodeBmp(b);
        path_ = (std::filesystem::temp_directory_path()
                 / ("torvanel-large-map-" + std::to_string(::getpid()) + "-" + std::to_string(side) + "-"
                    + std::to_string(bits) + ".bmp"))
                    .string();
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    }
    ~LargeMapFile() { std::filesystem::remove(path_); }
    LargeMapFile(const LargeMapFile&) = delete;
    LargeMapFile& operator=(const LargeMapFile&) = delete;

    const std::string& path() const { return path_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t pictureBytes() const { return pictureBytes_; }

private:
    std::string path_;
    std::vector<std::uint8_t> bytes_;
    std::size_t pictureBytes_ = 0;
};

// One file of each size and depth, made when first asked for.
const LargeMapFile& largeMapFile(int side = kSide, int bits = 24)
{
    static std::map<std::pair<int, int>, std::unique_ptr<LargeMapFile>> files;
    auto& file = files[{side, bits}];
    if (!file)
        file = std::make_unique<LargeMapFile>(side, bits);
    return *file;
}

// Resident memory of this process, in bytes.
double residentBytes()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        throw std::runtime_error("cannot read /proc/self/statm");
    std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The floor of an open: a fresh allocation of the picture's size, not
// cleared, and a memcpy of the file's pixels into it.
bench::Timed freshCopyOf(const LargeMapFile& file)
{
    return {"alloc_memcpy", [&file] {
                const std::size_t n = file.pictureBytes();
                const auto picture = std::make_unique_for_overwrite<std::uint8_t[]>(n);
                std::memcpy(picture.get(), file.bytes().data() + (file.bytes().size() - n), n);
                benchmark::DoNotOptimize(picture.get());
            }};
}

// Qt's reader of the same file, from memory or from the file, as a peer.
std::vector<bench::Timed> qimageOf([[maybe_unused]] const LargeMapFile& file, [[maybe_unused]] bool fromFile)
{
#ifdef TORVANEL_BENCH_QIMAGE
    QImageReader::setAllocationLimit(0);  // its 128 MiB would refuse the 8192 x 8192 24-bit map
    return {{"qimage", [&file, fromFile] {
                 QImage image;
                 const bool read = fromFile
                     ? image.load(QString::fromStdString(file.path()), "BMP")
                     : image.loadFromData(file.bytes().data(), static_cast<int>(file.bytes().size()), "BMP");
                 if (!read)
                     throw std::runtime_error("Qt cannot read the file");
                 benchmark::DoNotOptimize(image.constBits());
             }}};
#else
    return {};
#endif
}

// Arguments: the side and the bits per pixel.
void LargeOpenFile_vs_AllocMemcpy_QImage(benchmark::State& state)
{
    const LargeMapFile& file = largeMapFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<bench::Timed> floors = qimageOf(file, true);
    floors.insert(floors.begin(), freshCopyOf(file));
    bench::comparePaired(state,
                         {{"LoadFromFile",
                           [&file] {
                               Picture map;
                               map.LoadFromFile(file.path());
                               benchmark::DoNotOptimize(map.content().pixels.data());
                           }}},
                         std::move(floors));
}

void LargeOpenMemory_vs_AllocMemcpy_QImage(benchmark::State& state)
{
    const LargeMapFile& file = largeMapFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<bench::Timed> floors = qimageOf(file, false);
    floors.insert(floors.begin(), freshCopyOf(file));
    bench::comparePaired(state,
                         {{"decodeBmp",
                           [&file] {
                               Bitmap b = decodeBmp(file.bytes());
                               benchmark::DoNotOptimize(b.pixels.data());
                           }}},
                         std::move(floors));
}

void largeMaps(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"side", "bits"})->Unit(benchmark::kMillisecond);
    for (int side : {4096, 8192})
        for (int bits : {8, 24})
            b->Args({side, bits});
}

// An open of the largest map takes a good part of a second: a few of them
// at least.
void largeOpens(benchmark::internal::Benchmark* b) { largeMaps(b->MinTime(2.0)); }
BENCHMARK(LargeOpenFile_vs_AllocMemcpy_QImage)->Apply(largeOpens);
BENCHMARK(LargeOpenMemory_vs_AllocMemcpy_QImage)->Apply(largeOpens);

// The most memory an open from the file holds at once, beside the picture's
// size (`peak_to_picture`): the process's peak of resident memory is reset,
// the file opened, and the peak's growth over what was resident before
// divided by the picture's size. Arguments as above.
void LargeOpenFilePeakMemory(benchmark::State& state)
{
    const LargeMapFile& file = largeMapFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto peakResident = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6)) * 1024;
        throw std::runtime_error("cannot read the peak of resident memory");
    };
    for (auto _ : state) {
        if (!(std::ofstream("/proc/self/clear_refs") << "5")) {
            state.SkipWithError("cannot reset the peak of resident memory");
            return;
        }
        ::malloc_trim(0);  // what earlier benchmarks freed would otherwise stay resident
        const double before = residentBytes();
        Picture map;
        map.LoadFromFile(file.path());
        const double grown = peakResident() - before;
        state.counters["picture_MiB"] = static_cast<double>(file.pictureBytes()) / (1 << 20);
        state.counters["peak_MiB"] = grown / (1 << 20);
        state.counters["peak_to_picture"] = grown / static_cast<double>(file.pictureBytes());
    }
}
BENCHMARK(LargeOpenFilePeakMemory)->Apply(largeMaps)->Iterations(1);

EditorState& goblinStamp()
{
    static EditorState s;
    static std::once_flag once;
    std::call_once(once, [] { s.start(); });
    s.SelectPiece("GOBLIN", PlacementMode::Stamp);
    return s;
}

void openLargeMap(MapEditState& edit)
{
    Picture map;
    map.LoadFromFile(largeMapFile().path());
    edit.replaceMap(map);
}

// Presses in ten squares one after the other, as a user places pieces,
// beside a memcpy of the picture's 48 MiB.
void LargePressGoblin_vs_Memcpy(benchmark::State& state)
{
    EditorState& stamp = goblinStamp();
    MapEditState edit;
    openLargeMap(edit);
    int square = 0;
    std::vector<std::uint8_t> from(kPictureBytes, 0x5A), to(kPictureBytes, 0);
    bench::comparePaired(state,
                         {{"press",
                           [&] {
                               square = (square + 1) % 10;
                               edit.ApplyPress(stamp, 32 * (40 + 3 * square) + 30, 32 * 50 + 30);
                               benchmark::DoNotOptimize(edit.map().content().pixels.data());
                           }}},
                         {{"memcpy", [&] {
                               std::memcpy(to.data(), from.data(), kPictureBytes);
                               benchmark::DoNotOptimize(to.data());
                           }}});
}
BENCHMARK(LargePressGoblin_vs_Memcpy)->Unit(benchmark::kMillisecond);

// What the map holds after ten presses, beside the picture's own size:
// `resident_to_picture` is the growth of resident memory over the picture.
void LargeResidentAfterTenPresses(benchmark::State& state)
{
    EditorState& stamp = goblinStamp();
    for (auto _ : state) {
        const double before = residentBytes();
        MapEditState edit;
        openLargeMap(edit);
        for (int square = 0; square < 10; ++square)
            edit.ApplyPress(stamp, 32 * (40 + 3 * square) + 30, 32 * 50 + 30);
        const double grown = residentBytes() - before;
        state.counters["picture_MiB"] = static_cast<double>(kPictureBytes) / (1 << 20);
        state.counters["resident_MiB"] = grown / (1 << 20);
        state.counters["resident_to_picture"] = grown / static_cast<double>(kPictureBytes);
    }
}
BENCHMARK(LargeResidentAfterTenPresses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
