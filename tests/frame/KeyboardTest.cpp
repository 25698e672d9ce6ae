// The frame at the keyboard alone: F6 between the tool bar, the palette and
// the map-window area, Tab within them, the arrow keys within the tool bar
// and a palette group, Space and Enter on the tool buttons, the mark of the
// focus, and what screen readers say of the tool buttons.

#include "ExpectedPieces.h"
#include "FrameFixture.h"
#include "OverlayWindow.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMdiArea>
#include <QTabBar>
#include <QToolButton>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace torvanel::testing {
namespace {

// The object name the focus is expected on; this one stands for any control
// of the active map window.
constexpr const char* kInTheMap = "(the map window)";
constexpr const char* kTabStrip = "qt_tabwidget_tabbar";

struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus;  // where the focus is after it
};

KeyStep press(Qt::Key key, const char* focus) { return {key, Qt::NoModifier, focus}; }
KeyStep shifted(Qt::Key key, const char* focus) { return {key, Qt::ShiftModifier, focus}; }

struct Walk {
    const char* name;
    int maps;        // map windows opened first
    int paletteTab;  // the palette page shown
    std::vector<KeyStep> steps;
};

// F6 round the areas; the arrow keys stop at the edge of their group, as
// they do in a grid of icons; Tab goes round its area as it goes round a
// dialog.
const Walk kWalks[] = {
    {"F6 and Shift+F6 go round the areas and skip the empty map-window area",
     0,
     0,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_F6, kTabStrip), press(Qt::Key_F6, "ToolButton1"),
      shifted(Qt::Key_F6, kTabStrip), shifted(Qt::Key_F6, "ToolButton1"), shifted(Qt::Key_F6, kTabStrip)}},
    {"F6 enters the map window; Escape goes back to the area the focus came from",
     1,
     0,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_F6, kTabStrip), press(Qt::Key_F6, kInTheMap),
      press(Qt::Key_Escape, kTabStrip), press(Qt::Key_F6, kInTheMap), press(Qt::Key_F6, "ToolButton1"),
      shifted(Qt::Key_F6, kInTheMap), press(Qt::Key_Tab, kInTheMap), press(Qt::Key_Escape, "ToolButton1"),
      press(Qt::Key_Escape, "ToolButton1")}},
    {"each area is entered at the control that last had the focus in it",
     1,
     0,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_Right, "ToolButton2"), press(Qt::Key_Right, "ToolButton3"),
      press(Qt::Key_F6, kTabStrip), press(Qt::Key_Tab, "Image1"), press(Qt::Key_Right, "Image3"),
      press(Qt::Key_F6, kInTheMap), press(Qt::Key_F6, "ToolButton3"), press(Qt::Key_F6, "Image3"),
      press(Qt::Key_Tab, "Button1"), press(Qt::Key_F6, kInTheMap), shifted(Qt::Key_F6, "Button1")}},
    {"Tab goes round \"Möbel\": the tab strip, the furniture as one stop, the views, Okay",
     0,
     0,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_F6, kTabStrip), press(Qt::Key_Tab, "Image1"),
      press(Qt::Key_Tab, "Button1"), press(Qt::Key_Tab, "Button2"), press(Qt::Key_Tab, "Button3"),
      press(Qt::Key_Tab, "Button4"), press(Qt::Key_Tab, "BitBtn1"), press(Qt::Key_Tab, kTabStrip),
      shifted(Qt::Key_Tab, "BitBtn1"), press(Qt::Key_Backtab, "Button4")}},
    {"the arrows on the view buttons follow their 2 x 2 layout and stop at its edge; Tab keeps its order",
     0,
     0,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_F6, kTabStrip), press(Qt::Key_Tab, "Image1"),
      press(Qt::Key_Tab, "Button1"), press(Qt::Key_Down, "Button3"), press(Qt::Key_Right, "Button4"),
      press(Qt::Key_Up, "Button2"), press(Qt::Key_Left, "Button1"), press(Qt::Key_Up, "Button1"),
      press(Qt::Key_Left, "Button1"), press(Qt::Key_Right, "Button2"), press(Qt::Key_Down, "Button4"),
      press(Qt::Key_Down, "Button4"), press(Qt::Key_Left, "Button3"), press(Qt::Key_Tab, "Button4"),
      press(Qt::Key_Tab, "BitBtn1"), shifted(Qt::Key_Tab, "Button4"), shifted(Qt::Key_Tab, "Button3")}},
    {"Tab goes round \"Sonstiges\" one group at a time",
     0,
     1,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_F6, kTabStrip), press(Qt::Key_Tab, "Image19"),
      press(Qt::Key_Tab, "Image12"), press(Qt::Key_Tab, "Image24"), press(Qt::Key_Tab, "Image32"),
      press(Qt::Key_Tab, kTabStrip), shifted(Qt::Key_Tab, "Image32")}},
    {"the tool bar is one stop of Tab, and the arrows run along it and stop at its ends",
     0,
     0,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_Tab, "ToolButton1"), shifted(Qt::Key_Tab, "ToolButton1"),
      press(Qt::Key_Left, "ToolButton1"), press(Qt::Key_Up, "ToolButton1"), press(Qt::Key_Right, "ToolButton2"),
      press(Qt::Key_Right, "ToolButton3"), press(Qt::Key_Right, "ToolButton4"), press(Qt::Key_Right, "ToolButton5"),
      press(Qt::Key_Right, "ToolButton6"), press(Qt::Key_Right, "ToolButton7"), press(Qt::Key_Right, "ToolButton8"),
      press(Qt::Key_Right, "ToolButton10"), press(Qt::Key_Right, "ToolButton11"), press(Qt::Key_Right, "ToolButton11"),
      press(Qt::Key_Down, "ToolButton11"), press(Qt::Key_Left, "ToolButton10"), press(Qt::Key_Left, "ToolButton8")}},
    {"the arrows move to the nearest piece their way and stop at the group's edge",
     0,
     1,
     {press(Qt::Key_F6, "ToolButton1"), press(Qt::Key_F6, kTabStrip), press(Qt::Key_Tab, "Image19"),
      press(Qt::Key_Right, "Image20"), press(Qt::Key_Right, "Image21"), press(Qt::Key_Right, "Image21"),
      press(Qt::Key_Down, "Image23"), press(Qt::Key_Down, "Image23"), press(Qt::Key_Left, "Image22"),
      press(Qt::Key_Left, "Image18"), press(Qt::Key_Up, "Image19"), press(Qt::Key_Tab, "Image12"),
      press(Qt::Key_Tab, "Image24"), press(Qt::Key_Tab, "Image32"), press(Qt::Key_Down, "Image76"),
      press(Qt::Key_Down, "Image80"), press(Qt::Key_Down, "Image80"), press(Qt::Key_Right, "Image83"),
      press(Qt::Key_Up, "Image77"),
      // The group's stop of Tab is now the piece last focused.
      press(Qt::Key_Tab, kTabStrip), shifted(Qt::Key_Tab, "Image77")}},
};

