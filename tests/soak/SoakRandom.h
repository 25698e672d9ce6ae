#pragma once

// The soak's one source of chance. Every choice of a run comes from it, so a
// seed replays the run exactly.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <span>

namespace torvanel::soak {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // A number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    // An index below `count`.
    int below(int count) { return between(0, count - 1); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }

    template <typename T> T oneOf(std::initializer_list<T> choices)
    {
        return *std::next(choices.begin(), below(static_cast<int>(choices.size())));
    }

    // An index chosen by weight.
    int weighted(std::span<const int> weights)
    {
        return std::discrete_distribution<int>(weights.begin(), weights.end())(engine_);
    }
    int weighted(std::initializer_list<int> weights) { return weighted(std::span(weights.begin(), weights.size())); }

private:
    std::mt19937_64 engine_;
};

}  // namespace torvanel::soak
