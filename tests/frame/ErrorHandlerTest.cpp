/*
 * Checks that an exception thrown by a menu command is reported in a critical message box and
 * leaves the program running. Menus built from constant tables are bound to a window whose
 * commands throw or count. A failing action is triggered while an answerer stands ready to copy
 * the box into a Shown and close it, and the test compares that copy.
 */
#include "EditorError.h"
#include "ErrorReporter.h"
#include "MenuTable.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <array>

namespace torvanel {
namespace {

// A window whose commands fail in the ways a real command can.
class FailingWindow : public QWidget {
public:
    void failWithEditorError() { throw EditorError::invalidBitmap(); }
    void failWithOtherError() { throw std::runtime_error("Kein Speicher (8)"); }
    void succeed() { ++ran; }
    int ran = 0;
};

using Item = MenuItemRow<FailingWindow>;
constexpr std::array kItems{
    Item{"Fehler1", "Fehler", QKeySequence::UnknownKey, &FailingWindow::failWithEditorError},
    Item{"Fehler2", "Anderer Fehler", QKeySequence::UnknownKey, &FailingWindow::failWithOtherError},
    Item{"Gut1", "Gut", QKeySequence::UnknownKey, &FailingWindow::succeed},
};
constexpr std::array kMenus{MenuRow<FailingWindow>{"Menu1", "Menü", 0, kItems}};

// The defaults double as "no box was read": they match neither the critical icon nor the single
// button the test expects.
struct Shown {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
};

// Triggers the action and reads the message box it shows, then answers it.
Shown triggerAndReadBox(QAction* action)
{
    Shown shown;
    // Must exist before the trigger, because the box has to be read and closed while it is open. A
    // failed ASSERT leaves only the lambda, so `shown` then keeps its defaults.
    testing::ModalAnswerer answerer({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "a message box";
        shown = {box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
        box->close();
    }});
    action->trigger();
    EXPECT_TRUE(answerer.allStepsTaken()) << "no message box came up";
    return shown;
}

TEST(ErrorHandler, FailingCommandIsShownAndTheProgramGoesOn)
{
    // Declared before the menus, which hold a pointer to it, and so destroyed after them.
    FailingWindow window;
    const auto menus = buildMenus<FailingWindow>(kMenus, &window);

    const Shown editorError = triggerAndReadBox(menuAction(menus, QStringLiteral("Fehler1")));
    EXPECT_EQ(editorError.title, QStringLiteral("Torvanel-Edit"));
    EXPECT_EQ(editorError.text, QStringLiteral("Bitmap ist ungültig.")) << "full stop after a letter";
    EXPECT_EQ(editorError.icon, QMessageBox::Critical);
    EXPECT_EQ(editorError.buttons, 1);

    const Shown otherError = triggerAndReadBox(menuAction(menus, QStringLiteral("Fehler2")));
    EXPECT_EQ(otherError.text, QStringLiteral("Kein Speicher (8)")) << "no full stop after a parenthesis";

    menuAction(menus, QStringLiteral("Gut1"))->trigger();
    EXPECT_EQ(window.ran, 1) << "the next command runs as usual";
}

}  // namespace
}  // namespace torvanel