using Keyboard = FrameFixture;

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(no widget)");
}

TEST_F(Keyboard, FocusWalks)
{
    for (const Walk& walk : kWalks) {
        frame.reset();
        frame = std::make_unique<MainFrame>(state);
        ASSERT_NO_FATAL_FAILURE(showActive(*frame)) << walk.name;
        for (int i = 0; i < walk.maps; ++i)
            newMap();
        frame->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(walk.paletteTab);
        // Nowhere to start from: F6 enters the first area.
        ASSERT_NO_FATAL_FAILURE(focusNowhere()) << walk.name;
        int number = 0;
        for (const KeyStep& step : walk.steps) {
            const std::string where = std::string(walk.name) + ", step " + std::to_string(++number);
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
            QTest::keyClick(target, step.key, step.modifiers);
            if (step.focus == kInTheMap) {
                MapWindow* map = frame->mapWindows().front();
                EXPECT_TRUE(QTest::qWaitFor([&] { return map->isAncestorOf(QApplication::focusWidget()); }))
                    << where << ": the focus is on " << focusName().toStdString() << ", not in the map window";
            } else {
                EXPECT_TRUE(focusSoonOn(QString::fromLatin1(step.focus))) << where;
            }
        }
    }
}

// The part of the editing state that a selection writes.
struct Selection {
    std::vector<std::optional<Rgb>> stamp;
    PlacementMode mode;
    std::string modeText;
    bool operator==(const Selection&) const = default;
};

