// Opening and saving the blank map through a map window, each beside the
// codec alone doing the same with the same file in the same run: the
// window's read beside `Picture::LoadFromFile`, and "Speichern" beside
// encoding and writing the bytes straight into the file, and beside the
// safe write alone (a temporary file synced to the disk, then renamed over
// the map), which is what "Speichern" pays on top of the codec.

#include "BmpCodec.h"
#include "MainFrame.h"
#include "MapFile.h"
#include "MapFileDialogs.h"
#include "MapWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using namespace torvanel;

// "Speichern als..." answered with one name, so that a window gets its path.
class NamedSave : public FileNameChooser {
public:
    explicit NamedSave(QString path) : path_(std::move(path)) {}
    QString choose(QWidget*) override { return path_; }

private:
    QString path_;
};

class BenchDialogs : public MapFileDialogs {
public:
    explicit BenchDialogs(QString path) : path_(std::move(path)) {}
    std::unique_ptr<FileNameChooser> makeOpenPictureDialog() override { return std::make_unique<NamedSave>(path_); }
    std::unique_ptr<FileNameChooser> makeSavePictureDialog() override { return std::make_unique<NamedSave>(path_); }

private:
    QString path_;
};

// A frame with one map window whose caption is the blank map's file.
struct BlankMapOnDisk {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Karte.bmp"));
    EditorState editor;
    MainFrame frame{editor, std::make_unique<BenchDialogs>(path)};
    MapWindow* map = frame.CreateMapWindow();

    BlankMapOnDisk()
    {
        map->saveMapAs();
        if (QFile(path).size() != 578358 || map->windowTitle() != path)
            throw std::runtime_error("the blank map was not saved");
    }
};

void OpenBlankMapCodec(benchmark::State& state)
{
    BlankMapOnDisk file;
    const std::string path = file.path.toStdString();
    Picture picture;
    for (auto _ : state) {
        picture.LoadFromFile(path);
        benchmark::DoNotOptimize(picture.content().pixels.data());
    }
}
BENCHMARK(OpenBlankMapCodec)->Unit(benchmark::kMicrosecond);

void OpenBlankMapWindow(benchmark::State& state)
{
    BlankMapOnDisk file;
    for (auto _ : state)
        file.map->loadMapFile(file.path);
}
BENCHMARK(OpenBlankMapWindow)->Unit(benchmark::kMicrosecond);

void SaveBlankMapCodec(benchmark::State& state)
{
    BlankMapOnDisk file;
    const Picture& picture = file.map->editState().map();
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = encodeBmp(picture.content());
        QFile out(file.path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
                != static_cast<qint64>(bytes.size()))
            state.SkipWithError("the write failed");
    }
}
BENCHMARK(SaveBlankMapCodec)->Unit(benchmark::kMicrosecond);

void SaveBlankMapSafeWrite(benchmark::State& state)
{
    BlankMapOnDisk file;
    const Picture& picture = file.map->editState().map();
    for (auto _ : state)
        saveMapFile(picture, file.path);
}
BENCHMARK(SaveBlankMapSafeWrite)->Unit(benchmark::kMicrosecond);

void SaveBlankMapWindow(benchmark::State& state)
{
    BlankMapOnDisk file;
    for (auto _ : state)
        file.map->saveMap();
}
BENCHMARK(SaveBlankMapWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
