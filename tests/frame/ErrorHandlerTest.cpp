#include "EditorError.h"
#include "ErrorReporter.h"
#include "MenuTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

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

struct Shown {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
};

// Triggers the action and reads the message box it shows, then answers it.
Shown triggerAndReadBox(QAction* action)
{
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->windowTitle(), box->text(), box->icon(), box->buttons()};
        box->close();
    });
    action->trigger();
    return shown;
}

TEST(ErrorHandler, FailingCommandIsShownAndTheProgramGoesOn)
{
    FailingWindow window;
    const auto menus = buildMenus<FailingWindow>(kMenus, &window);

    const Shown editorError = triggerAndReadBox(menuAction(menus, QStringLiteral("Fehler1")));
    EXPECT_EQ(editorError.title, QStringLiteral("Torvanel-Edit"));
    EXPECT_EQ(editorError.text, QStringLiteral("Bitmap ist ungültig.")) << "full stop after a letter";
    EXPECT_EQ(editorError.icon, QMessageBox::Critical);
    EXPECT_EQ(editorError.buttons.size(), 1);

    const Shown otherError = triggerAndReadBox(menuAction(menus, QStringLiteral("Fehler2")));
    EXPECT_EQ(otherError.text, QStringLiteral("Kein Speicher (8)")) << "no full stop after a parenthesis";

    menuAction(menus, QStringLiteral("Gut1"))->trigger();
    EXPECT_EQ(window.ran, 1) << "the next command runs as usual";
}

}  // namespace
}  // namespace torvanel
