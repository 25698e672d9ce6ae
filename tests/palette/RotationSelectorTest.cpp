// The rotation selector driven by mouse and keyboard, step by step, with the
// preview's pixels and the editor state after every step.

#include "ExpectedPictures.h"
#include "PaletteHost.h"
#include "QtArtwork.h"
#include "WaitFor.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace torvanel {
namespace {

using enum PlacementMode;

enum class Do {
    Look,            // nothing: look at the state as it is
    Click,           // click the control named `target`
    Focus,           // put the keyboard focus on the control named `target`
    Key,             // press `key` where the keyboard focus is
    FocusTabStrip,   // put the keyboard focus on the page control's tab strip
    ClickTab,        // click the tab captioned `target` with the mouse
    FocusElsewhere,  // put it on a control outside the palette that takes Enter
};

struct Action {
    Do what;
    const char* target = "";
    Qt::Key key = Qt::Key_unknown;
};

Action look() { return {Do::Look}; }
Action click(const char* name) { return {Do::Click, name}; }
Action focus(const char* name) { return {Do::Focus, name}; }
Action key(Qt::Key k) { return {Do::Key, "", k}; }
Action clickTab(const char* caption) { return {Do::ClickTab, caption}; }

struct Expected {
    int kind;
    int view;
    const char* preview;  // the artwork shown in Image9
    const char* stamp;    // the artwork in CurrentStamp
    PlacementMode mode;
    std::string_view modeText;
    const char* focus = nullptr;  // object name of the focused control, when it matters
};

struct Step {
    Action action;
    Expected after;
};

using Setup = void (*)(EditorState&);

struct Sequence {
    const char* name;
    Setup setup;
    std::vector<Step> steps;
};

constexpr std::string_view kFill = kFillModeText;

void nothing(EditorState&) {}
void darkening(EditorState& s) { s.SelectFill(); }

const Sequence kSequences[] = {
    {"Okay right after start-up",
     nothing,
     {{look(), {0, 1, "ALTAR1", "GOBLIN", Stamp, ""}},
      {click("BitBtn1"), {0, 1, "ALTAR1", "ALTAR1", Stamp, ""}},
      {click("BitBtn1"), {0, 1, "ALTAR1", "ALTAR1", Stamp, ""}}}},
    {"Sarkophag, 3, Okay",
     nothing,
     {{click("Image11"), {8, 1, "SARG1", "GOBLIN", Stamp, "", "Button1"}},
      {click("Button3"), {8, 3, "SARG3", "GOBLIN", Stamp, ""}},
      {click("BitBtn1"), {8, 3, "SARG3", "SARG3", Stamp, ""}}}},
    {"a piece click resets the view",
     nothing,
     {{click("Image4"), {3, 1, "TISCH1", "GOBLIN", Stamp, ""}},
      {click("Button4"), {3, 4, "TISCH4", "GOBLIN", Stamp, ""}},
      {click("Image7"), {6, 1, "KAMIN1", "GOBLIN", Stamp, ""}},
      {click("BitBtn1"), {6, 1, "KAMIN1", "KAMIN1", Stamp, ""}}}},
    {"only Okay leaves fill mode",
     darkening,
     {{click("Image14"), {9, 1, "TRUHE1", "GOBLIN", Fill, kFill}},
      {click("Button2"), {9, 2, "TRUHE2", "GOBLIN", Fill, kFill}},
      {click("BitBtn1"), {9, 2, "TRUHE2", "TRUHE2", Stamp, ""}}}},
    {"keyboard: Tab through the views, Enter and Space press them, Enter on Okay",
     nothing,
     {{click("Image13"), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button1"}},
      {key(Qt::Key_Tab), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button2"}},
      {key(Qt::Key_Return), {10, 2, "THRON2", "GOBLIN", Stamp, "", "Button2"}},
      {key(Qt::Key_Tab), {10, 2, "THRON2", "GOBLIN", Stamp, "", "Button3"}},
      {key(Qt::Key_Space), {10, 3, "THRON3", "GOBLIN", Stamp, "", "Button3"}},
      {key(Qt::Key_Tab), {10, 3, "THRON3", "GOBLIN", Stamp, "", "Button4"}},
      {key(Qt::Key_Tab), {10, 3, "THRON3", "GOBLIN", Stamp, "", "BitBtn1"}},
      {key(Qt::Key_Enter), {10, 3, "THRON3", "THRON3", Stamp, "", "BitBtn1"}}}},
    {"keyboard alone: arrows between the furniture, Space chooses, Tab runs on to Okay",
     nothing,
     {{focus("Image1"), {0, 1, "ALTAR1", "GOBLIN", Stamp, "", "Image1"}},
      {key(Qt::Key_Up), {0, 1, "ALTAR1", "GOBLIN", Stamp, "", "Image1"}},
      {key(Qt::Key_Right), {0, 1, "ALTAR1", "GOBLIN", Stamp, "", "Image3"}},
      {key(Qt::Key_Down), {0, 1, "ALTAR1", "GOBLIN", Stamp, "", "Image4"}},
      {key(Qt::Key_Down), {0, 1, "ALTAR1", "GOBLIN", Stamp, "", "Image14"}},
      {key(Qt::Key_Left), {0, 1, "ALTAR1", "GOBLIN", Stamp, "", "Image13"}},
      {key(Qt::Key_Space), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button1"}},
      {key(Qt::Key_Tab), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button2"}},
      {key(Qt::Key_Tab), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button3"}},
      {key(Qt::Key_Tab), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button4"}},
      {key(Qt::Key_Tab), {10, 1, "THRON1", "GOBLIN", Stamp, "", "BitBtn1"}},
      {key(Qt::Key_Return), {10, 1, "THRON1", "THRON1", Stamp, "", "BitBtn1"}},
      {key(Qt::Key_Backtab), {10, 1, "THRON1", "THRON1", Stamp, "", "Button4"}}}},
    {"keyboard alone: Enter on a furniture picture chooses it as Space does",
     darkening,
     {{focus("Image11"), {0, 1, "ALTAR1", "GOBLIN", Fill, kFill, "Image11"}},
      {key(Qt::Key_Enter), {8, 1, "SARG1", "GOBLIN", Fill, kFill, "Button1"}}}},
    {"Enter on the tab strip presses Okay while \"Möbel\" is shown",
     darkening,
     {{{Do::FocusTabStrip}, {0, 1, "ALTAR1", "GOBLIN", Fill, kFill}},
      {key(Qt::Key_Right), {0, 1, "ALTAR1", "GOBLIN", Fill, kFill}},
      {key(Qt::Key_Return), {0, 1, "ALTAR1", "GOBLIN", Fill, kFill}},
      {key(Qt::Key_Left), {0, 1, "ALTAR1", "GOBLIN", Fill, kFill}},
      {key(Qt::Key_Return), {0, 1, "ALTAR1", "ALTAR1", Stamp, ""}}}},
    {"a click on a tab moves the focus from a view button to the strip, where Enter presses Okay",
     nothing,
     {{click("Image13"), {10, 1, "THRON1", "GOBLIN", Stamp, "", "Button1"}},
      {clickTab("Möbel"), {10, 1, "THRON1", "GOBLIN", Stamp, "", "qt_tabwidget_tabbar"}},
      {key(Qt::Key_Return), {10, 1, "THRON1", "THRON1", Stamp, "", "qt_tabwidget_tabbar"}},
      {click("Button2"), {10, 2, "THRON2", "THRON1", Stamp, "", "Button2"}},
      {clickTab("Sonstiges"), {10, 2, "THRON2", "THRON1", Stamp, "", "qt_tabwidget_tabbar"}},
      {clickTab("Möbel"), {10, 2, "THRON2", "THRON1", Stamp, "", "qt_tabwidget_tabbar"}},
      {key(Qt::Key_Enter), {10, 2, "THRON2", "THRON2", Stamp, "", "qt_tabwidget_tabbar"}}}},
    {"Enter in another control is that control's",
     darkening,
     {{{Do::FocusElsewhere}, {0, 1, "ALTAR1", "GOBLIN", Fill, kFill}},
      {key(Qt::Key_Return), {0, 1, "ALTAR1", "GOBLIN", Fill, kFill}}}},
    {"a kind out of range keeps preview and stamp",
     [](EditorState& s) { s.SelectFill(), s.FurnitureKind = 11; },
     {{click("Button2"), {11, 2, "ALTAR1", "GOBLIN", Fill, kFill}},
      {click("BitBtn1"), {11, 2, "ALTAR1", "GOBLIN", Stamp, ""}}}},
    {"a view out of range keeps the stamp",
     [](EditorState& s) { s.SelectFill(), s.FurnitureView = 5; },
     {{click("BitBtn1"), {0, 5, "ALTAR1", "GOBLIN", Stamp, ""}}}},
};

// The palette beside a control of the frame that takes Enter itself, as a
// map window does.
struct SelectorWindow : testing::PaletteHost {
    QLineEdit* elsewhere = new QLineEdit(&window);

    SelectorWindow()
    {
        elsewhere->setGeometry(252, 10, 50, 20);
        window.show();
        window.activateWindow();
    }

    void run(const Action& action)
    {
        switch (action.what) {
        case Do::Look: break;
        case Do::Click: QTest::mouseClick(find(action.target), Qt::LeftButton); break;
        case Do::Focus: find(action.target)->setFocus(Qt::TabFocusReason); break;
        case Do::Key:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, action.key);
            break;
        case Do::FocusTabStrip: palette->tabBar()->setFocus(); break;
        case Do::ClickTab: {
            QTabBar* strip = palette->tabBar();
            for (int tab = 0; tab < strip->count(); ++tab)
                if (strip->tabText(tab) == QString::fromUtf8(action.target))
                    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());
            break;
        }
        case Do::FocusElsewhere: elsewhere->setFocus(); break;
        }
    }

    QImage preview() const
    {
        const QWidget* preview = find("Image9");
        return preview->parentWidget()->grab(preview->geometry()).toImage();
    }
};

TEST(RotationSelector, Sequences)
{
    for (const Sequence& sequence : kSequences) {
        SelectorWindow w;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window)) << sequence.name;
        sequence.setup(w.state);
        int number = 0;
        for (const Step& step : sequence.steps) {
            w.run(step.action);
            const Expected& e = step.after;
            const std::string where = std::string(sequence.name) + ", step " + std::to_string(++number);
            EXPECT_EQ(w.state.FurnitureKind, e.kind) << where;
            EXPECT_EQ(w.state.FurnitureView, e.view) << where;
            const auto difference = testing::firstDifference(w.preview(), testing::expectedPreview(e.preview));
            EXPECT_FALSE(difference) << where << ": the preview should show " << e.preview << ", differs at "
                                     << difference->x() << ", " << difference->y();
            EXPECT_TRUE(testing::holdsArtwork(w.state.CurrentStamp, e.stamp))
                << where << ": the stamp should be " << e.stamp;
            EXPECT_EQ(w.state.PlacementMode, e.mode) << where;
            EXPECT_EQ(w.state.ModeText(), e.modeText) << where;
            if (e.focus) {
                EXPECT_TRUE(testing::focusSoonOn(QString::fromLatin1(e.focus))) << where;
            }
        }
    }
}

// A screen reader hears what the preview shows, by the piece's German name
// and the view, and the view buttons as a choice of one, the chosen checked.
TEST(RotationSelector, ScreenReadersHearThePreviewAndTheChosenView)
{
    SelectorWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    const struct {
        const char* click;  // nothing at start
        const char* preview;
        int checked;
    } kSteps[] = {
        {nullptr, "Altar, Sicht 1", 1},       {"Image11", "Sarkophag, Sicht 1", 1},
        {"Button3", "Sarkophag, Sicht 3", 3}, {"Button2", "Sarkophag, Sicht 2", 2},
        {"Image13", "Thron, Sicht 1", 1},     {"Button4", "Thron, Sicht 4", 4},
        {"BitBtn1", "Thron, Sicht 4", 4},
    };
    for (const auto& step : kSteps) {
        const std::string where = step.click ? std::string("after ") + step.click : "at start";
        if (step.click)
            w.run(click(step.click));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.find("Image9"))->text(QAccessible::Name),
                  QString::fromUtf8(step.preview))
            << where;
        for (int view = 1; view <= 4; ++view) {
            const std::string name = "Button" + std::to_string(view);
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.find(name.c_str()));
            EXPECT_EQ(button->role(), QAccessible::RadioButton) << where;
            EXPECT_TRUE(button->state().checkable) << where;
            EXPECT_EQ(button->state().checked, view == step.checked) << where << ", view " << view;
        }
    }
}

