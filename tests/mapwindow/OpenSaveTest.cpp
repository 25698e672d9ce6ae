/*
 * Checks opening and saving through the menu items, with the file dialogs answered in advance and
 * the results compared byte for byte on disk. A test queues a name in `answers` before it triggers
 * the item that asks for one; an empty name stands for Cancel. Error messages are caught by a
 * ModalAnswerer, which lists the dialogs it had no answer for, so it must exist before the item is
 * triggered. A window's caption doubles as its path: it changes only when a save or open succeeds,
 * and a failed save leaves the map modified.
 */
#include "FileFixture.h"

#include "BlankBoard.h"
#include "BmpCodec.h"
#include "BmpFiles.h"
#include "LonelyPipe.h"
#include "PictureImage.h"
#include "SaveAsName.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>
#include <tuple>

namespace torvanel::testing {
namespace {

using OpenAndSave = FileFixture;

// The search is case sensitive and covers the whole path, not just its end. "Karte.BMP" therefore
// gets a second extension, while "Karte" in a folder named "alt.bmpsammlung" gets none, because
// the folder's name already contains ".bmp".
TEST(SaveAsName, AppendsBmpUnlessTheFourCharactersStandAnywhere)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"Karte", "Karte.bmp"},
        {"Karte.bmp", "Karte.bmp"},
        {"Karte.BMP", "Karte.BMP.bmp"},
        {"D:\\alt.bmpsammlung\\Karte", "D:\\alt.bmpsammlung\\Karte"},
        {"/home/sl/alt.bmpsammlung/Karte", "/home/sl/alt.bmpsammlung/Karte"},
        {"/home/sl/Karte.bmp.alt", "/home/sl/Karte.bmp.alt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveAsFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.written)) << c.chosen;
}

TEST_F(OpenAndSave, BlankMapAfterNeuSavesAs578358BytesAndOpensBack)
{
    MapWindow* map = newMap();
    answers.save.push_back(path("Karte"));
    item(map, "Speichern1")->trigger();  // "New*": asks for a name first

    const QString saved = path("Karte.bmp");
    const QByteArray bytes = contents(saved);
    // 880 x 656 pixels of one byte make 577280, plus 1078 bytes before them. A row of 880 bytes is
    // a multiple of 4 and needs no padding.
    ASSERT_EQ(bytes.size(), 578358);
    EXPECT_EQ(bytes, asBytes(encodeBmp(BlankBoard().content())));
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Bytes 10 and 11 are the low half of the offset to the pixels, low byte first: 14 bytes of
    // file header, 40 of info header and 256 table entries of 4 bytes make 1078.
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8, 1078);
    EXPECT_EQ(map->windowTitle(), saved);
    EXPECT_FALSE(map->editState().Modified);

    MapWindow* opened = open(saved);
    ASSERT_NE(opened, map);
    EXPECT_EQ(opened->windowTitle(), saved);
    EXPECT_EQ(opened->editState().map().content().pixels, BlankBoard().content().pixels);
    EXPECT_FALSE(opened->editState().Modified);

    // "Speichern" on a map with a path and no changes still writes, and asks nothing.
    ASSERT_TRUE(QFile::remove(saved));
    item(opened, "Speichern1")->trigger();
    EXPECT_EQ(contents(saved), bytes);
}

