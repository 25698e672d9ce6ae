#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvanel::artwork {

using Bytes = std::span<const std::uint8_t>;

// A built-in file by its path under artwork/ ("thumbnails/TUER1.bmp").
std::optional<Bytes> file(std::string_view path);

// The bitmap file of a named piece picture; names are exact and upper case.
std::optional<Bytes> picture(std::string_view name);

// The names of all built-in piece pictures, sorted.
std::vector<std::string> pictureNames();

}  // namespace torvanel::artwork
