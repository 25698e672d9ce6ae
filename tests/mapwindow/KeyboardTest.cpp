#include "BlankBoard.h"
#include "FileFixture.h"
#include "MapCanvas.h"

#include <QAccessible>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <functional>
#include <string_view>
#include <vector>

namespace torvanel::testing {
namespace {

// The pixel a press by key goes to: the centre of the square's tile.
QPoint centreOf(int column, int row) { return {24 + 32 * column + 16, 24 + 32 * row + 16}; }

class MapAtTheKeyboard : public FileFixture {
protected:
    // A new map with the keyboard focus on it, come by Tab.
    MapWindow* focusedMap()
    {
        MapWindow* map = newMap();
        focus(map);
        return map;
    }
    static void focus(MapWindow* map)
    {
        map->canvas()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return map->canvas()->hasFocus(); })) << "the map takes the focus";
    }
    static void keys(MapWindow* map, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {})
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(map->canvas(), key, modifiers);
    }
    // From square (0, 0) to (column, row) by arrows.
    static void walkTo(MapWindow* map, int column, int row)
    {
        keys(map, Qt::Key_Left, 40);
        keys(map, Qt::Key_Up, 40);
        keys(map, Qt::Key_Right, column);
        keys(map, Qt::Key_Down, row);
    }

    // What the preview layer shows, and the square it counts as last hovered.
    struct Shown {
        bool empty;
        QImage image;
        QPoint at;
        Point hoverCell;
        Qt::CursorShape cursor;
    };
    Shown shown(MapWindow* map)
    {
        const PreviewLayer* layer = map->previewLayer();
        return {layer->isEmpty(), layer->shownImage(), layer->stampPosition(), frame->hover().LastHoverCell,
                layer->cursor().shape()};
    }
};

TEST_F(MapAtTheKeyboard, ArrowsWalkTheBoardsSquaresAndStopAtItsEdges)
{
    MapWindow* map = focusedMap();
    const KeyCursor& cursor = map->canvas()->keyCursor();
    EXPECT_EQ(cursor.square(), (Square{0, 0})) << "starts on the first square";
    keys(map, Qt::Key_Right, 3);
    keys(map, Qt::Key_Down, 2);
    EXPECT_EQ(cursor.square(), (Square{3, 2}));
    EXPECT_EQ(frame->hover().LastHoverCell, (Point{32 * 3 + 25, 32 * 2 + 25})) << "the preview followed";

    keys(map, Qt::Key_Left, 10);
    keys(map, Qt::Key_Up, 10);
    EXPECT_EQ(cursor.square(), (Square{0, 0})) << "stops at the left and top edges";
    // Column 26 and row 19 are the right and bottom border strips, where a
    // pointer press puts a door across the board's outline.
    keys(map, Qt::Key_Right, 40);
    keys(map, Qt::Key_Down, 40);
    EXPECT_EQ(cursor.square(), (Square{26, 19})) << "stops at the right and bottom edges";
    EXPECT_FALSE(map->editState().Modified) << "walking edits nothing";
}

// Home and End go to the row's ends, Ctrl with them to the board's first
// and last squares (the border strips' corner); PageUp and PageDown move
// by the rows the window shows and keep the cursor in sight.
TEST_F(MapAtTheKeyboard, HomeEndAndPageKeysJumpAndKeepTheCursorInSight)
{
    MapWindow* map = focusedMap();
    MapCanvas* canvas = map->canvas();
    const QWidget* viewport = map->findChild<QScrollArea*>()->viewport();
    const int page = viewport->height() / 32;
    ASSERT_GE(page, 2) << "the window shows a few rows";
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Square from, to;
    } kJumps[] = {
        {Qt::Key_Home, {}, {5, 4}, {0, 4}},
        {Qt::Key_End, {}, {5, 4}, {26, 4}},
        {Qt::Key_Home, Qt::ControlModifier, {5, 4}, {0, 0}},
        {Qt::Key_End, Qt::ControlModifier, {5, 4}, {26, 19}},
        {Qt::Key_PageDown, {}, {5, 1}, {5, 1 + page}},
        {Qt::Key_PageDown, {}, {5, 18}, {5, 19}},
        {Qt::Key_PageUp, {}, {5, 1 + page}, {5, 1}},
        {Qt::Key_PageUp, {}, {5, 1}, {5, 0}},
    };
    for (const auto& jump : kJumps) {
        walkTo(map, jump.from.column, jump.from.row);
        ASSERT_EQ(canvas->keyCursor().square(), jump.from);
        QTest::keyClick(canvas, jump.key, jump.modifiers);
        EXPECT_EQ(canvas->keyCursor().square(), jump.to)
            << QKeySequence(jump.key | jump.modifiers).toString().toStdString() << " from " << jump.from.column << ", "
            << jump.from.row;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QRect(canvas->mapFrom(viewport, QPoint()), viewport->size()).contains(canvas->markArea());
        })) << "the cursor's square in sight";
    }
    EXPECT_FALSE(map->editState().Modified);
}

