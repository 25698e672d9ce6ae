/*
 * Checks the preview of the chosen stamp that follows the pointer over a map. Squares are 32
 * pixels wide and begin at 24, and a stamp lies one pixel inside its square, so a point in column
 * c gives x = 24 + 32 * c + 1. The frame remembers the last square for all its map windows, and a
 * movement within that square draws nothing; several tests therefore depend on which square was
 * visited before. The preview disappears through a timer, once the pointer has been over the frame
 * and set PreviewClearFlag.
 */
#include "FrameFixture.h"

#include <QElapsedTimer>

#include <limits>

namespace torvanel::testing {
namespace {

using Hover = FrameFixture;

TEST_F(Hover, FirstMovementDrawsThenTheSameSquareKeepsWhatIsShown)
{
    MapWindow* map = newMap();
    PreviewLayer* layer = map->previewLayer();
    moveOver(layer, QPoint(30, 30));
    ASSERT_FALSE(layer->isEmpty()) << "square (0, 0) right after creation";
    // Column 0 covers 24 to 55, so a pointer at 30 puts the stamp at 25.
    EXPECT_EQ(layer->stampPosition(), QPoint(25, 25));
    EXPECT_FALSE(state.PreviewClearFlag);

    // The goblin's black ring shows, its white face and key blue let the map through.
    const QImage shown = layer->shownImage();
    EXPECT_EQ(shown.size(), QSize(30, 30));
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "key blue corner";
    int opaqueBlack = 0, seeThrough = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb p = shown.pixel(x, y);
            opaqueBlack += qAlpha(p) == 255 && qRed(p) == 0;
            seeThrough += qAlpha(p) == 0;
        }
    EXPECT_GT(opaqueBlack, 0);
    EXPECT_GT(seeThrough, 0);

