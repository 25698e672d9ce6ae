/*
 * Checks how pictures leave and enter the program beside its file dialogs: a map copied to the
 * clipboard, file names given at start, and files dropped on the frame. The tests write small
 * files through the fixture, then trigger the menu action or send the Qt events that a user would
 * cause. Results are read back from the clipboard, from the frame's list of map windows and from
 * the messages that ModalAnswerer collected.
 */
#include "FileFixture.h"

#include "BmpFiles.h"
#include "PictureImage.h"

#include <QClipboard>
#include <QMimeData>
#include <QUrl>

namespace torvanel::testing {
namespace {

using Clipboard = FileFixture;
using OpeningMany = FileFixture;

TEST_F(Clipboard, CopyPutsTheMapWithItsPaletteAndLeavesTheWindowAlone)
{
    // Sixteen pixels at 4 bits make a row of 8 bytes, so 16 bytes are pushed. Steps of 0x23 (0x00,
    // 0x23, 0x46, ...) vary both halves of a byte, and the cast drops what exceeds 255.
    BmpFile vga{.width = 16, .height = 2, .bitsPerPixel = 4, .table = vga16Table()};
    for (std::size_t i = 0; i < vga.stride() * 2; ++i)
        vga.pixels.push_back(static_cast<std::uint8_t>(i * 0x23));
    MapWindow* edited = newMap();
    press(edited);
    const struct {
        const char* what;
        MapWindow* map;
        int colours;
    } cases[] = {
        {"the blank board with a goblin", edited, 256},
        {"a 4-bit file", open(write("vga.bmp", vga.bytes())), 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The press has set the flag on the board, while the opened file starts without it, so
        // copying is seen neither to set nor to clear it.
        const bool modified = c.map->editState().Modified;
        const auto pixelsBefore = c.map->editState().map().content().pixels;
        item(c.map, "InZwischenablagekopieren1")->trigger();

        const QImage held = QGuiApplication::clipboard()->image();
        EXPECT_EQ(held.format(), QImage::Format_Indexed8);
        EXPECT_EQ(held.colorCount(), c.colours);
        // Both sides go to RGB32, so that visible colours are compared and not formats or palette
        // indices.
        const QImage shown = displayImage(c.map->editState().map().content());
        EXPECT_EQ(held.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(c.map->editState().Modified, modified);
        EXPECT_EQ(c.map->editState().map().content().pixels, pixelsBefore);
    }
    // The copy stays as it was when the map changes afterwards.
    const QImage copied = QGuiApplication::clipboard()->image();
    // The 4-bit file was copied last, so it is this map that must change; both points lie inside
    // its 16 by 2 pixels.
    press(cases[1].map, {0, 0});
    press(cases[1].map, {8, 1});
    EXPECT_EQ(QGuiApplication::clipboard()->image(), copied);
}

TEST_F(OpeningMany, FilesNamedAtStartOpenInTheirOwnWindowsAndOnesThatFailInNone)
{
    const QString a = write("a.bmp", greyFile(10, 10, 0));
    const QString b = write("b.bmp", greyFile(20, 10, 0));
    const QString missing = path("fehlt.bmp");
    const QString notABitmap = write("notiz.bmp", {'h', 'i'});
    ModalAnswerer answerer;
    frame->openMapFiles({a, missing, b, notABitmap});
    EXPECT_EQ(answerer.unanswered,
              (QStringList{shownError(QStringLiteral("Datei %1 kann nicht geöffnet werden.").arg(missing)),
                           shownError(QStringLiteral("Stream-Read-Fehler."))}));
    QStringList captions;
    // The frame lists the most recent window first; prepending turns that back into the order of
    // opening.
    for (MapWindow* map : frame->mapWindows())
        captions.prepend(map->windowTitle());
    EXPECT_EQ(captions, (QStringList{a, b})) << "each in its own window; no blank one for a file that failed";
    EXPECT_EQ(frame->mapWindows().front()->editState().map().Width(), 20);
}

TEST_F(OpeningMany, DroppedBmpFilesOpenLikeOeffnen)
{
    const QString a = write("a.bmp", greyFile(10, 10, 0));
    const QString upper = write("B.BMP", greyFile(20, 10, 0));
    const QString notes = write("notes.txt", {'h', 'i'});
    // Plays a whole drag. A refused enter event ends it, since Qt sends no drop to a widget that
    // refused the drag.
    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = frame->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &dropped);
        return dropped.isAccepted();
    };
    EXPECT_FALSE(drop({QUrl::fromLocalFile(notes)})) << "only map files are taken";
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/a.bmp"))}));
    EXPECT_TRUE(drop({QUrl::fromLocalFile(a), QUrl::fromLocalFile(notes), QUrl::fromLocalFile(upper)}));
    // The windows appear after the drop event has returned, so the event loop must run before they
    // are counted. Three files give two windows, as the text file is passed over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->mapWindows().size() == 2; })) << "opened once the drop is over";
    ASSERT_EQ(frame->mapWindows().size(), 2u);
    EXPECT_EQ(frame->mapWindows().back()->windowTitle(), a);
    EXPECT_EQ(frame->mapWindows().front()->windowTitle(), upper);
}

}  // namespace
}  // namespace torvanel::testing
