#pragma once

// An operation timed beside the floors it is judged against, all in the same
// iteration: a floor timed in a benchmark of its own runs at another moment,
// so a busy neighbour or a change of clock speed moves a ratio of two lines.
// Here each iteration times our steps and every floor once, our steps first
// in one iteration and last in the next, so that neither side always finds
// the caches as the other left them.
//
// A paired line's Time and CPU columns are one whole iteration: every step
// and every floor, with their set-up. Its figures are the counters:
// `<step>_us`, the mean time of one run of a step, and `<step>_to_<floor>`,
// the median over the iterations of that step's time divided by the floor's
// time in the same iteration.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace torvanel::bench {

struct Timed {
    std::string name;  // the counters' stem
    std::function<void()> run;
    // Runs before each timed run of the step, untimed (a press for its undo).
    std::function<void()> setUp = {};
    // Runs of the step between two readings of the clock, for a step so short
    // that a reading of the clock (some 20 ns) would weigh in its time.
    int repeat = 1;
};

inline void comparePaired(benchmark::State& state, std::vector<Timed> steps, std::vector<Timed> floors)
{
    using Clock = std::chrono::steady_clock;
    auto timeOnce = [](Timed& t) {
        if (t.setUp)
            t.setUp();
        const auto start = Clock::now();
        for (int i = 0; i < t.repeat; ++i)
            t.run();
        benchmark::ClobberMemory();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / t.repeat;
    };
    const std::size_t reserve
        = static_cast<std::size_t>(std::min<benchmark::IterationCount>(state.max_iterations, 1 << 20));
    std::vector<std::vector<double>> stepTimes(steps.size()), floorTimes(floors.size());
    for (auto& v : stepTimes)
        v.reserve(reserve);
    for (auto& v : floorTimes)
        v.reserve(reserve);
    auto runSteps = [&] {
        for (std::size_t i = 0; i < steps.size(); ++i)
            stepTimes[i].push_back(timeOnce(steps[i]));
    };
    auto runFloors = [&] {
        for (std::size_t i = 0; i < floors.size(); ++i)
            floorTimes[i].push_back(timeOnce(floors[i]));
    };
    bool stepsFirst = true;
    try {
        for (auto _ : state) {
            if (stepsFirst) {
                runSteps();
                runFloors();
            } else {
                runFloors();
                runSteps();
            }
            stepsFirst = !stepsFirst;
        }
    } catch (const std::exception& e) {  // a step that found itself wrong
        state.SkipWithError(e.what());
        return;
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x;
        return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
    };
    auto medianRatio = [](const std::vector<double>& ours, const std::vector<double>& floor) {
        std::vector<double> r(ours.size());
        for (std::size_t i = 0; i < ours.size(); ++i)
            r[i] = floor[i] > 0 ? ours[i] / floor[i] : 0.0;
        if (r.empty())
            return 0.0;
        std::nth_element(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(r.size() / 2), r.end());
        return r[r.size() / 2];
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        state.counters[steps[i].name + "_us"] = mean(stepTimes[i]);
        for (std::size_t f = 0; f < floors.size(); ++f)
            state.counters[steps[i].name + "_to_" + floors[f].name] = medianRatio(stepTimes[i], floorTimes[f]);
    }
    for (std::size_t f = 0; f < floors.size(); ++f)
        state.counters[floors[f].name + "_us"] = mean(floorTimes[f]);
}

}  // namespace torvanel::bench