std::vector<std::optional<Rgb>> pixelsOf(const Picture& picture)
{
    std::vector<std::optional<Rgb>> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            pixels.push_back(picture.Pixels(x, y));
    return pixels;
}

Selection selectionIn(const EditorState& state)
{
    return {pixelsOf(state.CurrentStamp), state.PlacementMode, state.ModeText()};
}

// What the button selects, from the orc placed on the top edge: a piece in
// stamp mode, or correction or fill with the orc kept.
Selection expectedSelection(const ToolButton& row)
{
    Picture stamp;
    stamp.LoadFromResourceName(row.click == Click::Piece ? row.piece : "ORK");
    switch (row.click) {
    case Click::Correction: return {pixelsOf(stamp), PlacementMode::Correction, "Korrektur-Modus"};
    case Click::Fill: return {pixelsOf(stamp), PlacementMode::Fill, "Füll-Modus"};
    default: return {pixelsOf(stamp), PlacementMode::Stamp, ""};
    }
}

TEST_F(Keyboard, SpaceAndEnterOnAToolButtonRunWhatAClickRuns)
{
    ASSERT_NO_FATAL_FAILURE(showActive(*frame));
    auto* bar = frame->findChild<QWidget*>(QStringLiteral("ToolBar1"));
    for (const ToolButton& row : kToolButtons) {
        if (row.picture < 0)
            continue;
        auto* button = bar->findChild<QToolButton*>(QString::fromUtf8(row.name));
        ASSERT_NE(button, nullptr) << row.name;
        // A stamp and a mode that every button changes one of.
        const auto startAgain = [&] { state.SelectPiece("ORK", PlacementMode::TopEdge); };
        startAgain();
        QTest::mouseClick(button, Qt::LeftButton);
        const Selection afterClick = selectionIn(state);
        EXPECT_EQ(afterClick, expectedSelection(row)) << row.name << " clicked";
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            const std::string where = std::string(row.name) + ", key " + QKeySequence(key).toString().toStdString();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(focusSoonOn(button->objectName())) << where;
            startAgain();
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(selectionIn(state), afterClick) << where;
        }
    }
}

TEST_F(Keyboard, ScreenReadersSayEachToolButtonsHint)
{
    auto* bar = frame->findChild<QWidget*>(QStringLiteral("ToolBar1"));
    for (const ToolButton& row : kToolButtons) {
        if (row.picture < 0)
            continue;
        QAccessibleInterface* spoken
            = QAccessible::queryAccessibleInterface(bar->findChild<QToolButton*>(QString::fromUtf8(row.name)));
        ASSERT_NE(spoken, nullptr) << row.name;
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(row.hint)) << row.name;
        EXPECT_EQ(spoken->text(QAccessible::Description), QString::fromUtf8(row.hint)) << row.name;
    }
}

// What a screen reader is told each part of the frame is: Qt would tell the
// bare tool bar, the overlay window and a map window's frame as fillers and
// the separator as a frame.
TEST_F(Keyboard, ScreenReadersMeetEachPartOfTheFrameByItsRole)
{
    MapWindow* map = newMap();
    OverlayWindow overlay(frame.get(), state, nullptr);
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    } kParts[] = {
        {frame->findChild<QWidget*>(QStringLiteral("ToolBar1")), QAccessible::ToolBar, QString()},
        {frame->findChild<QWidget*>(QStringLiteral("ToolButton9")), QAccessible::Separator, QString()},
        {&overlay, QAccessible::Window, QStringLiteral("Eigenes Overlay")},
        {map, QAccessible::Window, QStringLiteral("New*")},
    };
    for (const auto& part : kParts) {
        ASSERT_NE(part.widget, nullptr);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(part.widget);
        ASSERT_NE(told, nullptr) << part.widget->objectName().toStdString();
        EXPECT_EQ(told->role(), part.role) << part.widget->objectName().toStdString();
        EXPECT_EQ(told->text(QAccessible::Name), part.name) << part.widget->objectName().toStdString();
    }
}

