#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace torvanel {

// Per colour-table index of a 4-bit picture drawn onto an 8-bit one: which
// bits of the target pixel stay (all of them under the see-through key) and
// which target index is written.
struct NibbleMapping {
    std::array<std::uint8_t, 16> kept{};
    std::array<std::uint8_t, 16> value{};
};

// Draws `count` pixels of a 4-bit row, starting at pixel `first`, onto the
// 8-bit row `target`: target = (target & kept[index]) | value[index].
// Stamping the pieces onto a map is this loop; it uses SSSE3 byte shuffles
// where the processor has them.
void blendNibbleRow(const std::uint8_t* source, std::size_t first, std::size_t count, std::uint8_t* target,
                    const NibbleMapping& mapping);

}  // namespace torvanel
