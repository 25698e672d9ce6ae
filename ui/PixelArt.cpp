#include "PixelArt.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace torvanel {

namespace {

class PixelArtIconEngine : public QIconEngine {
public:
    explicit PixelArtIconEngine(QImage picture) : picture_(std::move(picture)) {}

    // Qt asks for the size in screen pixels: the icon's size times the
    // screen's scale.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (picture_.isNull() || size.isEmpty())
            return {};
        QPixmap scaled = QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (mode == QIcon::Normal)
            return scaled;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, scaled, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        shown.setDevicePixelRatio(scale);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(rect.topLeft(), shown);
        painter->restore();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture_.size()}; }
    QIconEngine* clone() const override { return new PixelArtIconEngine(picture_); }

private:
    QImage picture_;
};

}  // namespace

QIcon pixelArtIcon(const QImage& picture) { return QIcon(new PixelArtIconEngine(picture)); }

void PixelArtLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect place
        = QStyle::alignedRect(layoutDirection(), alignment(), shown.deviceIndependentSize().toSize(), contentsRect());
    painter.drawPixmap(place.topLeft(), shown);
}

}  // namespace torvanel
