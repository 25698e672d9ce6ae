#include "QtArtwork.h"

#include "ArtworkCatalogue.h"
#include "CursorImage.h"
#include "DeferredIcon.h"
#include "PictureImage.h"
#include "PixelArt.h"

#include <QBitmap>
#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <string>

namespace torvanel {

namespace {

// The program's icon in every size it is drawn in, by Qt's built-in PNG
// reader. Named outright is not enough: while it may guess, the reader asks
// every installed image-format plugin whether it reads PNG, loading each,
// so it is told not to guess. The 16-pixel picture is the one of the
// Windows icon file, pixel for pixel.
QIcon applicationIconSizes()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image;
        if (const auto bytes = artwork::file("icon/mainicon-" + std::to_string(side) + ".png")) {
            QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()),
                                                      static_cast<qsizetype>(bytes->size()));
            QBuffer buffer(&data);
            QImageReader reader(&buffer, "PNG");
            reader.setAutoDetectImageFormat(false);
            image = reader.read();
        }
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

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
        // Both converted whole, a row at a time: the mask's white is where
        // the glyph lets its background through.
        const QImage mask = pictureImage(builtInPicture(base + "-mask.bmp"));
        const int width = std::min(image.width(), mask.width());
        for (int y = 0; y < image.height() && y < mask.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* through = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (through[x] == qRgb(255, 255, 255))
                    line[x] = qRgba(0, 0, 0, 0);
        }
        return image;
    });
}

// Decoded when first drawn or measured: an offscreen or a Wayland start
// never asks.
QIcon applicationIcon() { return deferredIcon(&applicationIconSizes); }

}  // namespace torvanel
