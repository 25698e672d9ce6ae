// Every key shown beside a menu item must work: Qt leaves a key that two
// enabled actions of one window share to neither of them, and only logs
// "Ambiguous shortcut overload".

#include "FrameFixture.h"

#include <QShortcutEvent>

#include <algorithm>
#include <set>

namespace torvanel::testing {
namespace {

// Catches the shortcut events that a key press sends, so that no command
// runs, and records who got them and whether Qt found the key ambiguous.
class ShortcutSpy : public QObject {
public:
    ShortcutSpy() { qApp->installEventFilter(this); }
    ~ShortcutSpy() override { qApp->removeEventFilter(this); }

    std::vector<QObject*> receivers;
    bool ambiguous = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        receivers.push_back(watched);
        ambiguous = ambiguous || static_cast<QShortcutEvent*>(event)->isAmbiguous();
        return true;
    }
};

// The actions the menu bar shows now, submenus included.
std::vector<QAction*> shownActions(QMenuBar* bar)
{
    std::vector<QAction*> shown;
    std::vector<QMenu*> menus;
    for (QAction* top : bar->actions())
        if (top->menu())
            menus.push_back(top->menu());
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        for (QAction* a : menu->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            else if (!a->isSeparator())
                shown.push_back(a);
        }
    }
    return shown;
}

// Every key sequence that any action of the program answers to, shown or not.
std::set<QString> allKeySequences()
{
    std::set<QString> keys;
    for (QWidget* w : QApplication::allWidgets())
        for (QAction* a : w->findChildren<QAction*>())
            for (const QKeySequence& key : a->shortcuts())
                keys.insert(key.toString(QKeySequence::PortableText));
    return keys;
}

std::string name(const QObject* receiver)
{
    if (const auto* action = qobject_cast<const QAction*>(receiver))
        return "the action " + plainMenuText(action->text()).toStdString() + " of a "
            + action->parent()->metaObject()->className();
    return receiver->metaObject()->className();
}

using Shortcuts = FrameFixture;

TEST_F(Shortcuts, EveryKeyReachesOneActionWithNoneOneAndTwoMapWindows)
{
    for (std::size_t maps : {0u, 1u, 2u}) {
        while (frame->mapWindows().size() < maps)
            newMap();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        const std::string situation = std::to_string(maps) + " map windows";

        for (const QString& text : allKeySequences()) {
            const QKeySequence key(text, QKeySequence::PortableText);
            ShortcutSpy spy;
            QTest::keySequence(frame.get(), key);
            EXPECT_LE(spy.receivers.size(), 1u) << text.toStdString() << ", " << situation;
            EXPECT_FALSE(spy.ambiguous) << text.toStdString() << " is on two enabled actions, " << situation;
        }
        for (QAction* shown : shownActions(frame->menuBar())) {
            if (!shown->isEnabled() || shown->shortcut().isEmpty())
                continue;
            ShortcutSpy spy;
            QTest::keySequence(frame.get(), shown->shortcut());
            const std::string what = plainMenuText(shown->text()).toStdString() + ", " + situation;
            ASSERT_EQ(spy.receivers.size(), 1u) << what;
            EXPECT_EQ(spy.receivers.front(), shown)
                << what << ": the key shown beside it reaches " << name(spy.receivers.front());
        }
    }
}

// Whatever the platform theme's scheme (the offscreen platform's is
// Windows-like, with no key for "Beenden" and "Speichern als..."), each item
// answers to the key users know from every desktop.
TEST_F(Shortcuts, EveryItemAnswersToTheUsualDesktopKey)
{
    struct Case {
        const char* item;
        QKeySequence key;
    };
    const Case cases[] = {
        {"Neu", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Öffnen...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Speichern als...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Schließen", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"Beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Rückgängig", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"In Zwischenablage kopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
    };
    newMap();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const std::vector<QAction*> shown = shownActions(frame->menuBar());
    for (const Case& c : cases) {
        const auto found = std::find_if(shown.begin(), shown.end(), [&](QAction* a) {
            return plainMenuText(a->text()) == QString::fromUtf8(c.item);
        });
        ASSERT_NE(found, shown.end()) << c.item;
        EXPECT_TRUE((*found)->shortcuts().contains(c.key)) << c.item;
        // Qt sends a disabled action no key ("Rückgängig" before any edit).
        if (!(*found)->isEnabled())
            continue;
        ShortcutSpy spy;
        QTest::keySequence(frame.get(), c.key);
        ASSERT_EQ(spy.receivers.size(), 1u) << c.item;
        EXPECT_EQ(spy.receivers.front(), *found) << c.item << " reaches " << name(spy.receivers.front());
    }
}

TEST_F(Shortcuts, CtrlWClosesTheActiveMapWindow)
{
    MapWindow* first = newMap();
    newMap();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(frame->mapWindows().size(), 1u);
    EXPECT_EQ(frame->mapWindows().front(), first);
    QTest::keyClick(frame.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(frame->mapWindows().empty());
    EXPECT_TRUE(frame->isVisible());
}

}  // namespace
}  // namespace torvanel::testing
