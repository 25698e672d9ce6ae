#include "QtArtwork.h"

#include "ArtworkCatalogue.h"
#include "CursorImage.h"
#include "PictureImage.h"
#include "PixelArt.h"

#include <QBitmap>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <string>

namespace torvanel {

namespace {

// The program's icon in every size it is drawn in, decoded when it is first
// drawn or measured (an offscreen or a Wayland start never asks), by Qt's
// built-in PNG reader named outright, so that no image-format plugin is
// loaded to guess the format. The 16-pixel picture is the one of the
// Windows icon file, pixel for pixel.
class ApplicationIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (icon_.isNull())
            for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
                QImage image;
                if (const auto bytes = artwork::file("icon/mainicon-" + std::to_string(side) + ".png"))
                    image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "PNG");
                if (!image.isNull())
                    icon_.addPixmap(QPixmap::fromImage(image));
            }
        return icon_;
    }

    QIcon icon_;
};

Picture builtInPicture(const std::string& path)
{
    Picture picture;
    if (const auto bytes = artwork::file(path))
        picture.LoadFromBytes(*bytes);
    return picture;
}

}  // namespace

QCursor builtInCursor(std::string_view name)
{
    const auto cursor = artwork::cursor(name);
    if (!cursor)
        return QCursor(Qt::ArrowCursor);
    // Qt's convention: bitmap 1 and mask 1 is black, bitmap 0 and mask 1
    // white, mask 0 see-through (bitmap 1 there inverts the screen).
    QImage bits(cursor->width, cursor->height, QImage::Format_Mono);
    QImage mask(cursor->width, cursor->height, QImage::Format_Mono);
    // Index 1 is black, the set bit of a bitmap.
    for (QImage* plane : {&bits, &mask}) {
        plane->setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        plane->fill(0);
    }
    for (int y = 0; y < cursor->height; ++y)
        for (int x = 0; x < cursor->width; ++x) {
            const artwork::CursorPixel p = cursor->at(x, y);
            bits.setPixel(x, y, p == artwork::CursorPixel::Black || p == artwork::CursorPixel::Inverted);
            mask.setPixel(x, y, p == artwork::CursorPixel::Black || p == artwork::CursorPixel::White);
        }
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), cursor->hotX, cursor->hotY);
}

QIcon glyphIcon(std::string_view stem)
{
    // Made when first drawn or measured: the hidden windows' buttons decode
    // nothing at start.
    return pixelArtIcon([base = "glyphs/" + std::string(stem)] {
        QImage image = pictureImage(builtInPicture(base + ".bmp"));
        const Picture mask = builtInPicture(base + "-mask.bmp");
        for (int y = 0; y < image.height() && y < mask.Height(); ++y)
            for (int x = 0; x < image.width() && x < mask.Width(); ++x)
                if (mask.Pixels(x, y) == kWhite)
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
        return image;
    });
}

QIcon applicationIcon() { return QIcon(new ApplicationIconEngine); }

}  // namespace torvanel