// Pixel rows of varied bytes with the padding bits after each row's last
// pixel zero, as every writer leaves them.
std::vector<std::uint8_t> rows(const BmpFile& f)
{
    const std::size_t bits = static_cast<std::size_t>(f.width) * f.bitsPerPixel;
    std::vector<std::uint8_t> pixels;
    // A negative height marks a file stored top down; the number of rows is its absolute value.
    for (std::int32_t y = 0; y < std::abs(f.height); ++y)
        for (std::size_t i = 0; i < f.stride(); ++i) {
            const auto varied = static_cast<std::uint8_t>((y * 131 + i * 37) % 251);
            // The number of this byte's bits that belong to pixels. The comparison guards the
            // unsigned subtraction, which would wrap around in bytes that are padding throughout.
            const std::size_t used = std::min<std::size_t>(8, bits > 8 * i ? bits - 8 * i : 0);
            // Keeps the upper `used` bits of the byte. A row of 7 pixels at 4 bits has 28 bits, so
            // its fourth byte has 4 in use: 0xFF00 >> 4 is 0x0FF0, whose low byte 0xF0 clears the
            // lower half. With 8 in use the mask is 0xFF, with none it is 0.
            pixels.push_back(static_cast<std::uint8_t>(varied & (0xFF00 >> used)));
        }
    return pixels;
}