    // Emptying the layer leaves the remembered square alone. If the next movement, still between
    // 24 and 55, drew anything, the layer would no longer be empty.
    layer->ClearPreview();
    moveOver(layer, QPoint(45, 50));
    EXPECT_TRUE(layer->isEmpty()) << "movement within the square redraws nothing";
    moveOver(layer, QPoint(60, 50));
    // 60 lies in column 1, which covers 56 to 87: 24 + 32 + 1 = 57.
    EXPECT_EQ(layer->stampPosition(), QPoint(57, 25));
    EXPECT_EQ(frame->hover().LastHoverCell, (Point{57, 25}));
}

TEST_F(Hover, SameSquareInASecondWindowShowsNothingUntilTheSquareChanges)
{
    MapWindow* first = newMap();
    MapWindow* second = newMap();
    // Column 3, row 4, that is the point (125, 157). The second window gets (129, 161), which is
    // the same square, so nothing is drawn there although that window has shown no preview yet.
    moveOver(first->previewLayer(), QPoint(24 + 3 * 32 + 5, 24 + 4 * 32 + 5));
    ASSERT_FALSE(first->previewLayer()->isEmpty());
    moveOver(second->previewLayer(), QPoint(24 + 3 * 32 + 9, 24 + 4 * 32 + 9));
    EXPECT_TRUE(second->previewLayer()->isEmpty());
    EXPECT_FALSE(first->previewLayer()->isEmpty()) << "the first keeps its preview";

    newMap();  // a new window resets the last square
    moveOver(first->previewLayer(), QPoint(24 + 3 * 32 + 5, 24 + 4 * 32 + 5));
    EXPECT_FALSE(first->previewLayer()->isEmpty());
}

TEST_F(Hover, TimerClearsThePreviewOnceThePointerIsOverTheFrame)
{
    MapWindow* map = newMap();
    moveOver(map->previewLayer(), QPoint(100, 100));
    // Called directly to show that a tick alone clears nothing while the flag is unset.
    map->previewTimerTick();
    EXPECT_FALSE(map->previewLayer()->isEmpty()) << "the flag is 0 while over the map";

    moveOver(frame->findChild<QWidget*>(QStringLiteral("ToolBar1")), QPoint(500, 10));
    ASSERT_TRUE(state.PreviewClearFlag);
    // The real timer, every 500 ms.
    QElapsedTimer waited;
    waited.start();
    // Polls for up to 5 seconds, ten times the timer's interval, so that a slow machine does not
    // fail the test. qWait() runs the event loop, without which the timer could not fire.
    while (!map->previewLayer()->isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(50);
    EXPECT_TRUE(map->previewLayer()->isEmpty());
    EXPECT_TRUE(state.PreviewClearFlag) << "the tick never resets the flag";

    // Back to the same square: it was cleared and stays so.
    moveOver(map->previewLayer(), QPoint(100, 100));
    // The clearing did not reset the remembered square, so coming back to it counts as no change.
    EXPECT_TRUE(map->previewLayer()->isEmpty());
}

TEST_F(Hover, CursorAndPreviewFollowTheMode)
{
    struct Mode {
        const char* what;
        void (*select)(EditorState&);
        bool preview;
        Qt::CursorShape shape;
        // Compared for bitmap cursors only; the arrow modes leave it empty.
        QPoint hotSpot;
    };
    const Mode modes[] = {
        {"stamp", [](EditorState& s) { s.SelectPiece("ORK", PlacementMode::Stamp); }, true, Qt::ArrowCursor, {}},
        {"door", [](EditorState& s) { s.SelectPiece("TUER1", PlacementMode::LeftEdge); }, true, Qt::ArrowCursor, {}},
        {"correction", [](EditorState& s) { s.SelectCorrection(); }, false, Qt::BitmapCursor, {1, 1}},
        {"fill", [](EditorState& s) { s.SelectFill(); }, false, Qt::BitmapCursor, {15, 15}},
    };
    MapWindow* map = newMap();
    PreviewLayer* layer = map->previewLayer();
    // Each mode gets a column of its own (x = 34, 66, 98, 130), because a movement within the last
    // square would not update the preview.
    int column = 0;
    for (const Mode& m : modes) {
        m.select(state);
        moveOver(layer, QPoint(24 + 32 * column++ + 10, 100));
        EXPECT_EQ(!layer->isEmpty(), m.preview) << m.what;
        EXPECT_EQ(layer->cursor().shape(), m.shape) << m.what;
        if (m.shape == Qt::BitmapCursor) {
            EXPECT_EQ(layer->cursor().hotSpot(), m.hotSpot) << m.what;
        }
    }
}

TEST_F(Hover, PressLeavesThePreviewLyingOverTheStampJustDrawn)
{
    MapWindow* map = newMap();
    PreviewLayer* layer = map->previewLayer();
    moveOver(layer, QPoint(200, 200));
    // 200 lies in the square that begins at 184, so the stamp is at (185, 185).
    const QPoint at = layer->stampPosition();
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(layer->stampPosition(), at);
    EXPECT_FALSE(layer->isEmpty());
    // The middle of the top row of the goblin, which is 30 pixels wide; its black ring passes
    // there.
    EXPECT_EQ(map->editState().map().Pixels(at.x() + 15, at.y()), kBlack);
}

TEST_F(Hover, DraggingOutToTheLeftPreviewsNegativeSquaresClipped)
{
    MapWindow* map = newMap();
    PreviewLayer* layer = map->previewLayer();
    QTest::mousePress(layer, Qt::LeftButton, {}, QPoint(40, 100));
    // Sent straight to the layer with the left button held, since Qt goes on sending movements to
    // the pressed widget when the pointer has left it.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-50, 100), layer->mapToGlobal(QPointF(-50, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layer, &drag);
    // Left of the border the division rounds towards zero: (-50 - 24) / 32 gives -2, and 24 - 64 +
    // 1 = -39. With its width of 30 the goblin ends before column 0.
    EXPECT_EQ(frame->hover().LastHoverCell, (Point{-39, 25 + 32 * 2}));
    EXPECT_TRUE(layer->isEmpty()) << "a goblin at x = -39 lies wholly left of the layer";

    state.SelectPiece("CHAOS", PlacementMode::Stamp);
    QMouseEvent further(QEvent::MouseMove, QPointF(-20, 100), layer->mapToGlobal(QPointF(-20, 100)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layer, &further);
    // (-20 - 24) / 32 gives -1, and 24 - 32 + 1 = -7. This stamp is 254 pixels wide, so all but
    // its first 7 columns remain visible.
    EXPECT_EQ(frame->hover().LastHoverCell, (Point{-7, 25 + 32 * 2}));
    ASSERT_FALSE(layer->isEmpty());
    EXPECT_EQ(layer->stampPosition(), QPoint(0, 24 + 32 * 2 + 1)) << "clipped at the layer's left edge";
    EXPECT_EQ(layer->shownImage().width(), 254 - 7);
    QTest::mouseRelease(layer, Qt::LeftButton, {}, QPoint(-20, 100));
}

// A drag held far out brings points near the ends of the int range; the
// squares there lie wholly off the layer, whichever stamp is chosen.
TEST_F(Hover, DraggingToTheEndsOfTheIntRangeShowsNothing)
{
    MapWindow* map = newMap();
    PreviewLayer* layer = map->previewLayer();
    QTest::mousePress(layer, Qt::LeftButton, {}, QPoint(40, 100));
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The width matters near the upper end. A pointer at the highest int less 40 gives a stamp at
    // 2147483577: adding the goblin's 30 still fits an int, adding 254 does not.
    for (const char* piece : {"GOBLIN", "CHAOS"}) {
        state.SelectPiece(piece, PlacementMode::Stamp);
        for (const QPointF at : {QPointF(highest, highest), QPointF(lowest, lowest), QPointF(highest - 40, 100),
                                 QPointF(100, lowest + 40)}) {
            QMouseEvent drag(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(layer, &drag);
            EXPECT_TRUE(layer->isEmpty()) << piece << " at " << at.x() << ", " << at.y();
        }
    }
    QTest::mouseRelease(layer, Qt::LeftButton, {}, QPoint(40, 100));
}

}  // namespace
}  // namespace torvanel::testing
