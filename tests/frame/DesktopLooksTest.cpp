// The windows as desktops other than ours set them up: another default face
// or size (as fontconfig or a platform theme chooses it, class by class) and
// a dark colour scheme. The windows keep their sizes and places, no caption is
// cut, and every text stands out from the background it is drawn on.

#include "AboutWindow.h"
#include "FrameFixture.h"
#include "OverlayWindow.h"
#include "ProgramFont.h"
#include "QStringPrinting.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace torvanel::testing {
namespace {

struct DesktopFont {
    const char* name;
    const char* family;
    int pointSize;
    bool perClass;  // as a platform theme sets it: for labels, buttons, tabs and group boxes too
};

void PrintTo(const DesktopFont& desktop, std::ostream* out) { *out << desktop.name; }

const DesktopFont kDesktopFonts[] = {
    {"DejaVuSans9", "DejaVu Sans", 9, false},
    {"NimbusSans10", "Nimbus Sans", 10, false},
    {"Default14PerClass", "Sans Serif", 14, true},
};

// Every piece of the desktop's look that the windows may take up, set before
// they are made and put back afterwards.
class DesktopLook {
public:
    DesktopLook() : font_(QApplication::font()), palette_(QApplication::palette()) {}
    ~DesktopLook()
    {
        for (const char* widgetClass : kClasses)
            QApplication::setFont(font_, widgetClass);
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }
    void useFont(const DesktopFont& desktop)
    {
        QFont font(QString::fromUtf8(desktop.family));
        font.setPointSize(desktop.pointSize);
        QApplication::setFont(font);
        if (desktop.perClass)
            for (const char* widgetClass : kClasses)
                QApplication::setFont(font, widgetClass);
    }

private:
    static constexpr const char* kClasses[]
        = {"QLabel", "QPushButton", "QTabBar", "QGroupBox", "QMenuBar", "QToolButton", "QStatusBar"};
    QFont font_;
    QPalette palette_;
};

QRect inFrameClient(const MainFrame& frame, const QWidget& part)
{
    const int menuHeight = frame.menuBar()->height();
    return {part.mapTo(&frame, QPoint(0, 0)) - QPoint(0, menuHeight), part.size()};
}

class DesktopFonts : public ::testing::TestWithParam<DesktopFont> {
protected:
    DesktopLook look;
    EditorState state;
};

TEST(ProgramFaces, AreInstalled)
{
    // The set-up and the package bring them; a substitute would move texts.
    const QFontInfo text(programFont());
    EXPECT_EQ(text.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(text.pixelSize(), 11);
    const QFontInfo title(titleFont());
    // The family as fontconfig names it, with its foundry: "URW Bookman [urw]".
    EXPECT_TRUE(title.family().startsWith(QStringLiteral("Lithograph"))
                || title.family().startsWith(QStringLiteral("URW Bookman")))
        << title.family().toStdString();
    EXPECT_TRUE(title.bold());
}

TEST_P(DesktopFonts, KeepTheFrameAndPaletteInTheirPlaces)
{
    look.useFont(GetParam());
    state.start();
    MainFrame frame(state);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    const std::pair<const char*, QRect> parts[] = {
        {"ToolBar1", {0, 0, 789, 41}},
        {"PageControl1", {0, 41, 249, 466}},
        {"ClientArea", {249, 41, 540, 466}},
        {"StatusBar1", {0, 507, 789, 19}},
    };
    for (const auto& [name, geometry] : parts) {
        auto* part = frame.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(inFrameClient(frame, *part), geometry) << name;
    }

    auto* pages = frame.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    QTabBar* strip = pages->tabBar();
    for (int tab = 0; tab < pages->count(); ++tab) {
        pages->setCurrentIndex(tab);
        EXPECT_EQ(pages->widget(tab)->size(), QSize(241, 438)) << pages->tabText(tab).toStdString();
        // Whole: the caption's tab is as wide as its text and lies inside the strip.
        const QRect tabArea = strip->tabRect(tab);
        EXPECT_GE(tabArea.width(), strip->fontMetrics().horizontalAdvance(pages->tabText(tab)))
            << pages->tabText(tab).toStdString();
        EXPECT_LE(tabArea.right(), strip->width() - 1) << pages->tabText(tab).toStdString();
        EXPECT_GE(tabArea.left(), 0) << pages->tabText(tab).toStdString();
    }
    for (QGroupBox* group : frame.findChildren<QGroupBox*>())
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width())
            << group->title().toStdString();
}

TEST_P(DesktopFonts, KeepTheAboutAndOverlayWindowsInTheirPlaces)
{
    look.useFont(GetParam());
    AboutWindow about(nullptr, state);
    // The texts are fitted to their labels as the window is shown.
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.size(), QSize(225, 207));
    const std::pair<const char*, QRect> labels[] = {
        {"Label3", {16, 80, 193, 26}},
        {"Label1", {16, 112, 201, 13}},
        {"Label2", {8, 136, 209, 13}},
    };
    for (const auto& [name, place] : labels) {
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->geometry(), place) << name;
        // Never cut: what the text inks lies within the label, below its top.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect ink = metrics.tightBoundingRect(label->text());
        EXPECT_LE(std::max(ink.width(), metrics.horizontalAdvance(label->text())), place.width()) << name;
        EXPECT_LT(metrics.ascent() + ink.bottom(), place.height()) << name;
    }
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label3"))->font().pixelSize(), 21)
        << "the title keeps its size in its own face";

    OverlayWindow overlay(nullptr, state);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    EXPECT_EQ(overlay.size(), QSize(246, 195));
    auto* bar = overlay.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 29);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopFonts, ::testing::ValuesIn(kDesktopFonts),
                         [](const auto& desktop) { return std::string(desktop.param.name); });

