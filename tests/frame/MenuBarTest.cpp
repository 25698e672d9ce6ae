/*
 * Checks which menus the frame's bar shows as map windows open, switch and close, and how the
 * frame arranges those windows. The first test calls MergeMenus on plain group and name pairs,
 * with no window involved. The others drive a live frame from FrameFixture: they open maps with
 * newMap(), then read the bar back by title, item text and action state. A map's own menus are in
 * the bar while it is active, so the order of opening, activating and closing decides what each
 * check sees.
 */
#include "FrameFixture.h"
#include "MenuMerge.h"
#include "ModalAnswerer.h"

#include <QMdiArea>

namespace torvanel::testing {
namespace {

// The defaulted == compares group and name, so EXPECT_EQ on two vectors checks the order of the
// menus as well as their content.
struct Named {
    int group;
    std::string name;
    friend bool operator==(const Named&, const Named&) = default;
};

TEST(MenuMerge, WindowMenusReplaceTheFramesOfTheirGroup)
{
    const std::vector<Named> frameMenus{{0, "Karte"}, {3, "Overlay"}, {3, "Fenster"}, {4, "Info"}};
    struct Case {
        const char* what;
        std::vector<Named> child;
        std::vector<Named> expected;
    };
    // The result is ordered by group, not by the child's own order: {9, "Ende"} comes before {2,
    // "Mitte"} in the child, yet 2 lands between 0 and 3, and 9 after 4.
    const Case cases[] = {
        {"no map window", {}, frameMenus},
        {"the map window's menus",
         {{0, "Karte*"}, {1, "Bearbeiten"}},
         {{0, "Karte*"}, {1, "Bearbeiten"}, {3, "Overlay"}, {3, "Fenster"}, {4, "Info"}}},
        {"one child menu takes the place of both of a group",
         {{3, "Ansicht"}},
         {{0, "Karte"}, {3, "Ansicht"}, {4, "Info"}}},
        {"groups only one side has fall into place",
         {{9, "Ende"}, {2, "Mitte"}},
         {{0, "Karte"}, {2, "Mitte"}, {3, "Overlay"}, {3, "Fenster"}, {4, "Info"}, {9, "Ende"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeMenus(frameMenus, c.child), c.expected) << c.what;
}

using MenuBar = FrameFixture;

TEST_F(MenuBar, FrameMenusBeforeAnyMapWindow)
{
    EXPECT_EQ(menuTitles(), utf8List({"Karte", "Overlay", "Fenster", "Info"}));
    EXPECT_EQ(itemTexts(menuBarMenu("Karte")), utf8List({"Neu", "Öffnen...", "-", "Beenden"}));
    EXPECT_EQ(itemTexts(menuBarMenu("Overlay")), utf8List({"Laden und benutzen..."}));
    EXPECT_EQ(itemTexts(menuBarMenu("Fenster")),
              utf8List({"Nebeneinander", "Überlappend", "Alle schließen", "-", "Symbole anordnen"}));
    EXPECT_EQ(itemTexts(menuBarMenu("Info")), utf8List({"Über Torvanel-Edit..."}));
}

TEST_F(MenuBar, ActiveMapWindowMergesItsMenus)
{
    MapWindow* map = newMap();
    EXPECT_EQ(menuTitles(), utf8List({"Karte", "Bearbeiten", "Overlay", "Fenster", "Info"}));
    // The frame and the map each have a menu titled "Karte", so the title can't tell them apart;
    // the parent can.
    QMenu* karte = menuBarMenu("Karte");
    EXPECT_EQ(karte->parent(), map) << "the map window's own Karte";
    EXPECT_EQ(itemTexts(karte),
              utf8List({"Neu", "Öffnen...", "Speichern", "Speichern als...", "Schließen", "-", "Beenden"}));
    EXPECT_EQ(itemTexts(menuBarMenu("Bearbeiten")),
              utf8List({"Rückgängig", "In Zwischenablage kopieren", "Rand wiederherstellen"}));
    EXPECT_FALSE(map->action(QStringLiteral("Rckgngig1"))->isEnabled());
}

TEST_F(MenuBar, SwitchingWindowsSwapsMenusAndTheirUndoState)
{
    MapWindow* first = newMap();
    // This edit gives the first map something to undo before the second one opens and becomes
    // active.
    QTest::mouseClick(first->previewLayer(), Qt::LeftButton, {}, QPoint(100, 100));
    MapWindow* second = newMap();
    // Looks the action up afresh on each call, because switching windows puts another window's
    // "Bearbeiten" in the bar.
    auto undoInBar = [&] {
        for (QAction* a : menuBarMenu("Bearbeiten")->actions())
            if (a->objectName() == QStringLiteral("Rckgngig1"))
                return a;
        // The cast gives both returns the type QAction*; a bare nullptr would break the deduction
        // of the lambda's return type.
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_EQ(menuBarMenu("Karte")->parent(), second);
    EXPECT_FALSE(undoInBar()->isEnabled());

    frame->mdiArea()->setActiveSubWindow(first);
    EXPECT_EQ(menuBarMenu("Karte")->parent(), first);
    EXPECT_TRUE(undoInBar()->isEnabled()) << "the first window has an edit to take back";

    undoInBar()->trigger();
    EXPECT_FALSE(undoInBar()->isEnabled());
    EXPECT_FALSE(second->editState().Modified) << "the merged items act on the active window only";

    ModalAnswerer answerNein;  // the first map has changes: its question gets "Nein"
    first->close();
    second->close();
    EXPECT_EQ(menuTitles(), utf8List({"Karte", "Overlay", "Fenster", "Info"}));
    EXPECT_EQ(menuBarMenu("Karte")->parent(), frame.get());
}

TEST_F(MenuBar, NewAndQuitWorkFromTheMapWindowsMenuAndByShortcut)
{
    MapWindow* map = newMap();
    map->action(QStringLiteral("Neu1"))->trigger();
    EXPECT_EQ(frame->mapWindows().size(), 2u);
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(frame->mapWindows().size(), 3u) << "Ctrl+N reaches the merged Neu";
    frame->mapWindows().front()->action(QStringLiteral("Beenden1"))->trigger();
    EXPECT_TRUE(frame->mapWindows().empty());
    EXPECT_TRUE(hiddenSoon(frame.get())) << "Beenden closes the frame";
}

TEST_F(MenuBar, ArrangingWithoutMapWindowsChangesNothing)
{
    frame->tileWindows();
    frame->cascadeWindows();
    frame->arrangeIcons();
    frame->closeAllWindows();
    EXPECT_TRUE(frame->mapWindows().empty());
    EXPECT_TRUE(shownSoon(frame.get()));
}

TEST_F(MenuBar, NebeneinanderStacksTheWindowsAcrossTheWholeWidth)
{
    MapWindow* a = newMap();
    MapWindow* b = newMap();
    MapWindow* c = newMap();
    frame->tileWindows();
    const QSize area = frame->mdiArea()->viewport()->size();
    // Running sum of the heights: in an area 100 high, heights 33, 33 and 34 need tops 0, 33 and
    // 66 and end at 100. Heights may differ by rounding, but gaps and overlaps fail.
    int top = 0;
    for (MapWindow* w : {a, b, c}) {
        EXPECT_EQ(w->geometry().left(), 0);
        EXPECT_EQ(w->width(), area.width());
        EXPECT_EQ(w->geometry().top(), top);
        top += w->height();
    }
    EXPECT_EQ(top, area.height());

    b->showMinimized();
    frame->arrangeIcons();
    // QRect::bottom() is top + height - 1, so a window touching the edge of an area 600 high
    // reports 599.
    EXPECT_EQ(b->geometry().bottom(), area.height() - 1) << "icons go to the area's bottom";
    EXPECT_EQ(b->geometry().left(), 0);
}

}  // namespace
}  // namespace torvanel::testing
