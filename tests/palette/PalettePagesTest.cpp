#include "PaletteGroups.h"
#include "PaletteHost.h"

#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

namespace torvanel {
namespace {

TEST(PalettePages, FourTabsFilledByTheirWhiteGroupsFromTheTop)
{
    testing::PaletteHost host;
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    QTabWidget* palette = host.palette;
    EXPECT_EQ(palette->objectName(), QStringLiteral("PageControl1"));
    EXPECT_EQ(palette->width(), 249);
    ASSERT_EQ(palette->count(), static_cast<int>(kPaletteTabs.size()));
    EXPECT_EQ(palette->currentIndex(), 0) << "\"Möbel\" is shown at start";

    for (int tab = 0; tab < palette->count(); ++tab) {
        palette->setCurrentIndex(tab);
        QWidget* page = palette->widget(tab);
        EXPECT_EQ(palette->tabText(tab), QString::fromUtf8(kPaletteTabs[tab]));
        EXPECT_EQ(page->size(), QSize(241, 438)) << "inside the page control of 249 x 466";
        const auto groups = page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
        int y = 0;
        int index = 0;
        for (const PaletteGroup& expected : kPaletteGroups) {
            if (expected.tab != kPaletteTabs[tab])
                continue;
            ASSERT_LT(index, groups.size()) << expected.caption;
            QGroupBox* group = groups[index++];
            const int height = expected.height == kFillsRestOfPage ? page->height() - y : expected.height;
            EXPECT_EQ(group->title(), QString::fromUtf8(expected.caption));
            EXPECT_EQ(group->geometry(), QRect(0, y, page->width(), height)) << expected.caption;
            EXPECT_EQ(group->font().toString().toStdString(), palette->font().toString().toStdString())
                << expected.caption;
            const QImage look = group->grab().toImage();
            EXPECT_EQ(look.pixel(group->width() - 6, group->height() - 6), qRgb(255, 255, 255)) << expected.caption;
            y += height;
        }
        EXPECT_EQ(index, groups.size()) << "no group beyond the table";
        EXPECT_EQ(y, page->height()) << "the last group fills the page";
    }
}

}  // namespace
}  // namespace torvanel
