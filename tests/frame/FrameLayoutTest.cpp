/*
 * Checks the main frame as the user first meets it: the places and sizes of its parts, its colours
 * and font, what the tool buttons select, and how it behaves when maximised. Widgets are looked up
 * by object name and measured, or sent mouse events, and the effects are read from the editing
 * state the fixture shares with the frame. Most expectations are fixed pixel values, so a change
 * in the layout has to be made here as well.
 */
#include "ExpectedPieces.h"
#include "FrameFixture.h"
#include "HoverPreview.h"
#include "QStringPrinting.h"
#include "QtArtwork.h"
#include "ValuePrinting.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <string>

namespace torvanel::testing {
namespace {

using FrameLayout = FrameFixture;

TEST_F(FrameLayout, ClientAreaIsDividedAsTheFrameDescribes)
{
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Torvanel - Editor"));
    // Read from the running frame, since a menu bar's height depends on style and font. The 526
    // below leaves it out: tool bar 41 + palette 466 + status bar 19.
    const int menuHeight = frame->menuBar()->height();
    EXPECT_EQ(frame->size(), QSize(789, 526 + menuHeight));
    EXPECT_EQ(frame->minimumSize(), frame->size()) << "never smaller than at start";
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);

    struct Part {
        const char* name;
        QRect geometry;  // in the frame's client area, below the menu bar
    };
    // The parts fill the client area without gap or overlap: 249 + 540 = 789 across, 41 + 466 =
    // 507 down to the status bar.
    const Part parts[] = {
        {"ToolBar1", {0, 0, 789, 41}},
        {"PageControl1", {0, 41, 249, 466}},
        {"ClientArea", {249, 41, 540, 466}},
        {"StatusBar1", {0, 507, 789, 19}},
    };
    for (const Part& part : parts) {
        auto* w = frame->findChild<QWidget*>(QString::fromUtf8(part.name));
        ASSERT_NE(w, nullptr) << part.name;
        // mapTo counts from the frame's top edge, menu bar included, so the menu height is taken
        // off to match the table. The tool bar, which lies directly below the menu bar, comes out
        // at y = 0.
        const QRect inClient(w->mapTo(frame.get(), QPoint(0, 0)) - QPoint(0, menuHeight), w->size());
        EXPECT_EQ(inClient, part.geometry) << part.name;
    }
    // QFont gives -1 here for a font set in points, so the size must be set in pixels to pass.
    EXPECT_EQ(frame->font().pixelSize(), 11) << "characters 11 pixels high, whatever the desktop sets";
}

TEST_F(FrameLayout, PaletteGroupsStayWhiteInsideTheFrame)
{
    for (const char* caption : {"Auswahl", "Drehen"}) {
        QGroupBox* group = nullptr;
        // Found by caption, not by object name; the pointer stays null if no group box carries
        // that title.
        for (QGroupBox* box : frame->findChildren<QGroupBox*>())
            if (box->title() == QString::fromUtf8(caption))
                group = box;
        ASSERT_NE(group, nullptr) << caption;
        const QImage shown = group->grab().toImage();
        // A point 8 pixels in from the left and bottom edges, inside the group's outline.
        EXPECT_EQ(shown.pixelColor(8, shown.height() - 8), QColor(Qt::white)) << caption;
    }
}

using testing::Click;
using testing::kToolButtons;
using testing::ToolButton;

// Goes through the button table row by row: place, look and hint first, then a real click and what
// it did to the editing state. The separator's row, marked by a negative picture number, is
// checked only for its place, its width and for not being a button.
TEST_F(FrameLayout, ToolButtonsSitInTheirPlacesAndSelect)
{
    auto* bar = frame->findChild<QWidget*>(QStringLiteral("ToolBar1"));
    EXPECT_EQ(bar->findChildren<QToolButton*>().size(), 10) << "no button beyond the table";
    for (const ToolButton& row : kToolButtons) {
        auto* w = bar->findChild<QWidget*>(QString::fromUtf8(row.name));
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_EQ(w->geometry().topLeft(), QPoint(row.left, 2)) << row.name;
        auto* button = qobject_cast<QToolButton*>(w);
        if (row.picture < 0) {
            EXPECT_EQ(button, nullptr) << "the separator is no button";
            EXPECT_EQ(w->width(), 8);
            continue;
        }
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->size(), QSize(39, 38)) << row.name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.hint));
        EXPECT_FALSE(button->icon().isNull());
        // QIcon has no comparison of its own, so both icons are rendered at the same size and
        // compared as images. Picture 3, for instance, is looked up as "tool3".
        const QImage picture = glyphIcon("tool" + std::to_string(row.picture)).pixmap(32).toImage();
        EXPECT_TRUE(button->icon().pixmap(32).toImage() == picture) << row.name << " shows picture " << row.picture;
        EXPECT_FALSE(button->isCheckable()) << "plain push buttons: none stays pressed";

        // None of the expected outcomes is TopEdge, so a click that does nothing is caught, even
        // when the button before it had already left the mode at Stamp.
        state.PlacementMode = PlacementMode::TopEdge;  // something the click must change
        QTest::mouseClick(button, Qt::LeftButton);
        switch (row.click) {
        case Click::Piece: {
            // The expected stamp is loaded afresh from the artwork the row names, so button and
            // table are compared by pixels.
            Picture expected;
            expected.LoadFromResourceName(row.piece);
            EXPECT_EQ(state.CurrentStamp.content().pixels, expected.content().pixels) << row.name;
            EXPECT_EQ(state.PlacementMode, PlacementMode::Stamp);
            EXPECT_EQ(state.ModeText(), "");
            break;
        }
        case Click::Correction:
            EXPECT_EQ(state.PlacementMode, PlacementMode::Correction);
            EXPECT_EQ(state.ModeText(), kCorrectionModeText);
            break;
        case Click::Fill:
            EXPECT_EQ(state.PlacementMode, PlacementMode::Fill);
            EXPECT_EQ(state.ModeText(), kFillModeText);
            break;
        case Click::Nothing: ADD_FAILURE() << row.name << " is a button that selects nothing"; break;
        }
    }
}

