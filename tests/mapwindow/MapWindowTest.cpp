#include "BlankBoard.h"
#include "BmpCodec.h"
#include "EditTestSupport.h"
#include "FrameFixture.h"
#include "PictureImage.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <array>
#include <fstream>

namespace torvanel::testing {
namespace {

using MapWindows = FrameFixture;

TEST_F(MapWindows, NewWindowShowsTheBlankBoardUnderItsLayers)
{
    MapWindow* map = newMap();
    EXPECT_EQ(map->windowTitle(), QStringLiteral("New*"));
    EXPECT_EQ(map->editState().map().content().pixels, BlankBoard().content().pixels);
    EXPECT_FALSE(map->editState().Modified);
    EXPECT_EQ(map->mapLayer()->size(), QSize(880, 656));
    EXPECT_EQ(map->previewLayer()->size(), QSize(880, 656));
    EXPECT_EQ(map->previewLayer()->pos(), QPoint(0, 0));
    EXPECT_EQ(map->mapLayer()->pos(), QPoint(0, 0));
    EXPECT_TRUE(map->previewLayer()->isEmpty());
    auto* scroll = map->findChild<QScrollArea*>();
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0) << "a window smaller than the map scrolls";

    // What the window shows is the map's own pixels, one per screen pixel.
    const QImage shown = map->mapLayer()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(23, 100), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(192, 192, 192));
    EXPECT_EQ(shown.pixelColor(40, 40), QColor(255, 255, 255));
}

// Each press on the window must leave its map exactly as the core leaves a
// map given the same presses.
TEST_F(MapWindows, PressesInEveryModeReachTheMap)
{
    struct Press {
        const char* what;
        void (*select)(EditorState&);
        QPoint at;
        Qt::MouseButton button;
    };
    const Press presses[] = {
        {"goblin", [](EditorState& s) { s.SelectPiece("GOBLIN", PlacementMode::Stamp); }, {100, 100}, Qt::LeftButton},
        {"right button stamps too",
         [](EditorState& s) { s.SelectPiece("ORK", PlacementMode::Stamp); },
         {300, 200},
         Qt::RightButton},
        {"a stamp that does not fit",
         [](EditorState& s) { s.SelectPiece("CHAOS", PlacementMode::Stamp); },
         {800, 600},
         Qt::LeftButton},
        {"section", [](EditorState& s) { s.SelectPiece("CHAOS", PlacementMode::Stamp); }, {400, 300}, Qt::MiddleButton},
        {"door on the left line",
         [](EditorState& s) { s.SelectPiece("TUER1", PlacementMode::LeftEdge); },
         {30, 60},
         Qt::LeftButton},
        {"door on the top line",
         [](EditorState& s) { s.SelectPiece("TUER2", PlacementMode::TopEdge); },
         {200, 30},
         Qt::LeftButton},
        {"entry from the left",
         [](EditorState& s) { s.SelectPiece("ENTERL", PlacementMode::LeftOverhang); },
         {600, 200},
         Qt::LeftButton},
        {"entry from above",
         [](EditorState& s) { s.SelectPiece("ENTERO", PlacementMode::TopOverhang); },
         {600, 400},
         Qt::LeftButton},
        {"correction over the goblin", [](EditorState& s) { s.SelectCorrection(); }, {110, 110}, Qt::LeftButton},
        {"fill of a white square", [](EditorState& s) { s.SelectFill(); }, {700, 500}, Qt::LeftButton},
        {"fill on a black line draws nothing", [](EditorState& s) { s.SelectFill(); }, {23, 300}, Qt::LeftButton},
    };
    MapWindow* map = newMap();
    MapEditState expected;
    for (const Press& p : presses) {
        p.select(state);
        QTest::mouseClick(map->previewLayer(), p.button, {}, p.at);
        expected.ApplyPress(state, p.at.x(), p.at.y());
        EXPECT_EQ(map->editState().map().content().pixels, expected.map().content().pixels) << p.what;
        EXPECT_TRUE(map->editState().Modified) << p.what;
        EXPECT_TRUE(map->action(QStringLiteral("Rckgngig1"))->isEnabled()) << p.what;
        const QImage shown = map->mapLayer()->grab(QRect(p.at, QSize(1, 1))).toImage();
        const Rgb px = *expected.map().Pixels(p.at.x(), p.at.y());
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(px.r, px.g, px.b)) << p.what << ": the window repaints";
    }
}

TEST_F(MapWindows, DoubleClickCountsAsTwoPresses)
{
    MapWindow* map = newMap();
    state.SelectFill();
    // What a double click delivers on X11: the second press comes as the
    // double-click event.
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                     QEvent::MouseButtonRelease};
    for (QEvent::Type type : sequence) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, QPointF(700, 500), map->previewLayer()->mapToGlobal(QPointF(700, 500)), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(map->previewLayer(), &event);
    }
    // The second press of the double click found grey and drew nothing, but
    // it is an edit of its own: its undo copy already holds the grey square.
    map->undoLastEdit();
    EXPECT_EQ(map->editState().map().Pixels(700, 500), kGrey);
}