// Tab and Shift+Tab on the map, the one stop of its window, leave the focus
// where it is: through the window and back, a screen reader would hear the
// window last and stay there. The window is never told as focused while its
// map is.
TEST_F(Keyboard, TabOnTheMapKeepsTheFocusThereAndOnlyTheMapIsFocused)
{
    ASSERT_NO_FATAL_FAILURE(showActive(*frame));
    MapWindow* map = newMap();
    QWidget* canvas = map->findChild<QWidget*>(QStringLiteral("MapCanvas"));
    ASSERT_NE(canvas, nullptr);
    canvas->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->hasFocus(); }));
    int moves = 0;
    const auto counting = QObject::connect(qApp, &QApplication::focusChanged, [&] { ++moves; });
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier})
        QTest::keyClick(canvas, Qt::Key_Tab, modifiers);
    QCoreApplication::processEvents();
    QObject::disconnect(counting);
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(canvas->hasFocus());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(map)->state().focused);
}

// The palette's tab strip: the current page's tab is told as selected, and
// as focused only while the strip has the keyboard focus.
TEST_F(Keyboard, ScreenReadersHearTheCurrentPageAsSelectedAndFocusedOnlyWithTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(showActive(*frame));
    auto* pages = frame->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(pages->tabBar());
    ASSERT_EQ(strip->role(), QAccessible::PageTabList);
    const QStringList names{QStringLiteral("Möbel"), QStringLiteral("Sonstiges"), QStringLiteral("Expansion 1"),
                            QStringLiteral("Expansion 2")};
    const auto told = [&](int tab) {
        QAccessibleInterface* child = strip->child(tab);
        EXPECT_EQ(child->role(), QAccessible::PageTab);
        EXPECT_EQ(child->text(QAccessible::Name), names[tab]);
        EXPECT_EQ(strip->indexOfChild(child), tab);
        return child->state();
    };
    const auto check = [&](int current, bool focused, const char* where) {
        for (int tab = 0; tab < names.size(); ++tab) {
            const QAccessible::State heard = told(tab);
            EXPECT_EQ(heard.selected, tab == current) << where << ", tab " << tab;
            EXPECT_EQ(heard.focused, focused && tab == current) << where << ", tab " << tab;
        }
        EXPECT_FALSE(strip->state().focused) << where;
    };
    QWidget* elsewhere = frame->findChild<QWidget*>(QStringLiteral("ToolButton1"));
    elsewhere->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere->hasFocus(); }));
    check(0, false, "the focus on a tool button");
    pages->setCurrentIndex(2);
    check(2, false, "another page, the focus on a tool button");
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages->tabBar()->hasFocus(); }));
    check(2, true, "the focus on the strip");
    EXPECT_EQ(strip->focusChild(), strip->child(2));
}

// Contrast of two colours as the eye sees it; 3 to 1 is what an outline
// needs to be seen.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme whose highlight is as dark as its window is.
QPalette darkScheme()
{
    QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    return dark;
}

struct Scheme {
    const char* name;
    QPalette palette;
};

std::vector<Scheme> lightAndDark(const QPalette& light) { return {{"light", light}, {"dark", darkScheme()}}; }

TEST(FocusMark, StandsOutRoundTheFocusedControlInLightAndDarkSchemes)
{
    const QPalette light = QApplication::palette();
    const std::vector<Scheme> schemes = lightAndDark(light);
    const struct {
        const char* name;
        int paletteTab;
    } controls[] = {{"ToolButton3", 0}, {"Image3", 0}, {"Button2", 0}, {"BitBtn1", 0}, {"Image20", 1}};
    for (const auto& scheme : schemes) {
        QApplication::setPalette(scheme.palette);
        EditorState state;
        MainFrame frame(state);
        ASSERT_NO_FATAL_FAILURE(showActive(frame));
        for (const auto& c : controls) {
            const std::string where = std::string(scheme.name) + " scheme, " + c.name;
            frame.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(c.paletteTab);
            auto* control = frame.findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(control, nullptr) << where;
            QWidget* around = control->parentWidget();
            // The control and what lies beside it, 2 pixels out.
            const QRect spot = control->geometry().adjusted(-2, -2, 2, 2).intersected(around->rect());
            ASSERT_NO_FATAL_FAILURE(focusNowhere()) << where;
            const QImage without = around->grab(spot).toImage();
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(focusSoonOn(control->objectName())) << where;
            QImage with;
            const bool marked = QTest::qWaitFor([&] {
                with = around->grab(spot).toImage();
                return with != without;
            });
            ASSERT_TRUE(marked) << where << ": the focus changes no pixel";
            // Just above the control's middle lies the mark, on what was
            // there before.
            const QPoint above(spot.width() / 2, control->y() - spot.y() - 1);
            const QColor mark = with.pixelColor(above);
            const QColor before = without.pixelColor(above);
            EXPECT_GE(contrast(mark, before), 3.0)
                << where << ": the mark " << mark.name().toStdString() << " on " << before.name().toStdString();
            // All round the control.
            int changed = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    changed += with.pixel(x, y) != without.pixel(x, y);
            EXPECT_GE(changed, control->width() + control->height()) << where;
        }
    }
    QApplication::setPalette(light);
}

