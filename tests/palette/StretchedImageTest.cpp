#include "StretchedImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace torvanel {
namespace {

// A picture whose every pixel tells where it came from: red is its column,
// green its row.
QImage numberedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

TEST(StretchedImage, EachTargetPixelTakesTheSourcePixelUnderItsCentre)
{
    const struct {
        int from, to;
        std::vector<int> sources;  // the source column (and row) of each target column (and row)
    } cases[] = {
        {4, 2, {1, 3}}, {2, 4, {0, 0, 1, 1}}, {3, 5, {0, 0, 1, 2, 2}}, {5, 3, {0, 2, 4}}, {6, 6, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        // The same length both ways, each direction on its own.
        const QImage wide = stretchedImage(numberedPicture(c.from, 2), QSize(c.to, 2));
        const QImage tall = stretchedImage(numberedPicture(2, c.from), QSize(2, c.to));
        ASSERT_EQ(wide.size(), QSize(c.to, 2)) << c.from << " -> " << c.to;
        ASSERT_EQ(tall.size(), QSize(2, c.to)) << c.from << " -> " << c.to;
        for (int i = 0; i < c.to; ++i) {
            EXPECT_EQ(wide.pixel(i, 1), qRgb(c.sources[i], 1, 7)) << c.from << " -> " << c.to << " at " << i;
            EXPECT_EQ(tall.pixel(1, i), qRgb(1, c.sources[i], 7)) << c.from << " -> " << c.to << " at " << i;
        }
    }
}

TEST(StretchedImage, KeepsSeeThroughPixels)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgb(128, 128, 128));
    const QImage wide = stretchedImage(picture, QSize(4, 1));
    EXPECT_EQ(qAlpha(wide.pixel(1, 0)), 0);
    EXPECT_EQ(wide.pixel(2, 0), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace torvanel
