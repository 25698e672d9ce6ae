/*
 * Saves and opens map files in a temporary folder that is removed after each test, checking the
 * round trip, the exact file size and what a failed save leaves on disk. Where an old map exists,
 * its bytes are read before the failing save and compared afterwards, since a failure must not
 * cost the user the previous map.
 */
#include "MapFile.h"

#include "EditorError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvanel {
namespace {

// Table entry i is the grey (i, i, i), so a pixel's index is also its brightness: level 192 reads
// back as kSilver.
Picture greyPicture(int width, int height, std::uint8_t level)
{
    std::vector<Rgb> table;
    for (int i = 0; i < 256; ++i)
        table.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
    Bitmap b = Bitmap::make(width, height, 8, table);
    std::fill(b.pixels.begin(), b.pixels.end(), level);
    Picture p;
    p.setContent(std::move(b));
    return p;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(MapFile, SavesAndOpensTheSamePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Karte.bmp"));
    saveMapFile(greyPicture(10, 3, 192), path);
    Picture back;
    openMapFile(back, path);
    EXPECT_EQ(back.Width(), 10);
    EXPECT_EQ(back.Pixels(9, 2), kSilver);
    // File header, info header, 256 table entries of 4 bytes, then 3 rows of 10 bytes, each padded
    // to 12.
    EXPECT_EQ(contents(path).size(), 14 + 40 + 1024 + 12 * 3);
}

TEST(MapFile, ReadOnlyTargetIsRefusedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.bmp"));
    saveMapFile(greyPicture(4, 4, 0), path);
    const QByteArray before = contents(path);
    // Only the file loses its write permission. On POSIX systems the folder would still let a new
    // file be renamed over it, so the refusal has to come from the target's own permissions.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    try {
        saveMapFile(greyPicture(8, 8, 255), path);
        FAIL() << "a read-only file was replaced";
    } catch (const EditorError& e) {
        EXPECT_EQ(std::string(e.what()), "Datei " + path.toStdString() + " kann nicht erstellt werden");
    }
    EXPECT_EQ(contents(path), before);
}

TEST(MapFile, MissingFolderCannotBeCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fehlt/Karte.bmp"));
    EXPECT_THROW(saveMapFile(greyPicture(2, 2, 0), path), EditorError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(MapFile, WriteFailingMidwayKeepsTheOldFile)
{
    // A file-size limit makes the write fail partway, as a full disk would.
    // The child process takes the limit; the old map must survive whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Karte.bmp"));
    saveMapFile(greyPicture(4, 4, 128), path);
    const QByteArray before = contents(path);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default the signal for exceeding the limit would kill the child. Ignored, it turns
        // into a failed write that the save can report.
        signal(SIGXFSZ, SIG_IGN);
        // The picture needs 14 + 40 + 1024 + 200 * 200 = 41078 bytes, so the write is cut off well
        // before its end.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            saveMapFile(greyPicture(200, 200, 255), path);
        } catch (const EditorError& e) {
            // _exit skips the destructors. A normal return would let the child's copy of `dir`
            // delete the folder that the parent still has to inspect.
            _exit(std::string(e.what()) == "Stream-Write-Fehler" ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save reported success, 2: another error";
    EXPECT_EQ(contents(path), before);
    // A partly written second file left beside the map under a visible name would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Karte.bmp")});
}

TEST(MapFile, EmptyPictureWritesAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leer.bmp"));
    saveMapFile(Picture{}, path);
    EXPECT_EQ(contents(path).size(), 0);
    // Starts with a size other than zero, so that the zeros below can only come from opening the
    // empty file.
    Picture back = greyPicture(3, 3, 0);
    openMapFile(back, path);
    EXPECT_EQ(back.Width(), 0);
    EXPECT_EQ(back.Height(), 0);
}

}  // namespace
}  // namespace torvanel
