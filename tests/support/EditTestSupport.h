#pragma once

// Shared set-up for the tests of the editing state and the map edits.

#include "BlankBoard.h"
#include "BmpCodec.h"
#include "EditorState.h"
#include "MapEditState.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace torvanel::testing {

// A started editor state, as the main frame leaves it.
struct StartedEditor {
    EditorState state;
    StartedEditor() { state.start(); }
};

// Temporary files that vanish with the fixture.
class TempFiles {
public:
    TempFiles() { std::filesystem::create_directories(dir_); }
    ~TempFiles() { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path()
        / ("torvanel-test-" + std::to_string(::getpid()) + "-"
           + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
};

// A picture file of one grey level (8 bits, grey table).
inline std::vector<std::uint8_t> greyFile(int width, int height, std::uint8_t level)
{
    std::vector<Rgb> table(256);
    for (std::size_t i = 0; i < 256; ++i)
        table[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};
    Bitmap b = Bitmap::make(width, height, 8, table);
    std::fill(b.pixels.begin(), b.pixels.end(), level);
    return encodeBmp(b);
}

// The picture a file holds.
inline Picture pictureFrom(const std::vector<std::uint8_t>& file)
{
    Picture p;
    p.LoadFromBytes(file);
    return p;
}

// Counts the pixels in which two pictures differ.
inline int differences(const Picture& a, const Picture& b)
{
    int n = 0;
    for (int y = 0; y < std::max(a.Height(), b.Height()); ++y)
        for (int x = 0; x < std::max(a.Width(), b.Width()); ++x)
            n += a.Pixels(x, y) != b.Pixels(x, y);
    return n;
}

}  // namespace torvanel::testing
