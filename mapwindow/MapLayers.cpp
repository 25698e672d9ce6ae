#include "MapLayers.h"

#include "BoardGeometry.h"
#include "PictureImage.h"
#include "PointerInWindow.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace torvanel {

namespace {

// The picture pixel under the pointer: the one its position falls in, also
// left of or above the layer while a drag holds the pointer.
QPoint picturePixel(const QWidget* layer, const QMouseEvent* event)
{
    const QPointF p = pointerPosition(layer, event);
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

MapLayer::MapLayer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MDIImage"));
    keepPointerPositionsInWindows();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Its movement has no handler: tracked and taken here, it reaches no one.
    setMouseTracking(true);
}

void MapLayer::showPicture(const Picture& picture)
{
    picture_ = &picture;
    const Bitmap& b = picture.content();
    image_ = shownAsItIs(b) ? displayImage(b) : QImage();
    if (!b.empty())
        setFixedSize(b.width, b.height);
    setAttribute(Qt::WA_OpaquePaintEvent, !b.empty());
    update();
}

void MapLayer::showChange(const Picture& picture, QRect changed)
{
    // The layer reads the picture's pixels as it paints: the change shows
    // once that part is painted again.
    const Bitmap& b = picture.content();
    update(changed & QRect(0, 0, b.width, b.height));
}

void MapLayer::paintEvent(QPaintEvent* event)
{
    if (!picture_ || picture_->content().empty())
        return;
    const Bitmap& b = picture_->content();
    // Never smoothed: on a scaled screen each picture pixel stays a block.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& exposed : event->region()) {
        const QRect area = exposed & QRect(0, 0, b.width, b.height);
        if (area.isEmpty())
            continue;
        if (!image_.isNull())
            painter.drawImage(area, image_, area);
        else
            painter.drawImage(area, displayImagePart(b, area));
    }
}

void MapLayer::mousePressEvent(QMouseEvent* event) { emit pressed(picturePixel(this, event)); }
void MapLayer::mouseDoubleClickEvent(QMouseEvent* event) { emit pressed(picturePixel(this, event)); }
void MapLayer::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void MapLayer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

PreviewLayer::PreviewLayer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    keepPointerPositionsInWindows();
    setFixedSize(BoardGeometry::kBoardWidth, BoardGeometry::kBoardHeight);
    setMouseTracking(true);
}

void PreviewLayer::ClearPreview()
{
    if (image_.isNull())
        return;
    update(QRect(at_, image_.size()));
    image_ = QImage();
}

void PreviewLayer::showStamp(const Picture& stamp, QPoint at)
{
    ClearPreview();
    // In 64 bits: a drag far out of the window places the stamp near the
    // ends of the int range, where its far edge lies beyond them.
    const std::int64_t left = std::max<std::int64_t>(at.x(), 0), top = std::max<std::int64_t>(at.y(), 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{at.x()} + stamp.Width(), width());
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{at.y()} + stamp.Height(), height());
    if (left >= right || top >= bottom)
        return;
    // Now within the layer, and `at` no further from it than the stamp's size.
    const QRect onLayer(QPoint(static_cast<int>(left), static_cast<int>(top)),
                        QSize(static_cast<int>(right - left), static_cast<int>(bottom - top)));
    image_ = pictureImage(stamp, SeeThrough::KeyBlueAndWhite, onLayer.translated(-at));
    at_ = onLayer.topLeft();
    update(onLayer);
}

void PreviewLayer::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at_, image_);
}

void PreviewLayer::mousePressEvent(QMouseEvent* event) { emit pressed(picturePixel(this, event)); }
void PreviewLayer::mouseDoubleClickEvent(QMouseEvent* event) { emit pressed(picturePixel(this, event)); }
void PreviewLayer::mouseMoveEvent(QMouseEvent* event) { emit moved(picturePixel(this, event)); }
void PreviewLayer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace torvanel
