// The program killed in the middle of saving a large map: the file on disk
// must always be the map saved before or the one being saved, complete.
// Each save runs in a child process that is killed at a random moment.

#include "BmpCodec.h"
#include "MapFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace torvanel {
namespace {

using Clock = std::chrono::steady_clock;

// 4096 x 4096 at 24 bits: 48 MB, long enough to write that kills land in
// every step of a save.
Picture largeMap(int seed)
{
    Bitmap b = Bitmap::make(4096, 4096, 24);
    for (std::size_t i = 0; i < b.pixels.size(); ++i)
        b.pixels[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(seed) * (i >> 12));
    Picture p;
    p.setContent(std::move(b));
    return p;
}

// Saves in a child process; returns its id.
pid_t saveInChild(const Picture& map, const QString& path)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            saveMapFile(map, path);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    return child;
}

// Whether the child ended by itself with a successful save.
bool saved(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileOf(const Picture& map)
{
    const std::vector<std::uint8_t> bytes = encodeBmp(map.content());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

TEST(SaveKilled, TargetIsAlwaysTheOldOrTheNewMapComplete)
{
    constexpr int kRounds = 24;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Gewölbe.bmp"));
    const Picture maps[2] = {largeMap(1), largeMap(2)};
    const QByteArray files[2] = {fileOf(maps[0]), fileOf(maps[1])};
    ASSERT_NE(files[0], files[1]);

    saveMapFile(maps[0], path);
    const auto start = Clock::now();
    ASSERT_TRUE(saved(saveInChild(maps[1], path)));
    const auto wholeSave = Clock::now() - start;
    ASSERT_EQ(contents(path), files[1]);

    std::mt19937 random(20261215);
    // Kill moments run to three times a whole save, so that on a busy
    // machine, where saves take longer, some saves still finish.
    std::uniform_int_distribution<long long> moment(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(wholeSave).count());
    int current = 1;
    int killedMidway = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int next = 1 - current;
        const pid_t child = saveInChild(maps[next], path);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        const bool finished = saved(child);

        const QByteArray onDisk = contents(path);
        const bool isOld = onDisk == files[current];
        const bool isNew = onDisk == files[next];
        ASSERT_TRUE(isOld || isNew) << "round " << round << ": " << onDisk.size() << " bytes, neither map";
        ASSERT_TRUE(isNew || !finished) << "round " << round << ": reported saved, yet the old map is there";
        if (isNew)
            current = next;
        else
            ++killedMidway;
        // A save killed before its end leaves its temporary file behind.
        for (const QString& left : QDir(dir.path()).entryList(QDir::Files))
            if (dir.filePath(left) != path)
                QFile::remove(dir.filePath(left));
    }
    RecordProperty("killedMidway", killedMidway);
    EXPECT_GT(killedMidway, 0) << "no kill landed inside a save";
    EXPECT_LT(killedMidway, kRounds) << "no save was let finish";
}

}  // namespace
}  // namespace torvanel
