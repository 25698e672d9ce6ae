#pragma once

// Helpers shared by the conformance tests: running the other programs that
// read and write bitmap files, reading their PPM output, and comparing their
// pixels with ours.

#include "Bitmap.h"
#include "Rgb.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace torvanel::conformance {

namespace fs = std::filesystem;

// Pillow is installed for Debian's own Python, which need not be the first
// python3 on the path.
inline constexpr const char* kPython = "/usr/bin/python3";

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // rows top first
};

inline std::vector<std::uint8_t> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

inline void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    writeFile(path, bytes.data(), bytes.size());
}

// Single-quotes a word for the shell.
inline std::string quote(std::string_view word)
{
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a shell command and returns what it wrote to standard output, or
// nothing when it failed. Its error output goes to the test's log.
inline std::optional<std::string> run(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string out;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "command failed: %s\n", command.c_str());
        return std::nullopt;
    }
    return out;
}

inline bool haveProgram(const std::string& name)
{
    return std::system(("command -v " + quote(name) + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool haveImageMagick() { return haveProgram("convert"); }

inline bool havePillow()
{
    return std::system((std::string(kPython) + " -c 'import PIL.Image' >/dev/null 2>&1").c_str()) == 0;
}

inline bool haveNetpbm() { return haveProgram("ppmtobmp"); }

// Reads a binary PPM (P6) of any maximum value; samples are scaled to 8 bits.
inline std::optional<RgbImage> parsePpm(std::string_view data)
{
    std::size_t at = 0;
    auto skipSpaceAndComments = [&] {
        while (at < data.size()) {
            if (data[at] == '#') {
                while (at < data.size() && data[at] != '\n')
                    ++at;
            } else if (std::isspace(static_cast<unsigned char>(data[at]))) {
                ++at;
            } else {
                break;
            }
        }
    };
    auto number = [&]() -> long {
        skipSpaceAndComments();
        long v = 0;
        const std::size_t start = at;
        while (at < data.size() && std::isdigit(static_cast<unsigned char>(data[at])))
            v = v * 10 + (data[at++] - '0');
        return at == start ? -1 : v;
    };
    if (data.substr(0, 2) != "P6")
        return std::nullopt;
    at = 2;
    const long width = number(), height = number(), maxValue = number();
    if (width <= 0 || height <= 0 || maxValue <= 0 || maxValue > 65535 || at >= data.size())
        return std::nullopt;
    ++at;  // the single white-space character before the samples
    const std::size_t sampleSize = maxValue > 255 ? 2 : 1;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (data.size() - at < count * 3 * sampleSize)
        return std::nullopt;
    RgbImage image{static_cast<int>(width), static_cast<int>(height), {}};
    image.pixels.reserve(count);
    auto sample = [&] {
        unsigned v = static_cast<unsigned char>(data[at++]);
        if (sampleSize == 2)
            v = v << 8 | static_cast<unsigned char>(data[at++]);
        return static_cast<std::uint8_t>((v * 255 + static_cast<unsigned>(maxValue) / 2)
                                         / static_cast<unsigned>(maxValue));
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t r = sample(), g = sample(), b = sample();
        image.pixels.push_back({r, g, b});
    }
    return image;
}

// The pixels of a bitmap as our program shows them.
inline RgbImage pixelsOf(const Bitmap& bitmap)
{
    RgbImage image{bitmap.width, bitmap.height, {}};
    const PixelCodec codec(bitmap);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            image.pixels.push_back(codec.colourOf(codec.native(bitmap, x, y)));
    return image;
}

// How ImageMagick sees a file, or nothing when it cannot read it.
inline std::optional<RgbImage> readWithImageMagick(const fs::path& file)
{
    const auto out = run("convert " + quote(file.string()) + " -depth 8 ppm:-");
    return out ? parsePpm(*out) : std::nullopt;
}

// How Pillow sees a file, or nothing when it cannot read it.
inline std::optional<RgbImage> readWithPillow(const fs::path& file)
{
    const auto out = run(std::string(kPython)
                         + " -c 'import sys; from PIL import Image; "
                           "Image.open(sys.argv[1]).convert(\"RGB\").save(sys.stdout.buffer, \"PPM\")' "
                         + quote(file.string()));
    return out ? parsePpm(*out) : std::nullopt;
}

inline std::string describe(Rgb c)
{
    std::ostringstream s;
    s << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ')';
    return s.str();
}

// Same size, and every channel of every pixel within `tolerance`; on failure
// names the first pixel that differs.
inline ::testing::AssertionResult samePixels(const RgbImage& ours, const RgbImage& theirs, int tolerance = 0)
{
    if (ours.width != theirs.width || ours.height != theirs.height)
        return ::testing::AssertionFailure()
            << "size " << ours.width << " x " << ours.height << " against " << theirs.width << " x " << theirs.height;
    int differing = 0;
    std::string first;
    for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
        const Rgb a = ours.pixels[i], b = theirs.pixels[i];
        if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance) {
            if (differing++ == 0)
                first = "(" + std::to_string(i % static_cast<std::size_t>(ours.width)) + ", "
                    + std::to_string(i / static_cast<std::size_t>(ours.width)) + ") is " + describe(a) + " against "
                    + describe(b);
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ by more than " << tolerance << "; the first, "
                                         << first;
}

// A fresh directory that is removed with everything in it at the end of a test.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "torvanel-conformance-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

}  // namespace torvanel::conformance
