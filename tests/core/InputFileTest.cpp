/*
 * Runs one list of reads, tells and seeks on an InputFile stream and on a std::ifstream over the
 * same file, comparing the result and the stream state after each step. The steps carry each
 * stream's position along, so their order matters: changing one shifts where the next ones start,
 * until a seek to a fixed place.
 */
#include "InputFile.h"

#include "EditTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace torvanel {
namespace {

// The file's stream must read, tell and seek as the standard file stream does
// over the same bytes: the bitmap reader relies on all three.
TEST(InputFile, ReadsTellsAndSeeksAsTheStandardFileStream)
{
    testing::TempFiles files;
    std::vector<std::uint8_t> bytes(300'000);
    // 13 is odd, so 256 bytes in a row all differ and a read shifted by less than that shows.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 % 256);
    const std::string path = files.write("daten.bin", bytes);

    InputFile file(path);
    std::ifstream standard(path, std::ios::binary);
    std::istream& ours = file.stream();
    auto read = [](std::istream& in, std::size_t n) {
        std::string got(n, '\0');
        in.read(got.data(), static_cast<std::streamsize>(n));
        // A short read keeps just the bytes that came: at 299,990 a request for 100 returns 10.
        got.resize(static_cast<std::size_t>(in.gcount()));
        return got;
    };
    const struct {
        const char* what;
        std::function<std::string(std::istream&)> step;
    } steps[] = {
        {"a few bytes", [&](std::istream& in) { return read(in, 14); }},
        {"where it is", [](std::istream& in) { return std::to_string(in.tellg()); }},
        {"on by some", [](std::istream& in) { return std::to_string(in.seekg(1000, std::ios::cur).tellg()); }},
        {"back by some", [](std::istream& in) { return std::to_string(in.seekg(-20, std::ios::cur).tellg()); }},
        {"more than a buffer", [&](std::istream& in) { return read(in, 200'000); }},
        {"the end", [](std::istream& in) { return std::to_string(in.seekg(0, std::ios::end).tellg()); }},
        {"a place", [](std::istream& in) { return std::to_string(in.seekg(299'990).tellg()); }},
        {"past the end", [&](std::istream& in) { return read(in, 100) + (in.eof() ? " eof" : ""); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string expected = s.step(standard);
        EXPECT_TRUE(s.step(ours) == expected) << "differs from the standard stream";
        // Reading past the end must set eofbit and failbit in both streams, not just return equal
        // text.
        EXPECT_EQ(ours.rdstate(), standard.rdstate());
    }
}

}  // namespace
}  // namespace torvanel
