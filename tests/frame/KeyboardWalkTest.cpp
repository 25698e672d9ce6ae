// The whole program at the keyboard alone, as a user without a mouse has
// it: a map made, edited, undone and saved by keys; every stamp and both
// tools reached by keys from a frame just started; the overlay window
// opened from its menu and used by keys. After the set-up the tests send
// keys only, each to the control that has the focus, as a keyboard's keys
// arrive.

#include "ExpectedPieces.h"
#include "FileFixture.h"
#include "OverlayWindow.h"
#include "ValuePrinting.h"

#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace torvanel::testing {
namespace {

using enum PlacementMode;

constexpr const char* kTabStrip = "qt_tabwidget_tabbar";
constexpr const char* kMap = "MapCanvas";

// The palette's pages from left to right, with their groups from top to
// bottom; each group is one stop of Tab after the tab strip.
struct Page {
    const char* caption;
    std::vector<const char*> groups;
};

const Page kPages[] = {
    {"Möbel", {"Auswahl", "Drehen"}},
    {"Sonstiges", {"Türen und Geheimtüren", "Fallen und Blockierungen", "Treppenstufen", "Bemerkungen"}},
    {"Expansion 1", {"Eingänge/Ausgänge", "Zarnobrek", "Velthauer", "Sildravik"}},
    {"Expansion 2", {"Tamberlux"}},
};

// The mode texts that go with the modes.
const std::string kCorrectionText = "Korrektur-Modus";
const std::string kFillText = "Füll-Modus";

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(no widget)");
}

// A key as the keyboard sends it: to the control with the focus, or to the
// frame's window when no control has it.
void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, k, modifiers);
}

// The part of the editing state that a selection writes.
struct Selection {
    int width, height;
    std::vector<std::optional<Rgb>> pixels;
    PlacementMode mode;
    std::string modeText;
    bool operator==(const Selection&) const = default;
};

// The stamp by its size, for the failure messages; the pixels are compared.
void PrintTo(const Selection& s, std::ostream* out)
{
    *out << "a " << s.width << " x " << s.height << " stamp, mode ";
    PrintTo(s.mode, out);
    *out << ", mode text \"" << s.modeText << '"';
}

Selection selectionOf(const Picture& stamp, PlacementMode mode, std::string modeText)
{
    Selection s{stamp.Width(), stamp.Height(), {}, mode, std::move(modeText)};
    for (int y = 0; y < stamp.Height(); ++y)
        for (int x = 0; x < stamp.Width(); ++x)
            s.pixels.push_back(stamp.Pixels(x, y));
    return s;
}

Selection selectionIn(const EditorState& state)
{
    return selectionOf(state.CurrentStamp, state.PlacementMode, state.ModeText());
}

// The built-in picture of that name as the stamp, in that mode.
Selection piece(const std::string& artwork, PlacementMode mode)
{
    Picture stamp;
    stamp.LoadFromResourceName(artwork);
    return selectionOf(stamp, mode, "");
}

// A button of an arrow-key group where the user sees it.
struct Spot {
    std::string name;
    Box box;
};

std::vector<Spot> toolBarSpots()
{
    std::vector<Spot> spots;
    for (const ToolButton& b : kToolButtons)
        if (b.picture >= 0)
            spots.push_back({b.name, {b.left, 2, 39, 38}});
    return spots;
}

std::vector<Spot> groupSpots(const std::string& group)
{
    std::vector<Spot> spots;
    if (group == "Auswahl")
        for (const FurnitureRow& f : kFurnitureRows)
            spots.push_back({f.name, f.box});
    for (const PaletteRow& e : kPaletteRows)
        if (e.group == group)
            spots.push_back({e.name, e.box});
    return spots;
}

// Whether two stretches [a, a + length) overlap.
bool overlap(int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; }

// The arrow a user presses who looks at the screen for `to` from `from`:
// across no overlap of the boxes, along the way that is further off.
Qt::Key arrowTowards(const Box& from, const Box& to)
{
    const int dx = (2 * to.x + to.width) - (2 * from.x + from.width);
    const int dy = (2 * to.y + to.height) - (2 * from.y + from.height);
    const bool sideBySide = overlap(from.y, from.height, to.y, to.height);
    const bool aboveEachOther = overlap(from.x, from.width, to.x, to.width);
    const bool horizontal = sideBySide != aboveEachOther ? sideBySide : std::abs(dx) >= std::abs(dy);
    if (horizontal)
        return dx < 0 ? Qt::Key_Left : Qt::Key_Right;
    return dy < 0 ? Qt::Key_Up : Qt::Key_Down;
}

