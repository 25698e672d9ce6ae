// What keeping recovery copies costs: a press on a map window whose map the
// recovery follows beside the same press on a window it does not follow, and
// a recovery copy written (the picture encoded, handed to the writing
// thread, written safely with its record, and waited for) beside "Speichern"'s
// safe write of the same map into a file of the same folder, for the board
// and for an 8192 x 8192 map of 24 bits.

#include "MainFrame.h"
#include "MapFile.h"
#include "MapWindow.h"
#include "Paired.h"
#include "RecoveryStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>

namespace {

using namespace torvanel;
using namespace torvanel::bench;

// A frame with two map windows, the recovery following the first only.
struct TwoMaps {
    QTemporaryDir dir;
    RecoveryStore store{dir.filePath(QStringLiteral("state"))};
    EditorState editor;
    MainFrame frame{editor};
    MapWindow* followed = frame.CreateMapWindow();
    MapWindow* alone = frame.CreateMapWindow();

    TwoMaps()
    {
        editor.start();
        if (store.ownFolder().isEmpty())
            throw std::runtime_error("no recovery folder");
        store.watch(*followed);
    }
};

// A press takes a microsecond or so: eight of them between two readings of
// the clock.
constexpr int kPressesTimedTogether = 8;

void PressWithRecovery_vs_Press(benchmark::State& state)
{
    TwoMaps maps;
    const QPoint at(300, 300);
    comparePaired(state, {{"press_with_recovery", [&] { maps.followed->pressOnMap(at); }, {}, kPressesTimedTogether}},
                  {{"press", [&] { maps.alone->pressOnMap(at); }, {}, kPressesTimedTogether}});
}
BENCHMARK(PressWithRecovery_vs_Press)->Unit(benchmark::kMicrosecond);

// White squares in black grid lines, as a large map of the user's might be.
Picture largeMap(int side)
{
    Bitmap b = Bitmap::make(side, side, 24, {});
    for (int y = 0; y < side; ++y) {
        std::uint8_t* row = b.row(y);
        std::memset(row, y % 32 == 0 ? 0 : 255, b.stride);
        if (y % 32)
            for (int x = 0; x < side; x += 32)
                std::memset(row + 3 * x, 0, 3);
    }
    Picture picture;
    picture.setContent(std::move(b));
    return picture;
}

void recoveryWrite(benchmark::State& state, const Picture* map)
{
    TwoMaps maps;
    const QString path = maps.dir.filePath(QStringLiteral("Karte.bmp"));
    if (map)
        maps.followed->showRecoveredMap(*map, path);
    else
        maps.followed->pressOnMap(QPoint(300, 300));
    const Picture& shown = maps.followed->editState().map();
    comparePaired(state,
                  {{"recovery_write",
                    [&] {
                        if (!maps.store.writeAllNow())
                            throw std::runtime_error("the recovery copy was not written");
                    }}},
                  {{"safe_write", [&] { saveMapFile(shown, path); }}});
}

void RecoveryWriteBoard_vs_SafeWrite(benchmark::State& state) { recoveryWrite(state, nullptr); }
BENCHMARK(RecoveryWriteBoard_vs_SafeWrite)->Unit(benchmark::kMicrosecond);

void RecoveryWrite8192_vs_SafeWrite(benchmark::State& state)
{
    static const Picture map = largeMap(8192);
    recoveryWrite(state, &map);
}
BENCHMARK(RecoveryWrite8192_vs_SafeWrite)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