// The preview after a key is the preview after the pointer's movement to
// the key pixel, in every mode, by the same rule of the last square.
TEST_F(MapAtTheKeyboard, PreviewAfterAKeyIsThePointersAtTheSquaresCentre)
{
    struct Mode {
        const char* what;
        void (*select)(EditorState&);
        int column, row;
    };
    const Mode modes[] = {
        {"goblin", [](EditorState& s) { s.SelectPiece("GOBLIN", PlacementMode::Stamp); }, 5, 4},
        {"a large piece cut off at the edge", [](EditorState& s) { s.SelectPiece("CHAOS", PlacementMode::Stamp); }, 24,
         17},
        {"door on the left line", [](EditorState& s) { s.SelectPiece("TUER1", PlacementMode::LeftEdge); }, 26, 3},
        {"entry from above", [](EditorState& s) { s.SelectPiece("ENTERO", PlacementMode::TopOverhang); }, 7, 0},
        {"correction", [](EditorState& s) { s.SelectCorrection(); }, 2, 2},
        {"fill", [](EditorState& s) { s.SelectFill(); }, 9, 9},
    };
    MapWindow* map = focusedMap();
    for (const Mode& m : modes) {
        m.select(state);
        walkTo(map, m.column, m.row);
        const Shown byKey = shown(map);

        map->previewLayer()->ClearPreview();
        frame->hover().LastHoverCell = {0, 0};
        moveOver(map->previewLayer(), centreOf(m.column, m.row));
        const Shown byPointer = shown(map);
        EXPECT_EQ(byKey.empty, byPointer.empty) << m.what;
        EXPECT_TRUE(byKey.image == byPointer.image) << m.what;
        EXPECT_EQ(byKey.at, byPointer.at) << m.what;
        EXPECT_EQ(byKey.hoverCell, byPointer.hoverCell) << m.what;
        EXPECT_EQ(byKey.cursor, byPointer.cursor) << m.what;
    }

    // The last square is shared with the pointer and the other windows: a
    // key to the square last hovered elsewhere shows nothing new.
    state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    walkTo(map, 3, 1);
    MapWindow* other = newMap();
    moveOver(other->previewLayer(), QPoint(24 + 32 * 3 + 2, 24 + 2));
    map->previewLayer()->ClearPreview();
    keys(map, Qt::Key_Up, 1);
    EXPECT_TRUE(map->previewLayer()->isEmpty()) << "square (3, 0) was the last hovered";
    keys(map, Qt::Key_Down, 1);
    EXPECT_EQ(map->previewLayer()->stampPosition(), QPoint(32 * 3 + 25, 32 + 25));
}