// Presses the arrows towards `target`, each time from where the focus
// then is, until the focus is on it. Every arrow must move the focus to
// another button of the group.
::testing::AssertionResult arrowsTo(QWidget* window, const std::vector<Spot>& group, const std::string& target)
{
    const auto spotOf = [&](const std::string& name) {
        return std::find_if(group.begin(), group.end(), [&](const Spot& s) { return s.name == name; });
    };
    const auto to = spotOf(target);
    if (to == group.end())
        return ::testing::AssertionFailure() << target << " is not in the group";
    std::string path = focusName().toStdString();
    for (std::size_t step = 0; step <= 2 * group.size(); ++step) {
        const std::string now = focusName().toStdString();
        if (now == target)
            return ::testing::AssertionSuccess();
        const auto from = spotOf(now);
        if (from == group.end())
            return ::testing::AssertionFailure() << "the focus left the group: " << path;
        const Qt::Key arrow = arrowTowards(from->box, to->box);
        key(window, arrow);
        if (!QTest::qWaitFor([&] { return focusName().toStdString() != now; }))
            return ::testing::AssertionFailure() << "the arrow " << QKeySequence(arrow).toString().toStdString()
                                                 << " towards " << target << " stays on " << path;
        path += " -> " + focusName().toStdString();
    }
    return ::testing::AssertionFailure() << "the arrows towards " << target << " go round: " << path;
}

class KeyboardWalk : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(showActive(*frame));
    }
    // The key, then the focus on the control of that name.
    ::testing::AssertionResult keyTo(Qt::Key k, const char* focus, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        key(frame.get(), k, modifiers);
        return focusSoonOn(QString::fromUtf8(focus));
    }
    // The key `times` times where the focus stays.
    void keys(Qt::Key k, int times)
    {
        for (int i = 0; i < times; ++i)
            key(frame.get(), k);
    }

    QTabWidget* pages() const { return frame->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }
    QString pageShown() const { return pages()->tabText(pages()->currentIndex()); }
};

// The map as the editing core makes it of the same selections and presses.
struct Oracle {
    Oracle() { state.start(); }
    std::vector<std::uint8_t> file() const { return encodeBmp(map.map().content()); }
    // A press at the key pixel of the square: the centre of its tile.
    void press(int column, int row)
    {
        const auto before = file();
        map.ApplyPress(state, 32 * column + 40, 32 * row + 40);
        EXPECT_NE(file(), before) << "the walk's press on (" << column << ", " << row << ") changes the map";
    }

    EditorState state;
    MapEditState map;
};

