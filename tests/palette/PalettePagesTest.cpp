#include "PaletteHost.h"
#include "QStringPrinting.h"
#include "ValuePrinting.h"

#include <QGroupBox>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace torvanel {
namespace {

struct Group {
    const char* caption;
    int height;  // the last group of a page: what is left of the page's 438
};

struct Tab {
    const char* caption;
    std::vector<Group> groups;  // from the top
};

// The tabs in order, each with its groups stacked from the top of its page.
const Tab kTabs[] = {
    {"Möbel", {{"Auswahl", 273}, {"Drehen", 165}}},
    {"Sonstiges",
     {{"Türen und Geheimtüren", 97}, {"Fallen und Blockierungen", 104}, {"Treppenstufen", 88}, {"Bemerkungen", 149}}},
    {"Expansion 1", {{"Eingänge/Ausgänge", 105}, {"Zarnobrek", 112}, {"Velthauer", 144}, {"Sildravik", 77}}},
    {"Expansion 2", {{"Tamberlux", 438}}},
};

TEST(PalettePages, FourTabsFilledByTheirWhiteGroupsFromTheTop)
{
    testing::PaletteHost host;
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    QTabWidget* palette = host.palette;
    EXPECT_EQ(palette->objectName(), QStringLiteral("PageControl1"));
    EXPECT_EQ(palette->width(), 249);
    ASSERT_EQ(palette->count(), static_cast<int>(std::size(kTabs)));
    EXPECT_EQ(palette->currentIndex(), 0) << "\"Möbel\" is shown at start";

    for (int tab = 0; tab < palette->count(); ++tab) {
        palette->setCurrentIndex(tab);
        QWidget* page = palette->widget(tab);
        const Tab& expectedTab = kTabs[tab];
        EXPECT_EQ(palette->tabText(tab), QString::fromUtf8(expectedTab.caption));
        EXPECT_EQ(page->size(), QSize(241, 438)) << "inside the page control of 249 x 466";
        const auto groups = page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
        int y = 0;
        int index = 0;
        for (const Group& expected : expectedTab.groups) {
            ASSERT_LT(index, groups.size()) << expected.caption;
            QGroupBox* group = groups[index++];
            EXPECT_EQ(group->title(), QString::fromUtf8(expected.caption));
            EXPECT_EQ(group->geometry(), QRect(0, y, page->width(), expected.height)) << expected.caption;
            EXPECT_EQ(group->font().toString().toStdString(), palette->font().toString().toStdString())
                << expected.caption;
            const QImage look = group->grab().toImage();
            EXPECT_EQ(look.pixel(group->width() - 6, group->height() - 6), qRgb(255, 255, 255)) << expected.caption;
            y += expected.height;
        }
        EXPECT_EQ(index, groups.size()) << "no group beyond the table";
        EXPECT_EQ(y, page->height()) << "the last group fills the page";
    }
}

int lightness(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

// How wide the caption inked in the tab: from its first to its last column
// of pixels that stand out from the tab's face, at the caption's height.
int inkedWidth(const QImage& strip, QRect tab, int textHeight)
{
    const int face = lightness(strip.pixel(tab.left() + 2, tab.center().y()));
    int first = tab.right();
    int last = tab.left();
    for (int y = tab.center().y() - textHeight / 3; y <= tab.center().y() + textHeight / 3; ++y)
        for (int x = tab.left() + 2; x <= tab.right() - 2; ++x)
            if (std::abs(lightness(strip.pixel(x, y)) - face) >= 100) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

// Also run under a platform theme whose style is a proxy of its own around
// the one the user chose (see the tests' CMakeLists.txt): such a style lays
// out a tab's caption with its own room beside it.
TEST(PalettePages, TabCaptionsAreDrawnWhole)
{
    testing::PaletteHost host;
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    QTabBar* strip = host.palette->tabBar();
    const QImage shown = strip->grab().toImage();
    for (int tab = 0; tab < strip->count(); ++tab) {
        const int advance = strip->fontMetrics().horizontalAdvance(strip->tabText(tab));
        EXPECT_GE(inkedWidth(shown, strip->tabRect(tab), strip->fontMetrics().height()), advance - 4)
            << strip->tabText(tab).toStdString();
    }
}

}  // namespace
}  // namespace torvanel
