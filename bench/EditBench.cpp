// The cost of one edit of a map, beside a copy of the whole map picture: an
// edit keeps for its undo only what it overwrites, so it should stay well
// below that copy.

#include "BlankBoard.h"
#include "EditorState.h"
#include "MapEditState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using namespace torvanel;

void MemcpyMapPicture(benchmark::State& state)
{
    const std::vector<std::uint8_t>& source = BlankBoard().content().pixels;
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyMapPicture);

EditorState& started()
{
    static EditorState& s = []() -> EditorState& {
        EditorState::instance().start();
        return EditorState::instance();
    }();
    return s;
}

void press(benchmark::State& bench, const char* piece, PlacementMode mode, int x, int y)
{
    EditorState& state = started();
    state.SelectPiece(piece, mode);
    MapEditState edit;
    for (auto _ : bench) {
        edit.ApplyPress(state, x, y);
        benchmark::DoNotOptimize(edit.map().content().pixels.data());
    }
}

void ApplyPressStampGoblin(benchmark::State& s) { press(s, "GOBLIN", PlacementMode::Stamp, 300, 300); }
void ApplyPressStampBoardSection(benchmark::State& s) { press(s, "CHAOS", PlacementMode::Stamp, 40, 40); }
void ApplyPressLeftEdge(benchmark::State& s) { press(s, "TUER1", PlacementMode::LeftEdge, 300, 300); }
BENCHMARK(ApplyPressStampGoblin);
BENCHMARK(ApplyPressStampBoardSection);
BENCHMARK(ApplyPressLeftEdge);

void ApplyPressCorrection(benchmark::State& bench)
{
    EditorState& state = started();
    state.SelectCorrection();
    MapEditState edit;
    for (auto _ : bench) {
        edit.ApplyPress(state, 300, 300);
        benchmark::DoNotOptimize(edit.map().content().pixels.data());
    }
}
BENCHMARK(ApplyPressCorrection);

// Each fill is taken back so that the next one greys the white square again:
// the figure is the press and the undo of one square's interior.
void ApplyPressFillOneSquare(benchmark::State& bench)
{
    EditorState& state = started();
    state.SelectFill();
    MapEditState edit;
    for (auto _ : bench) {
        edit.ApplyPress(state, 300, 300);
        edit.UndoLastEdit();
    }
}
BENCHMARK(ApplyPressFillOneSquare);

void RestoreBorder(benchmark::State& bench)
{
    MapEditState edit;
    for (auto _ : bench) {
        edit.RestoreBorder();
        benchmark::DoNotOptimize(edit.map().content().pixels.data());
    }
}
BENCHMARK(RestoreBorder);

// The undo of a goblin press, each iteration after a press of its own so
// that there is always an edit to take back. Only the undo is timed, by hand:
// pausing the library's timers costs several times what the undo does. The
// CPU column therefore holds the press as well; read the time column.
void UndoLastEdit(benchmark::State& bench)
{
    EditorState& state = started();
    state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    MapEditState edit;
    for (auto _ : bench) {
        edit.ApplyPress(state, 300, 300);
        const auto start = std::chrono::steady_clock::now();
        edit.UndoLastEdit();
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        bench.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (edit.changedArea().empty() || edit.UndoAvailable) {
            bench.SkipWithError("the undo took nothing back");
            return;
        }
    }
}
BENCHMARK(UndoLastEdit)->UseManualTime();

}  // namespace
