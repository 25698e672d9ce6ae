// The map on a screen scaled by two: every picture pixel is a crisp block of
// screen pixels, never smoothed, and a press lands on the picture pixel
// under the pointer.

#include "FrameFixture.h"

namespace torvanel::testing {
namespace {

using ScaledScreen = FrameFixture;

TEST_F(ScaledScreen, MapPixelsStayCrispBlocks)
{
    ASSERT_EQ(frame->devicePixelRatio(), 2.0);
    MapWindow* map = newMap();
    const QImage shown = map->mapLayer()->grab(QRect(0, 0, 40, 40)).toImage();
    ASSERT_EQ(shown.size(), QSize(80, 80));
    // Across the border's edge: silver up to x = 22, black at 23 and 24,
    // white from 25, each doubled with no blend between.
    const std::pair<int, QColor> columns[]
        = {{22, QColor(192, 192, 192)}, {23, QColor(0, 0, 0)}, {24, QColor(0, 0, 0)}, {25, QColor(255, 255, 255)}};
    for (const auto& [x, colour] : columns)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(shown.pixelColor(2 * x + dx, 2 * 30), colour) << "picture column " << x;
}

TEST_F(ScaledScreen, PressesLandOnThePicturePixelUnderThePointer)
{
    MapWindow* map = newMap();
    state.SelectFill();
    // Half a picture pixel into (25, 25), the first white pixel of square (0, 0).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(25.5, 25.5),
                      map->previewLayer()->mapToGlobal(QPointF(25.5, 25.5)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(map->previewLayer(), &press);
    EXPECT_EQ(map->editState().map().Pixels(25, 25), kGrey);
    EXPECT_EQ(map->editState().map().Pixels(24, 25), kBlack) << "the fill stays inside the square";
}

}  // namespace
}  // namespace torvanel::testing
