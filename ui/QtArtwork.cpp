#include "QtArtwork.h"

#include "ArtworkCatalogue.h"
#include "CursorImage.h"
#include "PictureImage.h"
#include "PixelArt.h"

#include <QBitmap>
#include <QPixmap>

#include <string>

namespace torvanel {

namespace {

QImage builtInImage(const std::string& path)
{
    const auto bytes = artwork::file(path);
    if (!bytes)
        return {};
    QImage image;
    image.loadFromData(bytes->data(), static_cast<int>(bytes->size()));
    return image;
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
    const std::string base = "glyphs/" + std::string(stem);
    QImage image = pictureImage(builtInPicture(base + ".bmp"));
    const Picture mask = builtInPicture(base + "-mask.bmp");
    for (int y = 0; y < image.height() && y < mask.Height(); ++y)
        for (int x = 0; x < image.width() && x < mask.Width(); ++x)
            if (mask.Pixels(x, y) == kWhite)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return pixelArtIcon(image);
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const char* path :
         {"icon/MAINICON.ico", "icon/mainicon-24.png", "icon/mainicon-32.png", "icon/mainicon-48.png",
          "icon/mainicon-64.png", "icon/mainicon-128.png", "icon/mainicon-256.png"}) {
        const QImage image = builtInImage(path);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace torvanel
