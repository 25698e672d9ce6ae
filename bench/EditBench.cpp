// The cost of one edit of a map, beside a copy of the whole map picture
// timed in the same iterations: an edit keeps for its undo only what it
// overwrites, so it should stay well below that copy.

#include "BlankBoard.h"
#include "EditorState.h"
#include "MapEditState.h"
#include "Paired.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

using namespace torvanel;

// The floor of every edit: a memcpy of the 880 x 656 map picture, which is
// what an undo copy would cost if it were taken whole.
bench::Timed memcpyMapPicture()
{
    const std::vector<std::uint8_t>& source = BlankBoard().content().pixels;
    auto target = std::make_shared<std::vector<std::uint8_t>>(source.size());
    return {"memcpy_map", [&source, target] {
                std::memcpy(target->data(), source.data(), source.size());
                benchmark::DoNotOptimize(target->data());
            }};
}

EditorState& started()
{
    static EditorState s;
    static std::once_flag once;
    std::call_once(once, [] { s.start(); });
    return s;
}

// A press takes well under a microsecond: eight of them between two
// readings of the clock.
constexpr int kPressesTimedTogether = 8;

// The same press again and again, each taking its own undo copy.
void pressAgain(benchmark::State& bench, EditorState& state, int x, int y)
{
    MapEditState edit;
    bench::comparePaired(bench,
                         {{"press",
                           [&] {
                               edit.ApplyPress(state, x, y);
                               benchmark::DoNotOptimize(edit.map().content().pixels.data());
                           },
                           {},
                           kPressesTimedTogether}},
                         {memcpyMapPicture()});
}

void press(benchmark::State& bench, const char* piece, PlacementMode mode, int x, int y)
{
    EditorState& state = started();
    state.SelectPiece(piece, mode);
    pressAgain(bench, state, x, y);
}

void PressStampGoblin_vs_MemcpyMap(benchmark::State& s) { press(s, "GOBLIN", PlacementMode::Stamp, 300, 300); }
void PressStampBoardSection_vs_MemcpyMap(benchmark::State& s) { press(s, "CHAOS", PlacementMode::Stamp, 40, 40); }
void PressLeftEdge_vs_MemcpyMap(benchmark::State& s) { press(s, "TUER1", PlacementMode::LeftEdge, 300, 300); }
BENCHMARK(PressStampGoblin_vs_MemcpyMap);
BENCHMARK(PressStampBoardSection_vs_MemcpyMap);
BENCHMARK(PressLeftEdge_vs_MemcpyMap);

void PressCorrection_vs_MemcpyMap(benchmark::State& bench)
{
    EditorState& state = started();
    state.SelectCorrection();
    pressAgain(bench, state, 300, 300);
}
BENCHMARK(PressCorrection_vs_MemcpyMap);

// Each fill is taken back so that the next one greys the white square again:
// the fill of one square's interior and its undo, each timed alone.
void PressFillOneSquareThenUndo_vs_MemcpyMap(benchmark::State& bench)
{
    EditorState& state = started();
    state.SelectFill();
    MapEditState edit;
    bench::comparePaired(bench,
                         {{"fill", [&] { edit.ApplyPress(state, 300, 300); }},
                          {"undo",
                           [&] {
                               edit.UndoLastEdit();
                               if (edit.UndoAvailable)
                                   throw std::logic_error("the undo took nothing back");
                           }}},
                         {memcpyMapPicture()});
}
BENCHMARK(PressFillOneSquareThenUndo_vs_MemcpyMap);

void RestoreBorder_vs_MemcpyMap(benchmark::State& bench)
{
    MapEditState edit;
    bench::comparePaired(bench,
                         {{"restore",
                           [&] {
                               edit.RestoreBorder();
                               benchmark::DoNotOptimize(edit.map().content().pixels.data());
                           }}},
                         {memcpyMapPicture()});
}
BENCHMARK(RestoreBorder_vs_MemcpyMap);

// A goblin press and its undo, each timed alone, so that every undo takes a
// real edit back. An undo takes some tens of nanoseconds, of which about 20
// are the readings of the clock.
void PressGoblinThenUndo_vs_MemcpyMap(benchmark::State& bench)
{
    EditorState& state = started();
    state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    MapEditState edit;
    bench::comparePaired(bench,
                         {{"press", [&] { edit.ApplyPress(state, 300, 300); }},
                          {"undo",
                           [&] {
                               edit.UndoLastEdit();
                               if (edit.changedArea().empty() || edit.UndoAvailable)
                                   throw std::logic_error("the undo took nothing back");
                           }}},
                         {memcpyMapPicture()});
}
BENCHMARK(PressGoblinThenUndo_vs_MemcpyMap);

}  // namespace
