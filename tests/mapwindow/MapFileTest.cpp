#include "MapFile.h"

#include "BlankBoard.h"
#include "BmpCodec.h"
#include "EditorError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvanel {
namespace {

// A black-and-white picture, all black.
Picture picture(int width, int height, int bitsPerPixel)
{
    Picture p;
    p.setContent(Bitmap::make(width, height, bitsPerPixel, {kBlack, kWhite}));
    return p;
}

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
    EXPECT_EQ(contents(path).size(), 14 + 40 + 1024 + 12 * 3);
}

TEST(MapFile, ReadOnlyTargetIsRefusedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.bmp"));
    saveMapFile(greyPicture(4, 4, 0), path);
    const QByteArray before = contents(path);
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

// Runs `action` in a child process and gives its exit code; a child that did
// not exit normally gives -1.
template <typename Action> int exitCodeOfChild(Action action)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(action());
    int status = 0;
    if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

enum SaveOutcome { kSaved = 0, kCannotCreate = 1, kStreamWrite = 2, kOtherError = 3, kCannotSwitchUser = 77 };

SaveOutcome outcomeOfSave(const Picture& map, const QString& path, OldFileKeeper* keeper = nullptr)
{
    try {
        saveMapFile(map, path, keeper);
        return kSaved;
    } catch (const EditorError& e) {
        const std::string text = e.what();
        if (text == "Stream-Write-Fehler")
            return kStreamWrite;
        return text == "Datei " + path.toStdString() + " kann nicht erstellt werden" ? kCannotCreate : kOtherError;
    }
}

TEST(MapFile, WriteFailingMidwayKeepsTheOldFileWhateverItsSize)
{
    // A file-size limit makes the write fail partway, as a full disk would.
    // The save must say so and leave the old map whole, also for a map small
    // enough to sit in a write buffer until the very end.
    Picture blank;
    blank.Assign(BlankBoard());
    const struct {
        const char* what;
        Picture map;
        rlim_t limit;  // bytes
    } cases[] = {
        {"a few hundred bytes", picture(40, 40, 1), 256},
        {"about 5 KB", greyPicture(70, 46, 255), 4096},
        {"about 41 KB", greyPicture(200, 200, 255), 4096},
        {"the blank map", blank, 64 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Karte.bmp"));
        saveMapFile(greyPicture(4, 4, 128), path);
        const QByteArray before = contents(path);
        ASSERT_GT(encodeBmp(c.map.content()).size(), c.limit);

        const int outcome = exitCodeOfChild([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            return outcomeOfSave(c.map, path);
        });
        EXPECT_EQ(outcome, kStreamWrite) << "0: reported as saved, 1: cannot create, 3: another error";
        EXPECT_EQ(contents(path), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Karte.bmp")});
    }
}

TEST(MapFile, SavingIntoAFolderThatIsNotWritable)
{
    // A user who may write the map file but not its folder (a shared folder)
    // saves in place. Run as an unprivileged user: as the superuser, a child
    // that switches to "nobody".
    const struct {
        const char* what;
        bool fileExists;
        QFileDevice::Permissions filePermissions;
        SaveOutcome expected;
    } cases[] = {
        {"writable file", true, QFileDevice::Permissions(0x6666), kSaved},
        {"read-only file", true, QFileDevice::Permissions(0x4444), kCannotCreate},
        {"no file yet", false, {}, kCannotCreate},
    };
    const QFileDevice::Permissions readAndEnter = QFileDevice::Permissions(0x5555);
    int ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("geteilt"));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/Karte.bmp");
        if (c.fileExists) {
            saveMapFile(greyPicture(4, 4, 128), path);
            QFile::setPermissions(path, c.filePermissions);
        }
        const QByteArray before = c.fileExists ? contents(path) : QByteArray();
        QFile::setPermissions(dir.path(), readAndEnter);
        QFile::setPermissions(folder, readAndEnter);
        const Picture map = greyPicture(8, 8, 255);

        const int outcome = exitCodeOfChild([&] {
            constexpr uid_t nobody = 65534;
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                return static_cast<int>(kCannotSwitchUser);
            if (geteuid() == 0 || access(QFile::encodeName(folder).constData(), X_OK) != 0)
                return static_cast<int>(kCannotSwitchUser);  // still privileged, or the folder is out of reach
            return static_cast<int>(outcomeOfSave(map, path));
        });
        QFile::setPermissions(dir.path(), readAndEnter | QFileDevice::WriteOwner);
        QFile::setPermissions(folder, readAndEnter | QFileDevice::WriteOwner);
        if (outcome == kCannotSwitchUser)
            continue;  // this row needs an unprivileged user who can reach the folder
        ++ran;
        EXPECT_EQ(outcome, c.expected);
        if (c.fileExists) {
            const auto written = encodeBmp(map.content());
            EXPECT_EQ(contents(path),
                      c.expected == kSaved ? QByteArray(reinterpret_cast<const char*>(written.data()),
                                                        static_cast<qsizetype>(written.size()))
                                           : before);
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
                  c.fileExists ? QStringList{QStringLiteral("Karte.bmp")} : QStringList{});
    }
    if (ran == 0)
        GTEST_SKIP() << "cannot run as an unprivileged user who reaches the test folder";
}

// Tells how a save used it: the old file's bytes when asked to keep them,
// whether it was released, and fails to keep when told to.
class RecordingKeeper : public OldFileKeeper {
public:
    explicit RecordingKeeper(bool canKeep) : canKeep_(canKeep) {}
    void keep(const QString& path) override
    {
        if (!canKeep_)
            throw EditorError::cannotCreate(path.toStdString());
        kept = contents(path);
    }
    void release(const QString&) override { released = true; }

    QByteArray kept;
    bool released = false;

private:
    bool canKeep_;
};

TEST(MapFile, ASaveInPlaceHasTheOldFileKeptUntilItIsWhole)
{
    // In a folder the user may not write: as the superuser, a child that
    // switches to "nobody". Beside a folder that is writable the keeper is
    // never asked.
    const struct {
        const char* what;
        bool folderWritable;
        bool canKeep;
        int expected;  // the outcome, + 10 when kept as it was, + 20 when released
    } cases[] = {
        {"kept, written, released", false, true, kSaved + 10 + 20},
        {"cannot be kept: refused", false, false, kCannotCreate},
        {"a temporary file beside it", true, true, kSaved},
    };
    const QFileDevice::Permissions readAndEnter = QFileDevice::Permissions(0x5555);
    int ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("geteilt"));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/Karte.bmp");
        saveMapFile(greyPicture(4, 4, 128), path);
        QFile::setPermissions(path, QFileDevice::Permissions(0x6666));
        const QByteArray before = contents(path);
        QFile::setPermissions(dir.path(), readAndEnter);
        QFile::setPermissions(folder, c.folderWritable ? QFileDevice::Permissions(0x7777) : readAndEnter);
        const Picture map = greyPicture(8, 8, 255);

        const int outcome = exitCodeOfChild([&] {
            constexpr uid_t nobody = 65534;
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                return static_cast<int>(kCannotSwitchUser);
            if (geteuid() == 0 || access(QFile::encodeName(folder).constData(), X_OK) != 0)
                return static_cast<int>(kCannotSwitchUser);
            RecordingKeeper keeper(c.canKeep);
            const int saved = outcomeOfSave(map, path, &keeper);
            return saved + (keeper.kept == before ? 10 : 0) + (keeper.released ? 20 : 0);
        });
        QFile::setPermissions(dir.path(), readAndEnter | QFileDevice::WriteOwner);
        QFile::setPermissions(folder, readAndEnter | QFileDevice::WriteOwner);
        if (outcome == kCannotSwitchUser)
            continue;
        ++ran;
        EXPECT_EQ(outcome, c.expected);
        if (c.expected % 10 == kCannotCreate) {
            EXPECT_EQ(contents(path), before) << "refused, not written";
        }
    }
    if (ran == 0)
        GTEST_SKIP() << "cannot run as an unprivileged user who reaches the test folder";
}

TEST(MapFile, EmptyPictureWritesAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leer.bmp"));
    saveMapFile(Picture{}, path);
    EXPECT_EQ(contents(path).size(), 0);
    Picture back = greyPicture(3, 3, 0);
    openMapFile(back, path);
    EXPECT_EQ(back.Width(), 0);
    EXPECT_EQ(back.Height(), 0);
}

}  // namespace
}  // namespace torvanel