TEST_F(MapWindows, UndoAndBorderRestoreFromTheMenu)
{
    MapWindow* map = newMap();
    QAction* undo = map->action(QStringLiteral("Rckgngig1"));
    state.SelectPiece("TUER1", PlacementMode::LeftEdge);
    QTest::mouseClick(map->previewLayer(), Qt::LeftButton, {}, QPoint(30, 60));
    const Picture withDoor = map->editState().map();
    map->action(QStringLiteral("Randwiederherstellen1"))->trigger();
    EXPECT_NE(map->editState().map().content().pixels, withDoor.content().pixels);
    EXPECT_EQ(map->editState().map().Pixels(24, 60), kBlack) << "the border's inner line is back";
    undo->trigger();
    EXPECT_EQ(map->editState().map().content().pixels, withDoor.content().pixels);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(map->editState().Modified);
}

// The window shows every change of its map: also where the map's picture
// is held elsewhere, so that the edit draws into a copy of its own, and
// after an undo that brings back a picture of another size.
TEST_F(MapWindows, TheMapLayerShowsTheMapAfterEveryChange)
{
    MapWindow* map = newMap();
    const auto expectShown = [&](const char* what) {
        const QImage shown = map->mapLayer()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = displayImage(map->editState().map().content()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(map->mapLayer()->size(), expected.size()) << what;
        EXPECT_TRUE(shown == expected) << what;
    };
    const Picture held = map->editState().map();
    state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    QTest::mouseClick(map->previewLayer(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_NE(map->editState().map().content().pixels, held.content().pixels);
    expectShown("a press on a map held elsewhere");
    map->action(QStringLiteral("Rckgngig1"))->trigger();
    expectShown("undo");

    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("klein.bmp"));
    {
        const std::vector<std::uint8_t> bytes = greyFile(100, 100, 255);
        std::ofstream(small.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    map->action(QStringLiteral("Randwiederherstellen1"))->trigger();
    map->loadMapFile(small);
    expectShown("a file opened after an edit");
    map->action(QStringLiteral("Rckgngig1"))->trigger();
    expectShown("undo of the edit before the file");
}

class MapFromFile : public MapWindows {
protected:
    QString writeGreyMap(int width, int height, std::uint8_t level)
    {
        std::vector<Rgb> table(256);
        for (std::size_t i = 0; i < 256; ++i)
            table[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)};
        Bitmap b = Bitmap::make(width, height, 8, table);
        std::fill(b.pixels.begin(), b.pixels.end(), level);
        return writeMap(b);
    }
    QString writeMap(const Bitmap& b)
    {
        const std::vector<std::uint8_t> bytes = encodeBmp(b);
        const QString path = dir.filePath(QStringLiteral("karte.bmp"));
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(MapFromFile, LargerMapTakesPressesBeyondThePreviewLayer)
{
    MapWindow* map = newMap();
    map->loadMapFile(writeGreyMap(1000, 700, 255));
    EXPECT_EQ(map->windowTitle(), dir.filePath(QStringLiteral("karte.bmp")));
    EXPECT_EQ(map->mapLayer()->size(), QSize(1000, 700));
    EXPECT_EQ(map->previewLayer()->size(), QSize(880, 656)) << "the preview layer keeps its size";

    state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    QTest::mouseClick(map->mapLayer(), Qt::LeftButton, {}, QPoint(920, 680));
    EXPECT_EQ(map->editState().map().Pixels(32 * 28 + 25 + 15, 32 * 20 + 25 + 1), kBlack)
        << "the goblin lands in square (28, 20)";

    moveOver(map->mapLayer(), QPoint(900, 300));
    EXPECT_TRUE(map->previewLayer()->isEmpty()) << "no preview beyond the preview layer";
    EXPECT_EQ(map->mapLayer()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MapFromFile, SmallerMapLeavesPressesBeyondItWithoutEffect)
{
    MapWindow* map = newMap();
    map->loadMapFile(writeGreyMap(100, 100, 255));
    const Picture before = map->editState().map();
    state.SelectFill();
    QTest::mouseClick(map->previewLayer(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(map->editState().map().content().pixels, before.content().pixels);
    EXPECT_TRUE(map->editState().Modified) << "still counts as an edit";
}

// The window shows a map that an edit changed in place by drawing again
// only the part that changed: from the shared bytes of the formats Qt shows
// as they are, from a converted image for the others.
class ShownInPlace : public MapFromFile, public ::testing::WithParamInterface<int> {};

TEST_P(ShownInPlace, WhatTheWindowShowsFollowsEachPressAndUndo)
{
    {
        const int bits = GetParam();
        std::vector<Rgb> table;
        for (int i = 0; bits <= 8 && i < (1 << bits); ++i) {
            const auto v = static_cast<std::uint8_t>(i * 255 / ((1 << bits) - 1));
            table.push_back({v, v, v});
        }
        Bitmap white = Bitmap::make(1200, 900, bits, table);
        std::fill(white.pixels.begin(), white.pixels.end(), 0xFF);
        MapWindow* map = newMap();
        map->loadMapFile(writeMap(white));
        const std::uint8_t* pixels = map->editState().map().content().pixels.data();

        auto expectShownAsTheMap = [&](const char* when) {
            const QImage shown = map->mapLayer()->grab().toImage();
            for (int y = 32 * 20 + 20; y < 32 * 22 + 30; ++y)
                for (int x = 32 * 30 + 20; x < 32 * 32 + 30; ++x) {
                    const Rgb c = *map->editState().map().Pixels(x, y);
                    ASSERT_EQ(shown.pixelColor(x, y), QColor(c.r, c.g, c.b)) << when << " at " << x << ", " << y;
                }
        };
        state.SelectPiece("GOBLIN", PlacementMode::Stamp);
        QTest::mouseClick(map->mapLayer(), Qt::LeftButton, {}, QPoint(32 * 30 + 30, 32 * 20 + 30));
        state.SelectFill();
        QTest::mouseClick(map->mapLayer(), Qt::LeftButton, {}, QPoint(32 * 31 + 30, 32 * 21 + 30));
        EXPECT_NE(map->editState().map().Pixels(32 * 31 + 30, 32 * 21 + 30), kWhite);
        expectShownAsTheMap("after the fill");
        map->action(QStringLiteral("Rckgngig1"))->trigger();
        expectShownAsTheMap("after the undo");
        EXPECT_EQ(map->editState().map().content().pixels.data(), pixels)
            << "the edits drew into the map's own pixels: the window holds no share that makes them copy it";
    }
}
INSTANTIATE_TEST_SUITE_P(BitsPerPixel, ShownInPlace, ::testing::Values(8, 24, 32, 4));

// A picture in any format shows exactly the pixels of its whole conversion,
// also where the window draws only parts of it, from odd columns and rows.
TEST_F(MapFromFile, EveryFormatShowsItsPixelsInEveryPartDrawn)
{
    struct Format {
        const char* what;
        int bits;
        std::array<std::uint32_t, 3> masks;  // bit fields where not all zero
    };
    const Format formats[] = {
        {"1-bit", 1, {}},
        {"4-bit", 4, {}},
        {"8-bit", 8, {}},
        {"16-bit 5-5-5", 16, {}},
        {"16-bit fields 5-6-5", 16, {0xF800, 0x07E0, 0x001F}},
        {"24-bit", 24, {}},
        {"32-bit", 32, {}},
        {"32-bit fields", 32, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    };
    MapWindow* map = newMap();
    for (const Format& f : formats) {
        std::vector<Rgb> table;
        for (int i = 0; f.bits <= 8 && i < (1 << f.bits); ++i)
            table.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                             static_cast<std::uint8_t>(i * 97)});
        Bitmap b = Bitmap::make(301, 203, f.bits, table);
        if (f.masks != std::array<std::uint32_t, 3>{}) {
            b.bitFields = true;
            b.masks = f.masks;
        }
        for (std::size_t i = 0; i < b.pixels.size(); ++i)
            b.pixels[i] = static_cast<std::uint8_t>(i * 131 + i / 7);
        map->loadMapFile(writeMap(b));
        const Bitmap& shownMap = map->editState().map().content();
        ASSERT_EQ(shownMap.bitsPerPixel, f.bits) << f.what;
        const QImage whole = displayImage(shownMap).convertToFormat(QImage::Format_RGB32);
        for (const QRect part : {QRect(0, 0, 301, 203), QRect(1, 3, 97, 51), QRect(133, 77, 168, 126)}) {
            const QImage shown = map->mapLayer()->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shown == whole.copy(part)) << f.what << " in " << part.x() << "," << part.y();
        }
        const Rgb corner = *map->editState().map().Pixels(300, 202);
        EXPECT_EQ(whole.pixelColor(300, 202), QColor(corner.r, corner.g, corner.b)) << f.what;
    }
}

TEST_F(MapFromFile, UnreadableFileLeavesTheWindowAsItWas)
{
    MapWindow* map = newMap();
    EXPECT_THROW(map->loadMapFile(dir.filePath(QStringLiteral("fehlt.bmp"))), EditorError);
    EXPECT_EQ(map->windowTitle(), QStringLiteral("New*"));
    EXPECT_EQ(map->editState().map().content().pixels, BlankBoard().content().pixels);
}

}  // namespace
}  // namespace torvanel::testing
