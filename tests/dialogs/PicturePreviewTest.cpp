#include "BmpCodec.h"
#include "PicturePreviewPane.h"

#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace torvanel::testing {
namespace {

// The preview of a picture too large to convert whole is shrunk from samples
// of it, and still shows where it is dark and where light, at the shape of
// the picture.
TEST(PicturePreview, ALargePictureIsShrunkFromSamplesOfIt)
{
    struct Case {
        const char* what;
        int width, height;
        QSize shown;
    };
    const Case cases[] = {
        {"just within the whole conversion", 4096, 4096, {128, 128}},
        {"beyond it, twice as wide as high", 8200, 4100, {128, 64}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Black on the left half, white on the right.
        Bitmap b = Bitmap::make(c.width, c.height, 1, {{0, 0, 0}, {255, 255, 255}});
        for (int y = 0; y < c.height; ++y)
            for (int x = c.width / 2; x < c.width; ++x)
                b.row(y)[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
        const std::vector<std::uint8_t> bytes = encodeBmp(b);
        const QString path = dir.filePath(QStringLiteral("gross.bmp"));
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        PicturePreviewPane pane;
        pane.showFile(path);
        EXPECT_EQ(pane.findChild<QLabel*>(QStringLiteral("PreviewCaption"))->text(),
                  QStringLiteral("%1 x %2").arg(c.width).arg(c.height))
            << c.what;
        const QImage shown = pane.findChild<QLabel*>(QStringLiteral("PreviewPicture"))->pixmap().toImage();
        ASSERT_EQ(shown.size(), c.shown) << c.what;
        const int middle = c.shown.height() / 2;
        EXPECT_EQ(shown.pixelColor(2, middle), QColor(0, 0, 0)) << c.what;
        EXPECT_EQ(shown.pixelColor(c.shown.width() - 3, middle), QColor(255, 255, 255)) << c.what;
    }
}

}  // namespace
}  // namespace torvanel::testing