TEST(RotationSelector, ControlsOfDrehen)
{
    testing::PaletteHost host;
    const struct {
        const char* name;
        QRect box;
        const char* caption;
        const char* hint;
    } controls[] = {
        {"Button1", {168, 32, 25, 25}, "1", "Sicht 1"}, {"Button2", {192, 32, 25, 25}, "2", "Sicht 2"},
        {"Button3", {168, 56, 25, 25}, "3", "Sicht 3"}, {"Button4", {192, 56, 25, 25}, "4", "Sicht 4"},
        {"BitBtn1", {160, 96, 65, 25}, "Okay", ""},
    };
    for (const auto& c : controls) {
        auto* button = host.find<QPushButton>(c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(qobject_cast<QGroupBox*>(button->parentWidget())->title(), QStringLiteral("Drehen")) << c.name;
        EXPECT_EQ(button->geometry(), c.box) << c.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint)) << c.name;
        // A screen reader says more than the bare digit of a view.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(spoken, nullptr) << c.name;
        EXPECT_EQ(spoken->text(QAccessible::Name), QString::fromUtf8(*c.hint ? c.hint : c.caption)) << c.name;
        EXPECT_EQ(spoken->text(QAccessible::Description), QString::fromUtf8(c.hint)) << c.name;
    }
    auto* okay = host.find<QPushButton>("BitBtn1");
    EXPECT_TRUE(okay->isDefault());
    EXPECT_EQ(okay->icon().pixmap(16).toImage(), glyphIcon("ok").pixmap(16).toImage()) << "not the check mark";
    auto* preview = host.find<QLabel>("Image9");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->geometry(), QRect(40, 32, 94, 94));
}

}  // namespace
}  // namespace torvanel
