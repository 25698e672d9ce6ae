#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace torvanel::artwork {

struct EmbeddedFile {
    std::string_view path;  // relative to artwork/, e.g. "pictures/GOBLIN.bmp"
    std::span<const unsigned char> bytes;
};

// Every artwork file compiled into the program, sorted by path.
const std::vector<EmbeddedFile>& embeddedFiles();

}  // namespace torvanel::artwork