bool aFocusMarkShows(const QWidget& frame)
{
    for (const QWidget* mark : frame.findChildren<QWidget*>(QStringLiteral("FocusMark")))
        if (mark->isVisible())
            return true;
    return false;
}

// The mark says where the keyboard is, never which piece is current: it
// shows once a key moved the focus, and goes with a click, as a browser's
// focus-visible does.
TEST(FocusMark, ShowsOnlyOnceTheKeyboardMovedTheFocus)
{
    EditorState state;
    MainFrame frame(state);
    // A click first, as if the program had just started: no key used yet.
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_NO_FATAL_FAILURE(showActive(frame));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QTest::qWait(50);
    EXPECT_FALSE(aFocusMarkShows(frame)) << "at start, on " << focusName().toStdString();

    auto* strip = frame.findChild<QTabBar*>(QString::fromLatin1(kTabStrip));
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    ASSERT_TRUE(focusSoonOn(QString::fromLatin1(kTabStrip)));
    QTest::qWait(50);
    EXPECT_FALSE(aFocusMarkShows(frame)) << "after a click on a tab";

    QTest::keyClick(strip, Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([&] { return aFocusMarkShows(frame); })) << "after an arrow key";

    // A piece chosen with the mouse leaves the focus where it was, unmarked.
    auto* picture = frame.findChild<QWidget*>(QStringLiteral("Image3"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aFocusMarkShows(frame); })) << "after a click on a piece";

    QTest::keyClick(strip, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return aFocusMarkShows(frame); })) << "after Tab";
}

// The tab strip lies along the palette's top and left edges, where a mark
// outside it would be cut off: its mark goes round the current tab and
// follows it when the arrow keys turn the page.
TEST(FocusMark, GoesRoundTheCurrentTabOfTheFocusedTabStrip)
{
    const QPalette light = QApplication::palette();
    const std::vector<Scheme> schemes = lightAndDark(light);
    for (const auto& scheme : schemes) {
        QApplication::setPalette(scheme.palette);
        EditorState state;
        MainFrame frame(state);
        ASSERT_NO_FATAL_FAILURE(showActive(frame));
        auto* strip = frame.findChild<QTabBar*>(QString::fromLatin1(kTabStrip));
        ASSERT_NE(strip, nullptr);
        ASSERT_NO_FATAL_FAILURE(focusNowhere());
        const QImage without = strip->grab().toImage();
        strip->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focusSoonOn(QString::fromLatin1(kTabStrip)));
        for (const int tab : {0, 1}) {
            const std::string where = std::string(scheme.name) + " scheme, tab " + std::to_string(tab);
            if (tab == 1)
                QTest::keyClick(strip, Qt::Key_Right);
            ASSERT_TRUE(QTest::qWaitFor([&] { return strip->currentIndex() == tab; })) << where;
            // Each side of the tab carries the mark, standing out from what
            // the unfocused strip shows there.
            const QRect r = strip->tabRect(tab);
            QImage with;
            const auto sides = [&] {
                return std::vector<QPoint>{{r.center().x(), r.top()},
                                           {r.center().x(), r.bottom()},
                                           {r.left(), r.center().y()},
                                           {r.right(), r.center().y()}};
            };
            const bool marked = QTest::qWaitFor([&] {
                with = strip->grab().toImage();
                for (const QPoint p : sides())
                    if (contrast(with.pixelColor(p), without.pixelColor(p)) < 3.0
                        && contrast(with.pixelColor(p), strip->palette().color(QPalette::Window)) < 3.0)
                        return false;
                return true;
            });
            EXPECT_TRUE(marked) << where << ": a side of the current tab is not marked";
        }
    }
    QApplication::setPalette(light);
}

}  // namespace
}  // namespace torvanel::testing
