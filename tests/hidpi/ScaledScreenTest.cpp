// The map on a scaled screen: every picture pixel is a crisp block of screen
// pixels, never smoothed, and a press lands on the picture pixel under the
// pointer wherever in that pixel the window system puts it.

#include "FrameFixture.h"
#include "PictureImage.h"
#include "PixelArtCheck.h"
#include "WindowPointer.h"

namespace torvanel::testing {
namespace {

class ScaledScreen : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_EQ(frame->devicePixelRatio(), screenScale());
        map = newMap();
        layer = map->previewLayer();
    }

    // The widget that the window system's event at `at` on the layer reaches.
    QWidget* widgetUnder(QPointF at) const { return frame->childAt(layer->mapTo(frame.get(), at).toPoint()); }

    MapWindow* map = nullptr;
    PreviewLayer* layer = nullptr;
    WindowPointer pointer;
};

TEST_F(ScaledScreen, MapPixelsStayCrispBlocks)
{
    // The top-left corner across the border's edge: silver, black, white.
    const QRect corner(0, 0, 40, 40);
    const QImage picture = displayImage(map->editState().map().content()).copy(corner);
    EXPECT_TRUE(showsPixelArt(map->mapLayer()->grab(corner).toImage(), picture, screenScale()));
}

// Fractions of a pixel as the screen's pixels give them: halves at scale 2,
// thirds at 1.5, and some between.
constexpr double kFractions[] = {0.0, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 0.999};

TEST_F(ScaledScreen, PressesLandOnThePicturePixelUnderThePointer)
{
    state.SelectFill();
    const Picture blank = map->editState().map();
    for (std::size_t i = 0; i < std::size(kFractions); ++i) {
        // Into the last white pixel, right and down, of square (i, 0); beside
        // it lie the grid lines, which a fill from there would turn grey.
        const int x = 24 + 32 * static_cast<int>(i) + 30, y = 24 + 30;
        const QPointF at(x + kFractions[i], y + kFractions[i]);
        ASSERT_EQ(widgetUnder(at), layer) << "x " << at.x();
        pointer.click(layer, at);
        const Picture& shown = map->editState().map();
        EXPECT_EQ(shown.Pixels(x, y), kGrey) << "x " << at.x() << ": the pixel under the pointer is filled";
        EXPECT_EQ(shown.Pixels(x + 1, y), blank.Pixels(x + 1, y)) << "x " << at.x() << ": the line right of it";
        EXPECT_EQ(shown.Pixels(x, y + 1), blank.Pixels(x, y + 1)) << "x " << at.x() << ": the line below it";
    }
}

// Square (0, 0) reaches to picture column 55, square (1, 0) begins at 56.
TEST_F(ScaledScreen, TheHoverPreviewShowsTheSquareThatAPressStamps)
{
    // The goblin, stamped one pixel inside the square under the pointer.
    for (const double fraction : kFractions) {
        pointer.move(layer, QPointF(56 + fraction, 40));
        EXPECT_EQ(layer->stampPosition(), QPoint(57, 25)) << "square (1, 0) at fraction " << fraction;
        const QPointF lastOfFirst(55 + fraction, 40);
        pointer.move(layer, lastOfFirst);
        EXPECT_EQ(layer->stampPosition(), QPoint(25, 25)) << "square (0, 0) at fraction " << fraction;
        EXPECT_EQ(frame->hover().LastHoverCell, (Point{25, 25}));
        pointer.click(layer, lastOfFirst);
        EXPECT_EQ(pixelRect(map->editState().changedArea()).topLeft(), QPoint(25, 25))
            << "stamped where the preview showed it, fraction " << fraction;
    }
}

TEST_F(ScaledScreen, TheFirstMovementFromAToolButtonShowsTheSquareUnderThePointer)
{
    // Leaving a hovered widget, Qt spoils the window's position of the
    // movement that enters the map.
    QWidget* goblin = frame->findChild<QWidget*>(QStringLiteral("ToolButton1"));
    for (const double fraction : kFractions) {
        pointer.move(goblin, QPointF(10, 10));
        pointer.move(layer, QPointF(55 + fraction, 40));
        EXPECT_EQ(layer->stampPosition(), QPoint(25, 25)) << "square (0, 0) at fraction " << fraction;
        pointer.move(goblin, QPointF(10, 10));
        pointer.move(layer, QPointF(56 + fraction, 40));
        EXPECT_EQ(layer->stampPosition(), QPoint(57, 25)) << "square (1, 0) at fraction " << fraction;
    }
}

TEST_F(ScaledScreen, ADragCarriesTheFractionsToThePressedLayer)
{
    // While a button is held Qt sends the movement to the layer pressed
    // first, mapped from the window by a road of its own.
    pointer.move(layer, QPointF(40, 40));
    pointer.press(layer, QPointF(40, 40));
    for (const double fraction : kFractions) {
        pointer.move(layer, QPointF(56 + fraction, 40), Qt::LeftButton);
        EXPECT_EQ(layer->stampPosition(), QPoint(57, 25)) << "square (1, 0) at fraction " << fraction;
        pointer.move(layer, QPointF(55 + fraction, 40), Qt::LeftButton);
        EXPECT_EQ(layer->stampPosition(), QPoint(25, 25)) << "square (0, 0) at fraction " << fraction;
    }
    pointer.release(layer, QPointF(55.5, 40));
}

}  // namespace
}  // namespace torvanel::testing