// Selects nothing beforehand: the values are those the start-up itself leaves in the state.
TEST_F(FrameLayout, StartUpLeavesTheGoblinAndTheCursorsReady)
{
    Picture goblin;
    goblin.LoadFromResourceName("GOBLIN");
    EXPECT_EQ(state.CurrentStamp.content().pixels, goblin.content().pixels);
    EXPECT_TRUE(state.CurrentStamp.Transparent);
    EXPECT_EQ(state.CurrentStamp.TransparentColor, kKeyBlue);
    EXPECT_EQ(state.PlacementMode, PlacementMode::Stamp);
    EXPECT_TRUE(state.PreviewClearFlag);
    EXPECT_EQ(frame->cursors().cursor(5).shape(), Qt::ArrowCursor) << "number 5 is never registered";
    // The hot spot is the pixel of the cursor that counts as the pointer's position; moving it
    // shifts where presses land.
    EXPECT_EQ(frame->cursors().cursor(13).hotSpot(), QPoint(1, 1));
    EXPECT_EQ(frame->cursors().cursor(37).hotSpot(), QPoint(15, 15));
}

TEST_F(FrameLayout, StatusBarKeepsTheModeTextButNeverShowsIt)
{
    auto* bar = frame->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    EXPECT_EQ(state.ModeText(), "");
    state.SelectCorrection();
    EXPECT_EQ(state.ModeText(), kCorrectionModeText) << "the text lives in the status bar";
    // A temporary message would appear in currentMessage(), a lasting text as a label in the bar,
    // so both are ruled out.
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    EXPECT_TRUE(bar->findChildren<QLabel*>().isEmpty());
}

TEST_F(FrameLayout, PointerOverTheFrameSetsThePreviewFlagButNotOverTheMapArea)
{
    struct Place {
        const char* name;
        bool sets;
    };
    const Place places[] = {
        {"ToolBar1", true}, {"ToolButton2", true}, {"ToolButton9", true}, {"StatusBar1", true}, {"PageControl1", true}};
    for (const Place& place : places) {
        auto* w = frame->findChild<QWidget*>(QString::fromUtf8(place.name));
        ASSERT_NE(w, nullptr) << place.name;
        // Cleared before each move, so that a true flag can only come from this move and not from
        // the one before.
        state.PreviewClearFlag = false;
        moveOver(w, QPoint(3, 3));
        EXPECT_EQ(state.PreviewClearFlag, place.sets) << place.name;
    }
    state.PreviewClearFlag = false;
    // QMdiArea is a scroll area, whose mouse events arrive at its viewport, so the pointer is
    // moved there.
    moveOver(frame->mdiArea()->viewport(), QPoint(100, 100));
    EXPECT_FALSE(state.PreviewClearFlag) << "the empty map-window area leaves the flag alone";
}

TEST_F(FrameLayout, MaximisingGivesTheFrameTheScreenAndTheMapAreaGrowsWithIt)
{
    const QSize start = frame->size();
    auto* palette = frame->findChild<QWidget*>(QStringLiteral("PageControl1"));
    // Taken before any maximising, as the reference for the palette's place at the end.
    const QPoint paletteAt = palette->mapTo(frame.get(), QPoint(0, 0));
    MapWindow* map = newMap();
    const QSize available = frame->screen()->availableGeometry().size();
    frame->showMaximized();
    // Window systems may resize a window some time after the request, so the measurements below
    // have to wait for it. The frame geometry is compared because it includes the title bar and
    // borders.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->frameGeometry().size() == available; }));
    // The palette keeps its 249 pixels, so all the added width goes to the map area.
    EXPECT_EQ(frame->mdiArea()->width(), frame->width() - 249);
    QMdiArea* area = frame->mdiArea();
    // A point at y = height() lies just below the area's last row, so it must equal the status
    // bar's top.
    EXPECT_EQ(area->mapTo(frame.get(), QPoint(0, area->height())).y(), frame->statusBar()->y())
        << "the map area reaches down to the status bar";

    map->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return map->isMaximized(); }));
    EXPECT_EQ(palette->mapTo(frame.get(), QPoint(0, 0)), paletteAt)
        << "the map window's buttons in the menu bar move nothing below it";
    map->showNormal();
    frame->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->size() == start; })) << "back to the start size";
}

}  // namespace
}  // namespace torvanel::testing