// Space and Enter press at the key pixel, through the map's document: the
// map is the core's after the same presses at those pixels.
TEST_F(MapAtTheKeyboard, SpaceAndEnterPressAsTheCoreDoesAtTheKeyPixel)
{
    struct Press {
        const char* what;
        void (*select)(EditorState&);
        int column, row;
        int fineLeft, fineUp;  // Shift+arrows after reaching the square
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Press presses[] = {
        {"goblin",
         [](EditorState& s) { s.SelectPiece("GOBLIN", PlacementMode::Stamp); },
         6,
         6,
         0,
         0,
         Qt::Key_Space,
         {}},
        {"door on the board's right outline",
         [](EditorState& s) { s.SelectPiece("TUER1", PlacementMode::LeftEdge); },
         26,
         5,
         0,
         0,
         Qt::Key_Return,
         {}},
        {"entry from the left into column 0",
         [](EditorState& s) { s.SelectPiece("ENTERL", PlacementMode::LeftOverhang); }, 0, 8, 0, 0, Qt::Key_Enter,
         Qt::KeypadModifier},
        {"horizontal door",
         [](EditorState& s) { s.SelectPiece("TUER2", PlacementMode::TopEdge); },
         12,
         10,
         0,
         0,
         Qt::Key_Space,
         {}},
        {"fill of a white square", [](EditorState& s) { s.SelectFill(); }, 20, 3, 0, 0, Qt::Key_Space, {}},
        {"fill at the goblin's centre", [](EditorState& s) { s.SelectFill(); }, 6, 6, 0, 0, Qt::Key_Space, {}},
        // The floor around the goblin is another white area than its
        // centre: only a pixel moved off the centre reaches it.
        {"fill of the floor around the goblin",
         [](EditorState& s) { s.SelectFill(); },
         6,
         6,
         15,
         15,
         Qt::Key_Space,
         {}},
        {"correction of the goblin's square",
         [](EditorState& s) { s.SelectCorrection(); },
         6,
         6,
         0,
         0,
         Qt::Key_Return,
         {}},
    };
    MapWindow* map = focusedMap();
    StartedEditor core;
    MapEditState expected;
    for (const Press& p : presses) {
        p.select(state);
        p.select(core.state);
        walkTo(map, p.column, p.row);
        keys(map, Qt::Key_Left, p.fineLeft, Qt::ShiftModifier);
        keys(map, Qt::Key_Up, p.fineUp, Qt::ShiftModifier);
        QTest::keyClick(map->canvas(), p.key, p.modifiers);
        const QPoint at = centreOf(p.column, p.row) - QPoint(p.fineLeft, p.fineUp);
        expected.ApplyPress(core.state, at.x(), at.y());
        EXPECT_EQ(map->editState().map().content().pixels, expected.map().content().pixels) << p.what;
        EXPECT_TRUE(map->action(QStringLiteral("Rckgngig1"))->isEnabled()) << p.what;
        if (p.fineLeft != 0) {
            EXPECT_EQ(map->editState().map().Pixels(at.x(), at.y()), kGrey) << p.what;
        }
    }
}

// One press per stroke: a held key would replace the one undo copy at
// every repeat.
TEST_F(MapAtTheKeyboard, AHeldKeyPressesOnce)
{
    MapWindow* map = focusedMap();
    state.SelectFill();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        walkTo(map, 4, 4);
        QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(map->canvas(), &first);
        QApplication::sendEvent(map->canvas(), &repeat);
        EXPECT_EQ(map->editState().map().Pixels(centreOf(4, 4).x(), centreOf(4, 4).y()), kGrey);
        map->undoLastEdit();
        EXPECT_EQ(map->editState().map().content().pixels, BlankBoard().content().pixels)
            << "the undo copy is from before the first press";
    }
}

// The keys that leave the map, switch windows or belong to the frame are
// neither claimed as shortcuts nor taken as key presses.
TEST_F(MapAtTheKeyboard, KeysOfTheFrameAreLeftToIt)
{
    struct Key {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool toTheFrame;  // handed to the frame's window, not left to go up
    };
    const Key frameKeys[] = {
        {"Escape", Qt::Key_Escape, {}, false},
        {"F6", Qt::Key_F6, {}, false},
        {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier, false},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, false},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, false},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, false},
        {"Tab", Qt::Key_Tab, {}, true},
        {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, true},
    };
    MapWindow* map = focusedMap();
    keys(map, Qt::Key_Right, 2);
    QObject* canvas = map->canvas();  // its event() is public as an object's
    for (const Key& k : frameKeys) {
        QKeyEvent override(QEvent::ShortcutOverride, k.key, k.modifiers);
        override.ignore();
        canvas->event(&override);
        EXPECT_FALSE(override.isAccepted()) << k.what << " as a shortcut";
        if (!k.toTheFrame) {
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
            canvas->event(&press);
            EXPECT_FALSE(press.isAccepted()) << k.what << " as a key";
        }
        EXPECT_EQ(map->canvas()->keyCursor().square(), (Square{2, 0})) << k.what;
    }
    EXPECT_FALSE(map->editState().Modified);

    // A shortcut of the frame works while the map has the focus.
    int leaves = 0;
    QShortcut leave(QKeySequence(Qt::Key_F6), frame.get());
    QObject::connect(&leave, &QShortcut::activated, [&] { ++leaves; });
    QTest::keyClick(map->canvas(), Qt::Key_F6);
    EXPECT_EQ(leaves, 1);
}

