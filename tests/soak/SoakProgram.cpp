#include "SoakProgram.h"

#include "SoakUser.h"

#include "LeftCopiesQuestion.h"
#include "MapRecovery.h"

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace torvanel::soak {

namespace {

template <typename Widget> Widget* onlyChild(const QObject& parent, std::string_view objectName)
{
    const auto found
        = parent.findChildren<Widget*>(QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size())));
    EXPECT_EQ(found.size(), 1) << objectName;
    return found.isEmpty() ? nullptr : found.front();
}

}  // namespace

QTabWidget& Program::palette() const
{
    return *frame_->centralWidget()->findChild<QTabWidget*>(QStringLiteral("PageControl1"), Qt::FindDirectChildrenOnly);
}

Program::Program(User& user)
    : state_(std::make_unique<EditorState>()),
      recovery_(std::make_unique<RecoveryStore>(RecoveryStore::defaultFolder()))
{
    frame_ = std::make_unique<MainFrame>(*state_, user.mapFileDialogs());
    keepMapsForRecovery(*frame_, *recovery_);
    auto* about = new AboutWindow(frame_.get(), *state_);
    overlay_ = new OverlayWindow(frame_.get(), *state_, user.overlayDialog());
    frame_->setAuxiliaryWindows(about, overlay_);
    frame_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
    // A page's pictures are made when it is first shown: every page is
    // brought up once, as a user looking through the palette does, and the
    // first is left in front as at start.
    QTabWidget& pages = palette();
    for (int page = pages.count() - 1; page >= 0; --page)
        pages.setCurrentIndex(page);
    offerLeftCopies(*frame_, *recovery_);
}

Program::~Program()
{
    frame_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QAction* Program::menuBarItem(const QString& objectName) const
{
    for (const QAction* menu : frame_->menuBar()->actions())
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->objectName() == objectName)
                    return item;
    return nullptr;
}

QWidget* Program::paletteControl(std::string_view objectName) const
{
    return onlyChild<QWidget>(palette(), objectName);
}

QToolButton* Program::toolButton(std::string_view objectName) const
{
    // The overlay window's tool bar has the same name; the frame's is a
    // control of the frame's client area.
    const auto* toolBar
        = frame_->centralWidget()->findChild<QWidget*>(QStringLiteral("ToolBar1"), Qt::FindDirectChildrenOnly);
    return onlyChild<QToolButton>(*toolBar, objectName);
}

QToolButton* Program::overlayButton(const char* objectName) const
{
    return onlyChild<QToolButton>(*overlay_, objectName);
}

void Program::showPageOf(const QWidget* control)
{
    QTabWidget& pages = palette();
    for (int page = 0; page < pages.count(); ++page) {
        if (!pages.widget(page)->isAncestorOf(control))
            continue;
        QTabBar* tabs = pages.tabBar();
        const QRect tab = tabs->tabRect(page);
        // A tab scrolled out of the strip is chosen as the keyboard would.
        if (tabs->rect().contains(tab))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tab.center());
        else
            pages.setCurrentIndex(page);
        EXPECT_EQ(pages.currentIndex(), page);
    }
}

}  // namespace torvanel::soak