// One walk through the making of a map: every choice and press by keys,
// between the tool bar, the palette's pages and the map, then undo and
// both saves by their keys. After each press the map is what the core makes
// of it, and the saved files are its file byte for byte.
TEST_F(KeyboardWalk, MakesUndoesAndSavesAMapByKeysAlone)
{
    Oracle oracle;
    MapWindow* map = nullptr;
    const auto sameMap = [&](const char* after) {
        return ::testing::AssertionResult(encodeBmp(map->editState().map().content()) == oracle.file())
            << "the map after " << after << " is not the core's";
    };

    key(frame.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->mapWindows().size() == 1; })) << "Ctrl+N makes a map";
    map = frame->mapWindows().front();

    // A monster from the tool bar, on square (3, 2).
    ASSERT_TRUE(keyTo(Qt::Key_F6, "ToolButton1"));
    ASSERT_TRUE(keyTo(Qt::Key_Right, "ToolButton2"));
    ASSERT_TRUE(keyTo(Qt::Key_Right, "ToolButton3"));
    key(frame.get(), Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), piece("SKARVLING", Stamp));
    oracle.state.SelectPiece("SKARVLING", Stamp);
    ASSERT_TRUE(keyTo(Qt::Key_F6, kMap, Qt::ShiftModifier)) << "Shift+F6 goes round to the map";
    keys(Qt::Key_Right, 3);
    keys(Qt::Key_Down, 2);
    key(frame.get(), Qt::Key_Space);
    oracle.press(3, 2);
    EXPECT_TRUE(sameMap("the monster"));

    // A door across a top line from "Sonstiges", with Enter on (2, 5).
    ASSERT_TRUE(keyTo(Qt::Key_F6, "ToolButton3")) << "the tool bar is entered where it was left";
    ASSERT_TRUE(keyTo(Qt::Key_F6, kTabStrip));
    ASSERT_TRUE(keyTo(Qt::Key_Right, kTabStrip));
    EXPECT_EQ(pageShown(), QStringLiteral("Sonstiges"));
    ASSERT_TRUE(keyTo(Qt::Key_Tab, "Image19"));
    ASSERT_TRUE(keyTo(Qt::Key_Down, "Image18"));
    key(frame.get(), Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), piece("TUER2", TopEdge));
    oracle.state.SelectPiece("TUER2", TopEdge);
    ASSERT_TRUE(keyTo(Qt::Key_F6, kMap));
    keys(Qt::Key_Left, 1);
    keys(Qt::Key_Down, 3);
    key(frame.get(), Qt::Key_Return);
    oracle.press(2, 5);
    EXPECT_TRUE(sameMap("the door"));

    // "Sarkophag" in its third view, taken with "Okay", on (8, 5).
    ASSERT_TRUE(keyTo(Qt::Key_F6, "Image18", Qt::ShiftModifier)) << "the palette is entered where it was left";
    ASSERT_TRUE(keyTo(Qt::Key_Tab, kTabStrip, Qt::ShiftModifier));
    ASSERT_TRUE(keyTo(Qt::Key_Left, kTabStrip));
    EXPECT_EQ(pageShown(), QStringLiteral("Möbel"));
    ASSERT_TRUE(keyTo(Qt::Key_Tab, "Image1"));
    ASSERT_TRUE(keyTo(Qt::Key_Down, "Image2"));
    ASSERT_TRUE(keyTo(Qt::Key_Down, "Image11"));
    ASSERT_TRUE(keyTo(Qt::Key_Space, "Button1")) << "a furniture choice moves the focus to the first view";
    ASSERT_TRUE(keyTo(Qt::Key_Tab, "Button2"));
    ASSERT_TRUE(keyTo(Qt::Key_Tab, "Button3"));
    key(frame.get(), Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), piece("TUER2", TopEdge)) << "choosing a view is not yet taking it";
    ASSERT_TRUE(keyTo(Qt::Key_Tab, "Button4"));
    ASSERT_TRUE(keyTo(Qt::Key_Tab, "BitBtn1"));
    key(frame.get(), Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), piece("SARG3", Stamp));
    oracle.state.SelectPiece("SARG3", Stamp);
    ASSERT_TRUE(keyTo(Qt::Key_F6, kMap));
    keys(Qt::Key_Right, 6);
    key(frame.get(), Qt::Key_Space);
    oracle.press(8, 5);
    EXPECT_TRUE(sameMap("the sarcophagus"));

    // "Felder abdunkeln" on (8, 10).
    ASSERT_TRUE(keyTo(Qt::Key_F6, "ToolButton3"));
    keys(Qt::Key_Right, 7);
    ASSERT_TRUE(focusSoonOn(QStringLiteral("ToolButton11"))) << "the arrows step over the separator";
    key(frame.get(), Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), selectionOf(oracle.state.CurrentStamp, Fill, kFillText));
    oracle.state.SelectFill();
    ASSERT_TRUE(keyTo(Qt::Key_F6, kMap, Qt::ShiftModifier));
    keys(Qt::Key_Down, 5);
    key(frame.get(), Qt::Key_Space);
    oracle.press(8, 10);
    EXPECT_TRUE(sameMap("the fill"));

    // The correction tool on the monster's square (3, 2), then undo.
    ASSERT_TRUE(keyTo(Qt::Key_F6, "ToolButton11"));
    ASSERT_TRUE(keyTo(Qt::Key_Left, "ToolButton10"));
    key(frame.get(), Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), selectionOf(oracle.state.CurrentStamp, Correction, kCorrectionText));
    oracle.state.SelectCorrection();
    ASSERT_TRUE(keyTo(Qt::Key_F6, kMap, Qt::ShiftModifier));
    keys(Qt::Key_Left, 5);
    keys(Qt::Key_Up, 8);
    key(frame.get(), Qt::Key_Space);
    oracle.press(3, 2);
    EXPECT_TRUE(sameMap("the correction"));
    key(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    oracle.map.UndoLastEdit();
    EXPECT_TRUE(sameMap("Ctrl+Z"));

    // "Speichern" asks for the new map's name; "Speichern als..." for another.
    const QString saved = path("Walk.bmp");
    const QString savedAs = path("Walk2.bmp");
    answers.save = {saved, savedAs};
    key(frame.get(), Qt::Key_S, Qt::ControlModifier);
    key(frame.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QByteArray expected = asBytes(oracle.file());
    EXPECT_TRUE(contents(saved) == expected) << "Ctrl+S wrote what the core makes";
    EXPECT_TRUE(contents(savedAs) == expected) << "Ctrl+Shift+S wrote what the core makes";
    EXPECT_FALSE(map->editState().Modified);
    EXPECT_EQ(map->windowTitle(), savedAs);
}

// A stamp or tool and the way to it: the area, and for the palette the
// page, the group and the piece; a furniture view is taken with "Okay".
struct Choice {
    std::string what;
    std::string button;  // the tool button, palette entry or furniture picture
    int page = -1;       // none for the tool bar
    std::string group;
    int view = 0;  // a furniture view, 1 to 4
    Selection expected;
};

// A stamp no choice selects, with a mode that none sets: each choice must
// change the state, the tools only the mode and its text.
Selection startingSelection() { return piece("EMPTY", TopOverhang); }

std::vector<Choice> allChoices()
{
    std::vector<Choice> choices;
    const Selection start = startingSelection();
    for (const ToolButton& b : kToolButtons) {
        Selection expected = start;
        switch (b.click) {
        case Click::Piece: expected = piece(b.piece, Stamp); break;
        case Click::Correction: expected.mode = Correction, expected.modeText = kCorrectionText; break;
        case Click::Fill: expected.mode = Fill, expected.modeText = kFillText; break;
        case Click::Nothing: continue;
        }
        choices.push_back({b.hint, b.name, -1, "", 0, expected});
    }
    const auto pageOf = [](const std::string& group) {
        for (std::size_t p = 0; p < std::size(kPages); ++p)
            for (const char* g : kPages[p].groups)
                if (group == g)
                    return static_cast<int>(p);
        ADD_FAILURE() << "the group " << group << " is on no page";
        return 0;
    };
    for (const PaletteRow& e : kPaletteRows)
        choices.push_back({e.artwork, e.name, pageOf(e.group), e.group, 0, piece(e.artwork, e.mode)});
    for (const FurnitureRow& f : kFurnitureRows)
        for (int view = 1; view <= 4; ++view) {
            const std::string artwork = f.stem + std::to_string(view);
            choices.push_back({artwork, f.name, pageOf("Auswahl"), "Auswahl", view, piece(artwork, Stamp)});
        }
    return choices;
}

// Each of the stamps (eight monsters, 77 palette pieces, eleven furniture
// pieces in four views: 129) and the two tools, reached by keys from a
// frame just started: F6 to the area, the tab strip's arrows to the page,
// Tab to the group, the arrows to the button, Space; for furniture then Tab
// to the view, Space, Tab to "Okay", Space.
TEST_F(KeyboardWalk, ReachesEveryStampAndBothToolsFromTheStart)
{
    const std::vector<Choice> choices = allChoices();
    EXPECT_EQ(choices.size(), 129u + 2u);
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what + " by " + c.button);
        frame.reset();
        frame = std::make_unique<MainFrame>(state);
        ASSERT_NO_FATAL_FAILURE(showActive(*frame));
        state.SelectPiece("EMPTY", TopOverhang);
        // A furniture choice that Space on the picture must replace.
        state.FurnitureKind = 10;
        state.FurnitureView = 4;
        ASSERT_NO_FATAL_FAILURE(focusNowhere());

        ASSERT_TRUE(keyTo(Qt::Key_F6, "ToolButton1")) << "from nowhere F6 goes to the tool bar";
        if (c.page < 0) {
            ASSERT_TRUE(arrowsTo(frame.get(), toolBarSpots(), c.button));
        } else {
            ASSERT_TRUE(keyTo(Qt::Key_F6, kTabStrip));
            for (int p = 0; p < c.page; ++p)
                ASSERT_TRUE(keyTo(Qt::Key_Right, kTabStrip));
            ASSERT_EQ(pageShown(), QString::fromUtf8(kPages[c.page].caption));
            const std::vector<const char*>& groups = kPages[c.page].groups;
            const auto group = std::find(groups.begin(), groups.end(), c.group) - groups.begin();
            const std::vector<Spot> spots = groupSpots(c.group);
            for (std::ptrdiff_t g = 0; g < group; ++g)
                ASSERT_TRUE(keyTo(Qt::Key_Tab, groupSpots(groups[static_cast<std::size_t>(g)]).front().name.c_str()));
            ASSERT_TRUE(keyTo(Qt::Key_Tab, spots.front().name.c_str())) << "a group is entered at its first piece";
            ASSERT_TRUE(arrowsTo(frame.get(), spots, c.button));
        }
        if (c.view == 0) {
            key(frame.get(), Qt::Key_Space);
        } else {
            ASSERT_TRUE(keyTo(Qt::Key_Space, "Button1"));
            for (int v = 2; v <= c.view; ++v)
                ASSERT_TRUE(keyTo(Qt::Key_Tab, ("Button" + std::to_string(v)).c_str()));
            key(frame.get(), Qt::Key_Space);
            EXPECT_EQ(state.FurnitureView, c.view);
            EXPECT_EQ(selectionIn(state), startingSelection()) << "a view is not taken before Okay";
            for (int v = c.view + 1; v <= 4; ++v)
                ASSERT_TRUE(keyTo(Qt::Key_Tab, ("Button" + std::to_string(v)).c_str()));
            ASSERT_TRUE(keyTo(Qt::Key_Tab, "BitBtn1"));
            key(frame.get(), Qt::Key_Space);
        }
        EXPECT_EQ(selectionIn(state), c.expected);
    }
}