// Tab and Backtab reach the frame's window, which moves the focus on as
// it decides; the map and its cursor stay where they were.
TEST_F(MapAtTheKeyboard, TabReachesTheFrameAndLeavesTheMapAsItWas)
{
    struct Seen : QObject {
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* event) override
        {
            const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                keys.push_back(key);
            return false;
        }
    } seen;
    frame->installEventFilter(&seen);
    MapWindow* map = focusedMap();
    auto* scroll = map->findChild<QScrollArea*>();
    walkTo(map, 4, 3);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers{}},
                                         std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        focus(map);
        const QPoint scrolled(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
        seen.keys.clear();
        QTest::keyClick(map->canvas(), key, modifiers);
        EXPECT_EQ(seen.keys, std::vector<int>{key});
        EXPECT_EQ(map->canvas()->keyCursor().square(), (Square{4, 3}));
        EXPECT_EQ(QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()), scrolled);
    }
    frame->removeEventFilter(&seen);
}

TEST_F(MapAtTheKeyboard, CtrlTabSwitchesMapWindowsFromTheFocusedMap)
{
    MapWindow* first = newMap();
    MapWindow* second = focusedMap();
    auto* area = frame->findChild<QMdiArea*>();
    ASSERT_EQ(area->activeSubWindow(), second);
    QTest::keyClick(second->canvas(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow() == first; }));
}

TEST_F(MapAtTheKeyboard, TheMarkShowsWhileTheMapHasTheFocusAndNeverEntersTheMap)
{
    MapWindow* map = focusedMap();
    MapCanvas* canvas = map->canvas();
    keys(map, Qt::Key_Right, 2);
    keys(map, Qt::Key_Down, 1);
    ASSERT_TRUE(canvas->markShown());
    // The ring lies on the square's grid lines, white around it.
    const QImage seen = canvas->grab().toImage();
    const QPoint origin(24 + 32 * 2, 24 + 32);
    for (const QPoint onTheLine : {origin + QPoint(-1, 10), origin + QPoint(0, 10), origin + QPoint(32, 10)})
        EXPECT_EQ(seen.pixelColor(onTheLine), QColor(0, 84, 190)) << onTheLine.x();
    EXPECT_EQ(seen.pixelColor(origin + QPoint(-2, 10)), QColor(Qt::white));
    EXPECT_EQ(seen.pixelColor(origin + QPoint(16, 16)), QColor(Qt::white)) << "the square's inside stays clear";
    EXPECT_EQ(map->editState().map().content().pixels, BlankBoard().content().pixels);

    // A pixel moved off the centre has a mark of its own.
    keys(map, Qt::Key_Left, 10, Qt::ShiftModifier);
    EXPECT_TRUE(canvas->markArea().contains(QRect(origin + QPoint(6 - 3, 16 - 3), QSize(7, 7))));

    canvas->clearFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->markShown(); }));

    // A click gives the map the focus, and the mark waits for a key, which
    // goes on from the square clicked.
    QTest::mouseClick(map->previewLayer(), Qt::LeftButton, {}, centreOf(8, 8));
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->hasFocus(); }));
    EXPECT_FALSE(canvas->markShown());
    keys(map, Qt::Key_Right, 1);
    EXPECT_TRUE(canvas->markShown());
    EXPECT_EQ(canvas->keyCursor().square(), (Square{9, 8}));
}

// Focus that arrives by a key shows the ring at once, before any arrow; focus
// that a click brought waits for a key.
TEST_F(MapAtTheKeyboard, TheRingShowsWhenTheFocusArrivesByAShortcut)
{
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->mapWindows().size() == 1; }));
    MapWindow* first = frame->mapWindows().front();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->canvas()->hasFocus() && first->canvas()->markShown(); }))
        << "after Ctrl+N";

    // A click anywhere, here away from the map, hides it as it hides every
    // focus mark; the map keeps the focus.
    QTest::mouseClick(frame.get(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->canvas()->markShown(); })) << "after a click beside the map";
    first->canvas()->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->canvas()->hasFocus(); }));
    frame->newMap();
    MapWindow* second = frame->mapWindows().front() == first ? frame->mapWindows().back() : frame->mapWindows().front();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->canvas()->hasFocus(); }));
    QTest::qWait(50);
    EXPECT_FALSE(second->canvas()->markShown()) << "a map made by the pointer";

    QTest::keyClick(second->canvas(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->canvas()->hasFocus() && first->canvas()->markShown(); }))
        << "after Ctrl+Tab to a map whose cursor was never used";
}

