// A large map: a 4096 x 4096 24-bit picture (48 MiB of pixels), as a scanned
// dungeon opened as a map would be. Opening it beside Qt's own reader, a
// press on it beside a memcpy of its pixels, and the memory it takes after
// ten presses beside its own size.

#include "BmpCodec.h"
#include "EditorState.h"
#include "MapEditState.h"

#ifdef TORVANEL_BENCH_QIMAGE
#include <QImage>
#include <QString>
#endif

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace torvanel;

constexpr int kSide = 4096;
constexpr std::size_t kPictureBytes = std::size_t{kSide} * kSide * 3;

// White squares of 32 pixels in black grid lines, written once to a file in
// the temporary folder and removed when the run ends.
class LargeMapFile {
public:
    LargeMapFile()
    {
        Bitmap b = Bitmap::make(kSide, kSide, 24);
        for (int y = 0; y < kSide; ++y) {
            std::uint8_t* row = b.row(y);
            const bool line = y % 32 == 0;
            for (int x = 0; x < kSide; ++x) {
                const std::uint8_t v = line || x % 32 == 0 ? 0 : 255;
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = v;
            }
        }
        const std::vector<std::uint8_t> bytes = encodeBmp(b);
        path_ = (std::filesystem::temp_directory_path() / ("torvanel-large-map-" + std::to_string(::getpid()) + ".bmp"))
                    .string();
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~LargeMapFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const LargeMapFile& largeMapFile()
{
    static const LargeMapFile file;
    return file;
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

void LargeOpen_LoadFromFile(benchmark::State& state)
{
    const std::string& path = largeMapFile().path();
    for (auto _ : state) {
        Picture map;
        map.LoadFromFile(path);
        benchmark::DoNotOptimize(map.content().pixels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}
BENCHMARK(LargeOpen_LoadFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef TORVANEL_BENCH_QIMAGE
void LargeOpen_QImageFloor(benchmark::State& state)
{
    const QString path = QString::fromStdString(largeMapFile().path());
    for (auto _ : state) {
        QImage image;
        if (!image.load(path, "BMP")) {
            state.SkipWithError("QImage cannot read the file");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPictureBytes));
}
BENCHMARK(LargeOpen_QImageFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

EditorState& goblinStamp()
{
    static EditorState& s = []() -> EditorState& {
        EditorState::instance().start();
        return EditorState::instance();
    }();
    s.SelectPiece("GOBLIN", PlacementMode::Stamp);
    return s;
}

void openLargeMap(MapEditState& edit)
{
    Picture map;
    map.LoadFromFile(largeMapFile().path());
    edit.replaceMap(map);
}

// Presses in ten squares one after the other, as a user places pieces.
void LargePress_Goblin(benchmark::State& state)
{
    EditorState& stamp = goblinStamp();
    MapEditState edit;
    openLargeMap(edit);
    int square = 0;
    for (auto _ : state) {
        square = (square + 1) % 10;
        edit.ApplyPress(stamp, 32 * (40 + 3 * square) + 30, 32 * 50 + 30);
        benchmark::DoNotOptimize(edit.map().content().pixels.data());
    }
}
BENCHMARK(LargePress_Goblin)->Unit(benchmark::kMillisecond)->UseRealTime();

void LargePress_memcpyFloor(benchmark::State& state)
{
    std::vector<std::uint8_t> from(kPictureBytes, 0x5A), to(kPictureBytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kPictureBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(LargePress_memcpyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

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
