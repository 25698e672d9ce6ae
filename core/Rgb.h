#pragma once

#include <cstdint>

namespace torvanel {

// A 24-bit colour as the program draws it.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kWhite{255, 255, 255};
// Pure blue marks the see-through pixels of every stamp.
inline constexpr Rgb kKeyBlue{0, 0, 255};

}  // namespace torvanel