TEST_F(MapAtTheKeyboard, OnALargerMapTheScrollAreaFollowsTheCursor)
{
    MapWindow* map = newMap();
    map->loadMapFile(write("gross.bmp", greyFile(1200, 900, 255)));
    focus(map);
    state.SelectPiece("GOBLIN", PlacementMode::Stamp);
    MapCanvas* canvas = map->canvas();
    const QWidget* viewport = map->findChild<QScrollArea*>()->viewport();
    const auto inSight
        = [&] { return QRect(canvas->mapFrom(viewport, QPoint()), viewport->size()).contains(canvas->markArea()); };

    keys(map, Qt::Key_Right, 40);
    keys(map, Qt::Key_Down, 40);
    EXPECT_EQ(canvas->keyCursor().square(), (Square{36, 27})) << "the squares the map's pixels reach";
    EXPECT_TRUE(inSight());
    EXPECT_EQ(frame->hover().LastHoverCell, (Point{32 * 26 + 25, 25}))
        << "beyond the preview layer, as for the pointer, the preview stays at the last square on it";

    keys(map, Qt::Key_Left, 40);
    keys(map, Qt::Key_Up, 40);
    EXPECT_TRUE(inSight());
}

// The map is named by its caption; the cursor's square is the accessible
// focus within it, told anew at each square reached and with what each press
// did, as a screen reader says an object taking the focus.
TEST_F(MapAtTheKeyboard, ScreenReadersAreToldEachSquareReachedAndWhatEachPressDid)
{
    MapWindow* map = focusedMap();
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(map->canvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Karte New*"));
    EXPECT_NE(canvas->role(), QAccessible::Client) << "a plain filler";
    EXPECT_TRUE(canvas->text(QAccessible::Description).contains(QStringLiteral("Pfeiltasten")));

    const struct {
        const char* what;
        std::function<void()> act;
        const char* said;
    } steps[] = {
        {"right", [&] { keys(map, Qt::Key_Right, 1); }, "Feld 2, 1"},
        {"down", [&] { keys(map, Qt::Key_Down, 1); }, "Feld 2, 2"},
        {"a fine step within the square says nothing", [&] { keys(map, Qt::Key_Left, 1, Qt::ShiftModifier); },
         "Feld 2, 2"},
        {"goblin", [&] { keys(map, Qt::Key_Space, 1); }, "Goblin gesetzt, Feld 2, 2"},
        {"undo", [&] { map->action(QStringLiteral("Rckgngig1"))->trigger(); }, "Rückgängig gemacht, Feld 2, 2"},
        {"correction",
         [&] {
             state.SelectCorrection();
             keys(map, Qt::Key_Enter, 1);
         },
         "Feld wiederhergestellt, Feld 2, 2"},
        {"fill",
         [&] {
             state.SelectFill();
             keys(map, Qt::Key_Space, 1);
         },
         "Fläche abgedunkelt, Feld 2, 2"},
        {"border", [&] { map->action(QStringLiteral("Randwiederherstellen1"))->trigger(); },
         "Rand wiederhergestellt, Feld 2, 2"},
        {"a large piece at the last square",
         [&] {
             state.SelectPiece("CHAOS", PlacementMode::Stamp);
             keys(map, Qt::Key_Right, 40);
             keys(map, Qt::Key_Down, 40);
             keys(map, Qt::Key_Space, 1);
         },
         "Passt hier nicht, Feld 27, 20"},
    };
    QAccessible::Id before = QAccessible::uniqueId(canvas->focusChild());
    for (const auto& step : steps) {
        step.act();
        // The one focused object is the square, a new one at each step but
        // the fine one, so that a screen reader says it.
        QAccessibleInterface* focus = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            focus = canvas->focusChild();
            return focus && focus->text(QAccessible::Name) == QString::fromUtf8(step.said);
        })) << step.what
            << ": " << (focus ? focus->text(QAccessible::Name).toStdString() : "none");
        ASSERT_NE(focus, nullptr) << step.what;
        EXPECT_TRUE(focus->state().focused) << step.what;
        EXPECT_FALSE(canvas->state().focused) << step.what;
        const QAccessible::Id now = QAccessible::uniqueId(focus);
        EXPECT_EQ(now == before, std::string_view(step.what).starts_with("a fine step")) << step.what;
        before = now;
    }

    answers.save.push_back(path("Verlies"));
    map->action(QStringLiteral("Speichernals1"))->trigger();
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Karte %1").arg(path("Verlies.bmp")));
}

}  // namespace
}  // namespace torvanel::testing