TEST_F(OpenAndSave, OpenedFilesSaveBackByteForByte)
{
    // Fills in the pixels last, since rows() needs the width, height and depth already set.
    auto withRows = [](BmpFile f) {
        f.pixels = rows(f);
        return f;
    };
    // The cases vary what a save could easily normalise: resolution and important colours, a
    // negative height, the old 12-byte header, and rows that need padding.
    const struct {
        const char* name;
        BmpFile file;
        QSize size;
    } cases[] = {
        {"vga.bmp",
         withRows({.width = 7,
                   .height = 5,
                   .bitsPerPixel = 4,
                   .xPixelsPerMetre = 2835,
                   .yPixelsPerMetre = 2835,
                   .importantColours = 16,
                   .table = vga16Table()}),
         {7, 5}},
        {"grey top down.bmp", withRows({.width = 100, .height = -100, .table = greyTable()}), {100, 100}},
        {"core.bmp",
         withRows({.headerSize = 12, .width = 9, .height = 3, .bitsPerPixel = 1, .table = {kBlack, kWhite}}),
         {9, 3}},
        {"true colour.bmp", withRows({.width = 101, .height = 99, .bitsPerPixel = 24}), {101, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString original = write(c.name, c.file.bytes());
        MapWindow* map = open(original);
        EXPECT_EQ(map->windowTitle(), original);
        EXPECT_EQ(map->mapLayer()->size(), c.size);

        const QString copy = original + QStringLiteral(".copy.bmp");
        // Saved under another name so that the original stays to compare with. The name contains
        // ".bmp", so nothing is appended to it.
        answers.save.push_back(copy);
        item(map, "Speichernals1")->trigger();
        EXPECT_EQ(contents(copy), contents(original));
        EXPECT_EQ(map->windowTitle(), copy);
    }
}

// 2^26 pixels in a row are more than a Qt image of 32 bits may be wide, while
// the picture takes 8 MiB at 1 bit and 32 MiB at 4 bits: the map opens, and
// what Qt cannot show is shown as no picture, with no error.
TEST_F(OpenAndSave, PictureWiderThanQtImagesOpensAndCopies)
{
    for (const std::uint16_t bits : {1, 4}) {
        SCOPED_TRACE(bits);
        const BmpFile wide{.width = 1 << 26, .height = 1, .bitsPerPixel = bits, .table = vga16Table()};
        const QString file = write("breit.bmp", wide.bytes());
        ModalAnswerer answerer;
        MapWindow* map = open(file);
        // Paints at once, without waiting for the event loop, so that an error from painting would
        // already be listed when `unanswered` is checked.
        map->mapLayer()->repaint();
        item(map, "InZwischenablagekopieren1")->trigger();
        EXPECT_TRUE(answerer.unanswered.isEmpty()) << answerer.unanswered.join(u'\n').toStdString();
        EXPECT_EQ(map->windowTitle(), file);
        EXPECT_EQ(map->editState().map().Width(), 1 << 26);
        map->close();
    }
}

TEST_F(OpenAndSave, SaveAsAppliesTheBmpRuleAndSaveKeepsToTheNameWritten)
{
    // Must exist beforehand, as saving does not create folders.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("alt.bmpsammlung")));
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"Karte", "Karte.bmp"},
        {"Karte.BMP", "Karte.BMP.bmp"},
        {"alt.bmpsammlung/Karte", "alt.bmpsammlung/Karte"},
        {"Plan.bmp", "Plan.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        MapWindow* map = newMap();
        press(map);
        answers.save.push_back(path(c.chosen));
        item(map, "Speichernals1")->trigger();
        const QString written = path(c.written);
        EXPECT_EQ(map->windowTitle(), written);
        EXPECT_FALSE(map->editState().Modified);
        EXPECT_EQ(contents(written), asBytes(encodeBmp(map->editState().map().content())));

        // A further edit makes the map differ from the file just saved, so the next comparison can
        // pass only if Speichern wrote again, and to the same name. No answer is queued for it.
        press(map, {300, 300});
        item(map, "Speichern1")->trigger();  // no dialog: the caption is the path
        EXPECT_EQ(contents(written), asBytes(encodeBmp(map->editState().map().content())));
        EXPECT_FALSE(map->editState().Modified);
    }
}

TEST_F(OpenAndSave, CancellingTheSaveDialogChangesNothing)
{
    MapWindow* fresh = newMap();
    press(fresh);
    answers.save.push_back({});
    item(fresh, "Speichern1")->trigger();
    EXPECT_EQ(fresh->windowTitle(), QStringLiteral("New*"));
    EXPECT_TRUE(fresh->editState().Modified);

    const QString saved = write("Karte.bmp", greyFile(20, 20, 255));
    MapWindow* named = open(saved);
    press(named, {5, 5});
    answers.save.push_back({});
    item(named, "Speichernals1")->trigger();
    EXPECT_EQ(named->windowTitle(), saved);
    EXPECT_TRUE(named->editState().Modified);
    EXPECT_EQ(contents(saved), asBytes(greyFile(20, 20, 255)));
    // Shows that the cancelled dialogs left no file behind under some other name.
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Karte.bmp")});
}

TEST_F(OpenAndSave, CancellingTheOpenDialogOpensNoWindow)
{
    answers.open.push_back({});
    // With no map window given, the item comes from the frame's own menu. A window is made only
    // once a file has been chosen.
    item(nullptr, "ffnen1")->trigger();
    EXPECT_TRUE(frame->mapWindows().empty());
}

// Every failure to read leaves the extra blank "New*" window that was made
// for the file, and the windows already open as they were.
TEST_F(OpenAndSave, OpenFailuresLeaveABlankNewWindow)
{
    BmpFile twoPlanes{.planes = 2, .table = greyTable()};
    twoPlanes.pixels.assign(4, 0);
    const std::vector<std::uint8_t> icon{0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0x68, 4, 0, 0, 22, 0, 0, 0};
    // Each file fails at a different point. The icon does not begin with "BM"; the short file
    // does, but its 10 bytes end inside the 14-byte file header, so it is reported as a read error
    // and not as an invalid bitmap.
    const struct {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;  // none: the file does not exist
        const char* message;                             // %1: the path
    } cases[] = {
        {"fehlt.bmp", std::nullopt, "Datei %1 kann nicht geöffnet werden."},
        {"symbol.ico", icon, "Bitmap ist ungültig."},
        {"kurz.bmp", std::vector<std::uint8_t>{'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0}, "Stream-Read-Fehler."},
        {"ebenen.bmp", twoPlanes.bytes(), "Bitmap ist ungültig."},
    };
    MapWindow* before = open(write("da.bmp", greyFile(10, 10, 0)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.bytes ? write(c.name, *c.bytes) : path(c.name);
        const std::size_t windows = frame->mapWindows().size();
        ModalAnswerer answerer;
        MapWindow* map = open(file);

        // replace() is used and not arg(), because some of the messages have no %1 to fill in.
        EXPECT_EQ(answerer.unanswered,
                  QStringList{shownError(QString::fromUtf8(c.message).replace(QStringLiteral("%1"), file))});
        EXPECT_EQ(frame->mapWindows().size(), windows + 1);
        EXPECT_EQ(map->windowTitle(), QStringLiteral("New*"));
        EXPECT_FALSE(map->editState().Modified);
        EXPECT_EQ(map->editState().map().content().pixels, BlankBoard().content().pixels);
    }
    EXPECT_EQ(before->editState().map().Width(), 10) << "opening never touches a window already open";
}

// A named pipe with nobody at its other end never holds the window: opening
// it ("Öffnen..." and the command line) is refused as a file that cannot be
// opened, saving to it as one that cannot be created, and it stays a pipe.
TEST_F(OpenAndSave, NamedPipesAreRefusedWithoutWaiting)
{
    LonelyPipe unwritten(path("zu.bmp").toStdString(), LonelyPipe::Missing::Writer);
    const QString toRead = QString::fromStdString(unwritten.path());
    {
        ModalAnswerer answerer;
        MapWindow* map = open(toRead);
        EXPECT_EQ(answerer.unanswered,
                  QStringList{shownError(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(toRead))});
        EXPECT_EQ(map->windowTitle(), QStringLiteral("New*")) << "the new blank window stays";
        EXPECT_FALSE(map->editState().Modified);
    }
    {
        ModalAnswerer answerer;
        const std::size_t windows = frame->mapWindows().size();
        frame->openMapFiles({toRead});
        EXPECT_EQ(answerer.unanswered,
                  QStringList{shownError(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(toRead))});
        EXPECT_EQ(frame->mapWindows().size(), windows) << "a file named at start that fails gets no window";
    }
    // Checked after both ways of opening, so it covers the menu and the command line together.
    EXPECT_FALSE(unwritten.rescued()) << "waited for someone to write to the pipe";

    // "Speichern als..." to a pipe, and "Speichern" to a map's path that has
    // become one.
    MapWindow* fresh = newMap();
    press(fresh);
    MapWindow* named = open(write("alt.bmp", greyFile(20, 20, 255)));
    press(named, {5, 5});
    const QString taken = named->windowTitle();
    // The file has to go first, since a pipe cannot be created under a name in use. The window
    // still has that path as its caption.
    ASSERT_TRUE(QFile::remove(taken));
    LonelyPipe unread(path("auf.bmp").toStdString(), LonelyPipe::Missing::Reader);
    LonelyPipe becamePipe(taken.toStdString(), LonelyPipe::Missing::Reader);
    const QString toWrite = QString::fromStdString(unread.path());
    // One answer is enough: only "Speichern als..." asks for a name.
    answers.save.push_back(toWrite);
    for (auto [map, command, target] : {std::tuple{fresh, "Speichernals1", toWrite}, {named, "Speichern1", taken}}) {
        SCOPED_TRACE(command);
        const QString caption = map->windowTitle();
        ModalAnswerer answerer;
        item(map, command)->trigger();
        EXPECT_EQ(answerer.unanswered,
                  QStringList{shownError(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(target))});
        EXPECT_EQ(map->windowTitle(), caption);
        EXPECT_TRUE(map->editState().Modified);
    }
    // Both checks are needed. Renaming a finished temporary file over the pipe would not wait
    // either, but would destroy the pipe.
    for (const LonelyPipe* pipe : {&unread, &becamePipe}) {
        EXPECT_FALSE(pipe->rescued()) << pipe->path() << ": waited for someone to read the pipe";
        EXPECT_TRUE(pipe->stillAPipe()) << pipe->path() << ": replaced by a file";
    }
}

TEST_F(OpenAndSave, ReadOnlyTargetOrMissingFolderCannotBeCreated)
{
    const QString readOnly = write("alt.bmp", greyFile(20, 20, 255));
    MapWindow* named = open(readOnly);
    press(named, {5, 5});
    // Replacing a file by renaming needs write permission on the folder only, and the folder stays
    // writable here. The save must therefore look at the file's own permissions to refuse.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    {
        ModalAnswerer answerer;
        item(named, "Speichern1")->trigger();
        EXPECT_EQ(answerer.unanswered,
                  QStringList{shownError(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(readOnly))});
    }
    EXPECT_EQ(named->windowTitle(), readOnly);
    EXPECT_TRUE(named->editState().Modified);
    EXPECT_EQ(contents(readOnly), asBytes(greyFile(20, 20, 255)));

    MapWindow* fresh = newMap();
    press(fresh);
    const QString nowhere = path("fehlt/Karte.bmp");
    answers.save.push_back(nowhere);
    {
        ModalAnswerer answerer;
        item(fresh, "Speichernals1")->trigger();
        EXPECT_EQ(answerer.unanswered,
                  QStringList{shownError(QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(nowhere))});
    }
    EXPECT_EQ(fresh->windowTitle(), QStringLiteral("New*"));
    EXPECT_TRUE(fresh->editState().Modified);
}

// A limit on the size of files this process writes makes the write fail
// partway, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process. Ignored, it lets the write return an error
        // instead, so it has to be set before the limit is lowered.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, since an ordinary process could
        // not raise it again in the destructor.
        const rlimit limited{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes back up before the old handler returns, so that no write can meet the
        // limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit saved_{};
    void (*handler_)(int) = nullptr;
};

TEST_F(OpenAndSave, WriteFailingMidwayKeepsTheOldFileAndTheWindowModified)
{
    MapWindow* map = newMap();
    answers.save.push_back(path("Karte.bmp"));
    item(map, "Speichern1")->trigger();
    const QByteArray old = contents(path("Karte.bmp"));
    press(map);
    // Saves over the same existing file twice: first from the window that owns it, then from a new
    // window through "Speichern als...".
    for (MapWindow* target : {map, newMap()}) {
        SCOPED_TRACE(target == map ? "Speichern" : "Speichern als...");
        press(target, {400, 400});
        if (target != map)
            answers.save.push_back(path("Karte.bmp"));
        const QString caption = target->windowTitle();
        ModalAnswerer answerer;
        {
            // 65536 bytes are far fewer than the 578358 of a blank map, so the write starts and
            // then fails.
            FileSizeLimit limit(64 * 1024);
            item(target, target == map ? "Speichern1" : "Speichernals1")->trigger();
        }
        EXPECT_EQ(answerer.unanswered, QStringList{shownError(QStringLiteral("Stream-Write-Fehler."))});
        EXPECT_EQ(target->windowTitle(), caption);
        EXPECT_TRUE(target->editState().Modified);
        EXPECT_EQ(contents(path("Karte.bmp")), old) << "the map saved before is whole";
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Karte.bmp")}) << "no temporary file left";
    }
}

TEST_F(OpenAndSave, NeuAndOeffnenBehaveTheSameFromBothMenus)
{
    const QString file = write("Karte.bmp", greyFile(30, 20, 128));
    MapWindow* first = newMap();
    // The cast gives both list elements the same type; a plain nullptr would not compile here. A
    // null owner means the frame's menu.
    for (MapWindow* menuOwner : {static_cast<MapWindow*>(nullptr), first}) {
        SCOPED_TRACE(menuOwner ? "the map window's menu" : "the frame's menu");
        const std::size_t windows = frame->mapWindows().size();
        item(menuOwner, "Neu1")->trigger();
        // The window opened last is at the front of the list.
        EXPECT_EQ(frame->mapWindows().front()->windowTitle(), QStringLiteral("New*"));
        answers.open.push_back(file);
        item(menuOwner, "ffnen1")->trigger();
        EXPECT_EQ(frame->mapWindows().front()->windowTitle(), file);
        EXPECT_EQ(frame->mapWindows().front()->editState().map().Width(), 30);
        EXPECT_EQ(frame->mapWindows().size(), windows + 2);
    }
}

}  // namespace
}  // namespace torvanel::testing
