// The program's style is the desktop's: the same name to make a part's own
// style from, and the same icons, the overflow buttons' too, which it only
// makes later.

#include "ProgramStyle.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace torvanel::testing {
namespace {

TEST(ProgramStyle, IsTheDesktopsStyleWithTheSameIcons)
{
    const QString desktop = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(desktop));
    ASSERT_NE(plain, nullptr);
    useProgramStyle();
    useProgramStyle();  // once in place, it stays the one style
    auto* program = qobject_cast<ProgramStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(qobject_cast<ProgramStyle*>(program->baseStyle()), nullptr);
    EXPECT_EQ(desktopStyleName(), desktop);

    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton, QStyle::SP_MessageBoxQuestion}) {
        const QIcon shown = program->standardIcon(icon, nullptr, nullptr);
        const QIcon wanted = plain->standardIcon(icon, nullptr, nullptr);
        for (const int side : {16, 32}) {
            EXPECT_EQ(shown.pixmap(side).toImage(), wanted.pixmap(side).toImage()) << icon << " at " << side;
            EXPECT_EQ(shown.actualSize(QSize(side, side)), wanted.actualSize(QSize(side, side))) << icon;
        }
    }

    // A menu bar too narrow for its titles shows its overflow button with
    // the desktop's icon.
    QMenuBar bar;
    for (const char16_t* title : {u"Karte", u"Bearbeiten", u"Overlay", u"Fenster", u"Info"})
        bar.addMenu(QString::fromUtf16(title));
    bar.resize(60, 30);
    bar.show();
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(overflow->icon().pixmap(16).toImage(),
              plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());

    QApplication::setStyle(desktop);
}

}  // namespace
}  // namespace torvanel::testing