// "Laden und benutzen..." by its mnemonics opens the overlay window with the
// keys in it: Space on its first button loads a picture, Tab reaches the
// second, whose Space takes the picture as the stamp.
TEST_F(KeyboardWalk, OverlayWindowFromItsMenuByKeys)
{
    std::deque<QString> chosen;
    auto* overlay = new OverlayWindow(frame.get(), state, std::make_unique<ScriptedChooser>(chosen));
    frame->setAuxiliaryWindows(nullptr, overlay);
    ASSERT_NO_FATAL_FAILURE(focusNowhere());
    ASSERT_TRUE(keyTo(Qt::Key_F6, "ToolButton1"));
    ASSERT_TRUE(keyTo(Qt::Key_F6, kTabStrip));

    key(frame.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "Alt+O opens its menu";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_L);
    ASSERT_TRUE(shownSoon(overlay));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->isActiveWindow(); }));
    // Its buttons are named as the frame's first two are.
    const auto inOverlay = [&](const char* button) {
        return focusSoonOn(QString::fromUtf8(button)) && overlay->isAncestorOf(QApplication::focusWidget());
    };
    ASSERT_TRUE(inOverlay("ToolButton1")) << "the keys go to the overlay window's first button";

    const std::vector<std::uint8_t> picture = greyFile(3, 3, 128);
    chosen.push_back(write("own.bmp", picture));
    key(overlay, Qt::Key_Space);
    ASSERT_TRUE(chosen.empty()) << "Space on \"Bild laden...\" asks for a file";
    key(overlay, Qt::Key_Tab);
    ASSERT_TRUE(inOverlay("ToolButton3"));
    key(overlay, Qt::Key_Space);
    EXPECT_EQ(selectionIn(state), selectionOf(pictureFrom(picture), Stamp, "")) << "Space on \"Bild übernehmen\"";
    key(overlay, Qt::Key_Tab);
    EXPECT_TRUE(inOverlay("ToolButton1")) << "Tab goes round the two buttons";
}

}  // namespace
}  // namespace torvanel::testing