// A dark scheme of the kind desktops offer: light text on dark faces.
QPalette darkPalette()
{
    QPalette dark;
    const QColor face(53, 53, 53);
    const QColor light(230, 230, 230);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, face);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    for (auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText, QPalette::BrightText})
        dark.setColor(role, light);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

int lightness(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

// The pixels of the area that stand out clearly from its background, the
// colour at the given point of that area's rim.
int clearInk(const QImage& shown, const QRect& area, QPoint backgroundAt)
{
    const int background = lightness(shown.pixel(backgroundAt));
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::abs(lightness(shown.pixel(x, y)) - background) >= 100)
                ++ink;
    return ink;
}

// A text this many pixels or more stands out; the shortest, "1", has more.
constexpr int kReadable = 8;

QImage grabbed(QWidget& w)
{
    // Device pixels and logical ones agree on the test screen.
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class DarkScheme : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setPalette(darkPalette()); }
    DesktopLook look;
    EditorState state;
};

TEST_F(DarkScheme, EveryCaptionStandsOutInThePalette)
{
    state.start();
    MainFrame frame(state);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto* pages = frame.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    ASSERT_NE(pages, nullptr);
    int groups = 0;
    for (int tab = 0; tab < pages->count(); ++tab) {
        pages->setCurrentIndex(tab);
        for (QGroupBox* group : pages->widget(tab)->findChildren<QGroupBox*>()) {
            ++groups;
            const QImage shown = grabbed(*group);
            EXPECT_EQ(shown.pixel(group->width() - 6, group->height() - 6), qRgb(255, 255, 255))
                << group->title().toStdString();
            // The caption sits a little in from the left, where the group's
            // frame line leaves room for it.
            const QRect caption(8, 0, group->fontMetrics().horizontalAdvance(group->title()),
                                group->fontMetrics().height());
            EXPECT_GE(clearInk(shown, caption, QPoint(group->width() - 6, group->height() - 6)), kReadable)
                << group->title().toStdString();
        }
        const QImage strip = grabbed(*pages->tabBar());
        const QRect tabArea = pages->tabBar()->tabRect(tab).adjusted(3, 3, -3, -3);
        EXPECT_GE(clearInk(strip, tabArea, QPoint(tabArea.left(), tabArea.center().y())), kReadable)
            << pages->tabText(tab).toStdString();
    }
    EXPECT_EQ(groups, 11) << "every group of the four pages was looked at";

    pages->setCurrentIndex(0);
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "BitBtn1"}) {
        auto* button = frame.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        const QImage shown = grabbed(*button);
        const QRect face = button->rect().adjusted(3, 3, -3, -3);
        EXPECT_GE(clearInk(shown, face, QPoint(face.left(), face.center().y())), kReadable) << name;
    }
}

TEST_F(DarkScheme, TheAboutWindowsTextsStandOut)
{
    AboutWindow about(nullptr, state);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QImage shown = grabbed(about);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        const QRect area = label->geometry();
        EXPECT_GE(clearInk(shown, area, area.topLeft()), kReadable) << name;
    }
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    ASSERT_NE(ok, nullptr);
    const QRect face = ok->geometry().adjusted(3, 3, -3, -3);
    EXPECT_GE(clearInk(shown, face, QPoint(face.left(), face.center().y())), kReadable);
}

TEST_F(DarkScheme, TheOverlayWindowsGlyphsStandOut)
{
    OverlayWindow overlay(nullptr, state);
    overlay.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlay));
    auto* load = overlay.findChild<QToolButton*>(QStringLiteral("ToolButton1"));
    ASSERT_NE(load, nullptr);
    const QImage shown = grabbed(*load);
    EXPECT_GE(clearInk(shown, load->rect().adjusted(2, 2, -2, -2), QPoint(1, 1)), kReadable);
}

}  // namespace
}  // namespace torvanel::testing
