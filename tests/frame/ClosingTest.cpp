/*
 * Checks in which order map windows close, and what remains, when all of them, the frame or a
 * single one is closed. A CloseLog attached to the windows records their closing signals, so it
 * must be watching before the close is triggered.
 */
#include "FrameFixture.h"

#include <QMdiArea>

namespace torvanel::testing {
namespace {

using Closing = FrameFixture;

// Closes in the order the frame has them and names each window as it goes.
class CloseLog {
public:
    void watch(MapWindow* window, const QString& name)
    {
        // The lambda keeps a bare pointer to this log, so the log must still exist whenever a
        // watched window closes.
        QObject::connect(window, &MapWindow::closing, [this, name] { order << name; });
    }
    QStringList order;
};

TEST_F(Closing, AllWindowsCloseLeastRecentlyActiveFirst)
{
    CloseLog log;
    MapWindow* a = newMap();
    MapWindow* b = newMap();
    MapWindow* c = newMap();
    log.watch(a, QStringLiteral("a"));
    log.watch(b, QStringLiteral("b"));
    log.watch(c, QStringLiteral("c"));
    frame->mdiArea()->setActiveSubWindow(a);  // most recent first: a, c, b
    ASSERT_EQ(frame->mapWindows(), (std::vector<MapWindow*>{a, c, b}));

    frame->closeAllWindows();
    // This is the list a, c, b walked from its end.
    EXPECT_EQ(log.order, utf8List({"b", "c", "a"}));
    EXPECT_TRUE(frame->mapWindows().empty());
    EXPECT_TRUE(shownSoon(frame.get())) << "the frame stays open";
    EXPECT_EQ(menuTitles(), utf8List({"Karte", "Overlay", "Fenster", "Info"}));
}

TEST_F(Closing, ClosingTheFrameClosesItsMapWindowsFirst)
{
    CloseLog log;
    MapWindow* a = newMap();
    MapWindow* b = newMap();
    log.watch(a, QStringLiteral("a"));
    log.watch(b, QStringLiteral("b"));
    EXPECT_TRUE(frame->close());
    // The later window b is the more recently active one, so a goes first here too.
    EXPECT_EQ(log.order, utf8List({"a", "b"}));
    EXPECT_TRUE(hiddenSoon(frame.get()));
}

TEST_F(Closing, SchliessenAndTheCloseBoxCloseOneWindow)
{
    MapWindow* a = newMap();
    MapWindow* b = newMap();
    b->action(QStringLiteral("Schlieen1"))->trigger();
    EXPECT_EQ(frame->mapWindows(), std::vector<MapWindow*>{a});
    a->close();
    EXPECT_TRUE(frame->mapWindows().empty());
    // Deferred deletions wait for an event loop that the test does not run, so they are delivered
    // by hand before looking for leftover subwindows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty()) << "a closed map window is destroyed, not hidden";
}

}  // namespace
}  // namespace torvanel::testing
