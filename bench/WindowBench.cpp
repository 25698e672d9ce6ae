// The windows' own costs, each beside the floor it is judged against in the
// same run: start-up beside a bare Qt main window with an MDI area, a hover
// movement into a new square and a press beside one drawing of the whole map
// picture, and the memory a map window takes.

#include "MainFrame.h"
#include "MapLayers.h"
#include "MapWindow.h"
#include "PictureImage.h"

#include "BmpCodec.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace torvanel;

double seconds(timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Starts the probe until it quits, once per iteration. The time column is the
// wall-clock time from the spawn to the probe's end; the CPU column is only
// this process's waiting, so the probe's own processor time, user and
// system, all its threads, is the counter `child_cpu_ms`, per start.
void startProcess(benchmark::State& state, const char* mode, const char* program = STARTUP_PROBE)
{
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(mode), nullptr};
    double childCpu = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        childCpu += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(childCpu * 1e3, benchmark::Counter::kAvgIterations);
}
void StartBareMainWindow(benchmark::State& state) { startProcess(state, "bare"); }
void StartBareMainWindowWithMenus(benchmark::State& state) { startProcess(state, "text"); }
void StartBareProgram(benchmark::State& state) { startProcess(state, "", BARE_WINDOW_PROBE); }
void StartEditor(benchmark::State& state) { startProcess(state, "editor"); }
BENCHMARK(StartBareMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(StartBareMainWindowWithMenus)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(StartBareProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(StartEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A frame with one map window, shown on the offscreen screen.
struct OneMap {
    EditorState editorState;
    MainFrame frame{editorState};
    MapWindow* map = nullptr;
    OneMap()
    {
        frame.show();
        frame.newMap();
        map = frame.mapWindows().front();
        map->showMaximized();
        QCoreApplication::processEvents();
    }
    void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // What the user sees follows: pending repaints are carried out.
    static void repaintNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
};

void DrawWholeMapPicture(benchmark::State& state)
{
    MapEditState edit;
    const QImage map = displayImage(edit.map().content());
    QImage target(map.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, map);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(DrawWholeMapPicture)->Unit(benchmark::kMicrosecond);

void HoverIntoNewSquare(benchmark::State& state)
{
    OneMap window;
    PreviewLayer* layer = window.map->previewLayer();
    int column = 0;
    for (auto _ : state) {
        column = (column + 1) % 10;
        window.send(layer, QEvent::MouseMove, QPoint(24 + 32 * column + 10, 120), Qt::NoButton);
        OneMap::repaintNow();
    }
}
BENCHMARK(HoverIntoNewSquare)->Unit(benchmark::kMicrosecond);

// Presses in ten squares in turn, each until the window is repainted.
void pressInTurn(benchmark::State& state, OneMap& window, QWidget* layer)
{
    int column = 0;
    for (auto _ : state) {
        column = (column + 1) % 10;
        const QPoint at(24 + 32 * column + 10, 120);
        window.send(layer, QEvent::MouseButtonPress, at, Qt::LeftButton);
        window.send(layer, QEvent::MouseButtonRelease, at, Qt::NoButton);
        OneMap::repaintNow();
    }
}

void PressOnMap(benchmark::State& state)
{
    OneMap window;
    pressInTurn(state, window, window.map->previewLayer());
}
BENCHMARK(PressOnMap)->Unit(benchmark::kMicrosecond);

// A press on a 4096 x 4096 24-bit map opened from a file (48 MiB of pixels),
// from the press until the window is repainted, in squares across the part
// the maximised window shows. Target: within one 60 Hz frame, 16 ms.
void PressOnLargeMap(benchmark::State& state)
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("torvanel-window-large-map-%1.bmp").arg(QCoreApplication::applicationPid()));
    {
        Bitmap b = Bitmap::make(4096, 4096, 24);
        std::fill(b.pixels.begin(), b.pixels.end(), 0xFF);
        const std::vector<std::uint8_t> bytes = encodeBmp(b);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
                != static_cast<qint64>(bytes.size())) {
            state.SkipWithError("cannot write the large map");
            return;
        }
    }
    OneMap window;
    window.map->loadMapFile(path);
    QFile::remove(path);
    QCoreApplication::processEvents();
    window.editorState.SelectPiece("GOBLIN", PlacementMode::Stamp);
    pressInTurn(state, window, window.map->mapLayer());
}
BENCHMARK(PressOnLargeMap)->Unit(benchmark::kMillisecond);

// Resident memory per map window: twenty maps, each after one edit, beside
// the frame alone, measured by a fresh process of the probe.
void MemoryPerMapWindow(benchmark::State& state)
{
    for (auto _ : state) {
        FILE* probe = popen(STARTUP_PROBE " memory", "r");
        long bytes = -1;
        if (!probe || std::fscanf(probe, "%ld", &bytes) != 1) {
            state.SkipWithError("the probe failed");
            return;
        }
        pclose(probe);
        state.counters["bytes_per_map"] = static_cast<double>(bytes);
    }
}
BENCHMARK(MemoryPerMapWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
