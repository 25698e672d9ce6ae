// The streaming reader under an address-space limit: whatever a file's
// headers announce, reading it costs no more memory than its picture, and
// a picture that does not fit fails with the program's own error. Each read
// runs in a forked child, so that the limit binds nothing else.

#include "BmpCodec.h"
#include "EditorError.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TORVANEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANEL_ASAN 1
#endif
#endif

namespace torvanel {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

#ifdef TORVANEL_ASAN
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

void put(std::vector<std::uint8_t>& out, std::uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The file header and the start of an info header of any announced size.
std::vector<std::uint8_t> headers(std::uint32_t headerSize, std::int32_t width, std::int32_t height, int bits,
                                  std::uint32_t coloursUsed)
{
    std::vector<std::uint8_t> f{'B', 'M'};
    put(f, 0, 12);  // file size, reserved, pixel offset: not used by the reader
    put(f, headerSize, 4);
    put(f, static_cast<std::uint32_t>(width), 4);
    put(f, static_cast<std::uint32_t>(height), 4);
    put(f, 1, 2);
    put(f, static_cast<std::uint64_t>(bits), 2);
    put(f, 0, 4);  // compression
    put(f, 0, 4);  // image size: the picture's
    put(f, 0, 8);  // resolution
    put(f, coloursUsed, 4);
    put(f, 0, 4);  // important colours
    return f;
}

// A sparse file of `size` bytes: `head` at its start, `tail` at its end and
// nothing stored between, so that a file of gigabytes costs no disk.
struct SparseFile {
    std::vector<std::uint8_t> head;
    std::uint64_t size;
    std::vector<std::uint8_t> tail;

    void writeTo(const fs::path& path) const
    {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
        }
        fs::resize_file(path, size);
        std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(size - tail.size()));
        out.write(reinterpret_cast<const char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    }
};

// What reading `path` gave: the picture's size, colour count and top-left
// colour, or the error's text.
std::string readUnderLimit(const fs::path& path)
{
    try {
        std::ifstream in(path, std::ios::binary);
        const Bitmap b = readBmp(in);
        const PixelCodec codec(b);
        const Rgb c = codec.colourOf(codec.native(b, 0, 0));
        return std::to_string(b.width) + " x " + std::to_string(b.height) + ", " + std::to_string(b.colourTable.size())
            + " colours, (" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    } catch (const EditorError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("not the program's error: ") + e.what();
    }
}

struct ChildResult {
    std::string outcome;
    double seconds;
};

// Reads `path` in a child process whose address space is limited to `limit`.
ChildResult readInChild(const fs::path& path, std::uint64_t limit)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {"no pipe", 0};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const rlimit space{limit, limit};
        setrlimit(RLIMIT_AS, &space);
        alarm(300);  // ends only a runaway child; the time is measured, not judged
        const std::string outcome = readUnderLimit(path);
        const ssize_t written = write(channel[1], outcome.data(), outcome.size());
        _exit(written == static_cast<ssize_t>(outcome.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string outcome;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (WIFSIGNALED(status))
        outcome += "[killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    return {outcome, seconds};
}

TEST(BmpMemoryLimit, AnnouncedSizesCostNoMoreThanThePicture)
{
    // AddressSanitizer reserves terabytes of address space for its shadow
    // memory at start-up, so no address-space limit can work under it.
    if (kAddressSanitizer)
        GTEST_SKIP() << "an address-space limit cannot work with AddressSanitizer";
    const std::vector<std::uint8_t> tableStart{30, 20, 10, 0, 60, 50, 40, 0};  // (10,20,30), (40,50,60)
    const std::uint32_t longHeader = 0x7FFFFFFF;                               // 2^31 - 1
    auto withTable = [](std::vector<std::uint8_t> head, const std::vector<std::uint8_t>& table) {
        head.insert(head.end(), table.begin(), table.end());
        return head;
    };
    const struct {
        const char* what;
        SparseFile file;
        std::uint64_t limit;
        std::string outcome;
    } cases[] = {
        {"2^28 table entries at 8 bits",
         {withTable(headers(40, 1, 1, 8, 1u << 28), tableStart), 54 + (std::uint64_t{1} << 30) + 4, {1, 0, 0, 0}},
         kGiB,
         "1 x 1, 256 colours, (40,50,60)"},
        {"2^30 colour list entries at 24 bits",
         {withTable(headers(40, 1, 1, 24, 1u << 30), tableStart), 54 + (std::uint64_t{1} << 32) + 4, {3, 2, 1, 0}},
         kGiB,
         "1 x 1, 256 colours, (1,2,3)"},
        {"a header of 2^31 - 1 bytes",
         {headers(longHeader, 1, 1, 1, 0),
          14 + std::uint64_t{longHeader} + 8 + 4,
          {0, 0, 0, 0, 255, 255, 255, 0, 0x80, 0, 0, 0}},
         kGiB,
         "1 x 1, 2 colours, (255,255,255)"},
        {"2^30 colour list entries, the file ending halfway",
         {headers(40, 1, 1, 24, 1u << 30), 54 + (std::uint64_t{1} << 31), {}},
         kGiB,
         "Stream-Read-Fehler"},
        {"a header of 2^31 - 1 bytes, the file ending halfway",
         {headers(longHeader, 1, 1, 8, 0), kGiB, {}},
         kGiB,
         "Stream-Read-Fehler"},
        {"a 256 MiB picture with less memory left",
         {headers(40, 16384, 16384, 8, 1), 58, {}},
         256ull << 20,
         "Bitmap ist ungültig"},
    };
    const fs::path path = fs::path(::testing::TempDir()) / ("torvanel-sparse-" + std::to_string(getpid()) + ".bmp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.file.writeTo(path);
        const ChildResult result = readInChild(path, c.limit);
        EXPECT_EQ(result.outcome, c.outcome);
        RecordProperty(c.what, std::to_string(result.seconds) + " s");
    }
    fs::remove(path);
}

}  // namespace
}  // namespace torvanel
