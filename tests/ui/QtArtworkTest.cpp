#include "QtArtwork.h"

#include "ArtworkCatalogue.h"

#include <QBitmap>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

namespace torvanel {
namespace {

// A set bit of a bitmap shows as black.
bool isSet(const QImage& bitmap, int x, int y) { return bitmap.pixel(x, y) == qRgb(0, 0, 0); }

TEST(QtArtwork, CursorsKeepTheirHotSpotsAndLook)
{
    const QCursor cross = builtInCursor("CROSS");
    EXPECT_EQ(cross.hotSpot(), QPoint(15, 15));
    const QImage crossMask = cross.mask().toImage();
    ASSERT_EQ(crossMask.size(), QSize(32, 32));
    EXPECT_FALSE(isSet(crossMask, 0, 0));  // see-through corner
    EXPECT_TRUE(isSet(crossMask, 15, 15));
    EXPECT_TRUE(isSet(cross.bitmap().toImage(), 15, 15));  // black at the hot spot

    const QCursor empty = builtInCursor("EMPTYCURSOR");
    EXPECT_EQ(empty.hotSpot(), QPoint(1, 1));
    const QImage bits = empty.bitmap().toImage(), mask = empty.mask().toImage();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool edge = x == 0 || y == 0 || x == 31 || y == 31;
            ASSERT_EQ(isSet(bits, x, y), edge) << x << ", " << y;  // black edge, white inside
            ASSERT_TRUE(isSet(mask, x, y)) << x << ", " << y;      // nothing see-through
        }
    EXPECT_EQ(builtInCursor("NONE").shape(), Qt::ArrowCursor);
}

TEST(QtArtwork, GlyphsAreMaskedAndGreyWhenDisabled)
{
    for (const char* stem : {"tool0", "tool8", "tool9", "overlay0", "overlay1", "ok"}) {
        const QIcon icon = glyphIcon(stem);
        ASSERT_FALSE(icon.isNull()) << stem;
        const QSize size = icon.availableSizes().value(0);
        const QImage normal = icon.pixmap(size).toImage(), disabled = icon.pixmap(size, QIcon::Disabled).toImage();
        EXPECT_NE(normal, disabled) << stem;
        if (QString::fromLatin1(stem).startsWith(QStringLiteral("tool"))) {
            EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0) << stem << ": the corner should show the button face";
        }
    }
}

// The desktop asks for the sizes it shows; each is the picture drawn for it,
// the 16-pixel one that of the Windows icon file, read here by Qt's own
// readers.
TEST(QtArtwork, ApplicationIconShowsItsDrawnPictureInEveryIconThemeSize)
{
    const QIcon icon = applicationIcon();
    QList<int> sizes;
    for (const QSize& s : icon.availableSizes())
        sizes.append(s.width());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    for (const int side : sizes) {
        const std::string name = side == 16 ? "icon/MAINICON.ico" : "icon/mainicon-" + std::to_string(side) + ".png";
        const auto bytes = artwork::file(name);
        ASSERT_TRUE(bytes) << name;
        QImage drawn;
        ASSERT_TRUE(drawn.loadFromData(bytes->data(), static_cast<int>(bytes->size()))) << name;
        const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32)) << name;
    }
}

}  // namespace
}  // namespace torvanel
