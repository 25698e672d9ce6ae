#include "PixelArt.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace torvanel {

namespace {

class PixelArtIconEngine : public QIconEngine {
public:
    explicit PixelArtIconEngine(QImage picture) : picture_(std::move(picture)), made_(true) {}
    explicit PixelArtIconEngine(std::function<QImage()> make) : make_(std::move(make)) {}

    // Qt asks for the size in screen pixels: the icon's size times the
    // screen's scale.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QImage& shown = picture();
        if (shown.isNull() || size.isEmpty())
            return {};
        QPixmap scaled = QPixmap::fromImage(shown.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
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

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture().size()}; }
    QIconEngine* clone() const override
    {
        return made_ ? new PixelArtIconEngine(picture_) : new PixelArtIconEngine(make_);
    }

private:
    const QImage& picture()
    {
        if (!made_) {
            picture_ = make_();
            made_ = true;
        }
        return picture_;
    }

    std::function<QImage()> make_;
    QImage picture_;
    bool made_ = false;
};

}  // namespace

QIcon pixelArtIcon(const QImage& picture) { return QIcon(new PixelArtIconEngine(picture)); }

QIcon pixelArtIcon(std::function<QImage()> makePicture)
{
    return QIcon(new PixelArtIconEngine(std::move(makePicture)));
}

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
