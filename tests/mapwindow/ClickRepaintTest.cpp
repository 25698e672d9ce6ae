#include "FrameFixture.h"

#include <QPaintEvent>
#include <QWindow>

#include <vector>

namespace torvanel::testing {
namespace {

// Every paint event any widget of the program receives, with its area in the
// top-level window's pixels.
class PaintRecorder : public QObject {
public:
    struct Paint {
        QWidget* widget;
        QRect inWindow;
    };
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    std::vector<Paint> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QPoint offset = widget->mapTo(widget->window(), QPoint(0, 0));
            for (const QRect& area : static_cast<QPaintEvent*>(event)->region())
                paints.push_back({widget, area.translated(offset)});
        }
        return false;
    }
};

using ClickRepaint = FrameFixture;

// A click is a press and a release through the top-level window, as the
// window system delivers them; it must repaint its square and the preview it
// clears, and nothing else: not the map window's title strip, nor the status
// bar or the tool bar.
TEST_F(ClickRepaint, PressAndReleaseRepaintOnlyThePressedSquare)
{
    struct Click {
        const char* what;
        void (*select)(EditorState&);
        QPoint at;  // in the map's pixels
    };
    const Click clicks[] = {
        {"goblin", [](EditorState& s) { s.SelectPiece("GOBLIN", PlacementMode::Stamp); }, {100, 100}},
        {"correction", [](EditorState& s) { s.SelectCorrection(); }, {100, 100}},
        {"fill", [](EditorState& s) { s.SelectFill(); }, {140, 70}},
    };
    showActive(*frame);
    MapWindow* map = newMap();
    QWindow* window = frame->windowHandle();
    QWidget* layer = map->previewLayer();
    auto click = [&](QPoint at) {
        const QPoint inWindow = layer->mapTo(frame.get(), at);
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow);
    };
    // A first click brings the focus to the map; what that repaints is the
    // focus's business, not the click's.
    state.SelectFill();
    click(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return map->editState().Modified; }));
    QCoreApplication::processEvents();

    for (const Click& c : clicks) {
        c.select(state);
        const Square square = SquareOfPoint(c.at.x(), c.at.y());
        const Point origin = SquareOrigin(square.column, square.row);
        const QRect tile(layer->mapTo(frame.get(), QPoint(origin.x, origin.y)),
                         QSize(BoardGeometry::kPitch, BoardGeometry::kPitch));
        const PreviewLayer* preview = map->previewLayer();
        const QRect previewShown = preview->isEmpty()
            ? QRect()
            : QRect(preview->mapTo(frame.get(), preview->stampPosition()), preview->shownImage().size());
        PaintRecorder recorder;
        click(c.at);
        auto squarePainted = [&] {
            for (const auto& p : recorder.paints)
                if (p.widget == map->mapLayer() && p.inWindow.intersects(tile))
                    return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor(squarePainted)) << c.what;
        // Whatever else the click made dirty is painted in the same pass or
        // in one posted after it.
        QCoreApplication::processEvents();
        for (const auto& p : recorder.paints) {
            EXPECT_TRUE(tile.contains(p.inWindow) || previewShown.contains(p.inWindow))
                << c.what << ": " << p.widget->metaObject()->className() << " '" << p.widget->objectName().toStdString()
                << "' painted " << p.inWindow.x() << "," << p.inWindow.y() << " " << p.inWindow.width() << "x"
                << p.inWindow.height();
        }
    }
}

}  // namespace
}  // namespace torvanel::testing
