/*
 * Turns the built-in artwork into Qt images, cursors and icons. Files are fetched by path and
 * cursors by name from the artwork catalogue. Glyphs are decoded by Picture and converted pixel by
 * pixel in toQImage(), while the application icon's files are decoded by Qt itself.
 */
#include "QtArtwork.h"

#include "ArtworkCatalogue.h"
#include "CursorImage.h"

#include <QBitmap>
#include <QPixmap>

#include <array>
#include <string>

namespace torvanel {

namespace {

// Gives a null image when the file is missing or Qt cannot decode it; applicationIcon() leaves
// such an entry out.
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

QImage toQImage(const Picture& picture, bool seeThrough)
{
    const Bitmap& b = picture.content();
    QImage image(b.width, b.height, QImage::Format_ARGB32);
    if (b.empty() || image.isNull())
        return image;  // nothing to show, or wider than a Qt image can be
    std::optional<Rgb> key;
    // Without a fixed colour, the first pixel of the last row sets the see-through colour. It
    // exists, because an empty picture has already returned above.
    if (seeThrough && picture.Transparent)
        key = picture.TransparentMode == TransparencyKind::tmFixed ? picture.TransparentColor
                                                                   : *picture.Pixels(0, b.height - 1);
    const PixelCodec codec(b);
    auto shown = [&](Rgb c) { return key && c == *key ? qRgba(0, 0, 0, 0) : qRgb(c.r, c.g, c.b); };
    // Indexed pictures, all of the built-in art, go through their table once.
    std::array<QRgb, 256> lookup{};
    // A 4-bit picture fills 16 entries, an 8-bit one all 256.
    if (b.indexed())
        for (std::uint32_t i = 0; i < (1u << b.bitsPerPixel); ++i)
            lookup[i] = shown(codec.colourOf(i));
    for (int y = 0; y < b.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* row = b.row(y);
        switch (b.bitsPerPixel) {
        case 8:
            for (int x = 0; x < b.width; ++x)
                line[x] = lookup[row[x]];
            break;
        case 4:
            // Two pixels share a byte, the left one in the high half: 0x3A gives index 3 for an
            // even x and 10 for the odd x after it.
            for (int x = 0; x < b.width; ++x)
                line[x] = lookup[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
            break;
        default:
            // The remaining depths read each pixel through the codec; those with a colour table
            // still use the lookup.
            for (int x = 0; x < b.width; ++x) {
                const std::uint32_t native = codec.native(b, x, y);
                line[x] = b.indexed() ? lookup[native] : shown(codec.colourOf(native));
            }
        }
    }
    return image;
}

QCursor builtInCursor(std::string_view name)
{
    const auto cursor = artwork::cursor(name);
    // An unknown name gives the ordinary arrow, so callers always get a usable cursor.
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
            // Black sets both planes, White only the mask and Inverted only the bitmap. Any other
            // pixel sets neither and is see-through.
            bits.setPixel(x, y, p == artwork::CursorPixel::Black || p == artwork::CursorPixel::Inverted);
            mask.setPixel(x, y, p == artwork::CursorPixel::Black || p == artwork::CursorPixel::White);
        }
    return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), cursor->hotX, cursor->hotY);
}

QIcon glyphIcon(std::string_view stem)
{
    const std::string base = "glyphs/" + std::string(stem);
    QImage image = toQImage(builtInPicture(base + ".bmp"));
    const Picture mask = builtInPicture(base + "-mask.bmp");
    // White in the mask makes the glyph's pixel see-through. Only the area common to both is
    // visited, so a smaller mask leaves the rest of the glyph as it was.
    for (int y = 0; y < image.height() && y < mask.Height(); ++y)
        for (int x = 0; x < image.width() && x < mask.Width(); ++x)
            if (mask.Pixels(x, y) == kWhite)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}

QIcon applicationIcon()
{
    QIcon icon;
    // One icon collects several pixmaps, from which Qt picks the best fit for the size it needs.
    for (const char* path : {"icon/MAINICON.ico", "icon/mainicon-32.png", "icon/mainicon-48.png", "icon/mainicon-256.png"}) {
        const QImage image = builtInImage(path);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace torvanel
