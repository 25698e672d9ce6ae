#include "PictureImage.h"

#include <algorithm>
#include <array>
#include <span>

namespace torvanel {

namespace {

// The part of the picture, each pixel's colour as `shown` has it.
template <typename Shown> QImage imageOf(const Bitmap& b, QRect part, QImage::Format format, Shown shown)
{
    QImage image(part.size(), format);
    if (part.isEmpty() || image.isNull())
        return image;  // nothing to show, or wider than a Qt image can be
    const PixelCodec codec(b);
    // Indexed pictures, all of the built-in art, go through their table once.
    std::array<QRgb, 256> lookup{};
    if (b.indexed())
        for (std::uint32_t i = 0; i < (1u << b.bitsPerPixel); ++i)
            lookup[i] = shown(codec.colourOf(i));
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* row = b.row(part.y() + y);
        switch (b.bitsPerPixel) {
        case 8:
            for (int x = 0; x < part.width(); ++x)
                line[x] = lookup[row[part.x() + x]];
            break;
        case 4:
            for (int x = 0; x < part.width(); ++x) {
                const int sx = part.x() + x;
                line[x] = lookup[(row[sx >> 1] >> ((sx & 1) ? 0 : 4)) & 0xF];
            }
            break;
        case 1:
            for (int x = 0; x < part.width(); ++x) {
                const int sx = part.x() + x;
                line[x] = lookup[(row[sx >> 3] >> (7 - (sx & 7))) & 1];
            }
            break;
        case 24:
            // Blue, green, red: the glyphs' pictures, converted a row at a time.
            for (const std::uint8_t* p = row + 3 * part.x(); auto& pixel : std::span(line, part.width())) {
                pixel = shown(Rgb{p[2], p[1], p[0]});
                p += 3;
            }
            break;
        default:
            for (int x = 0; x < part.width(); ++x) {
                const std::uint32_t native = codec.native(b, part.x() + x, part.y() + y);
                line[x] = b.indexed() ? lookup[native] : shown(codec.colourOf(native));
            }
        }
    }
    return image;
}

// The part of a picture Qt cannot show as it is, as opaque colours.
QImage convertedImage(const Bitmap& b, QRect part)
{
    return imageOf(b, part, QImage::Format_RGB32, [](Rgb c) { return qRgb(c.r, c.g, c.b); });
}

}  // namespace

QList<QRgb> qtColourTable(const Bitmap& b)
{
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(1) << b.bitsPerPixel);
    for (std::size_t i = 0; i < (std::size_t{1} << b.bitsPerPixel); ++i) {
        const Rgb c = i < b.colourTable.size() ? b.colourTable[i] : kBlack;
        table.push_back(qRgb(c.r, c.g, c.b));
    }
    return table;
}

bool shownAsItIs(const Bitmap& b)
{
    switch (b.bitsPerPixel) {
    case 8:
    case 1:
    case 24: return true;
    case 16: return !b.bitFields;
    default: return false;
    }
}

QImage displayImage(const Bitmap& b)
{
    if (b.empty())
        return {};
    if (!shownAsItIs(b))
        return convertedImage(b, QRect(0, 0, b.width, b.height));
    const auto stride = static_cast<qsizetype>(b.stride);
    switch (b.bitsPerPixel) {
    case 8:
    case 1: {
        QImage image(b.pixels.data(), b.width, b.height, stride,
                     b.bitsPerPixel == 8 ? QImage::Format_Indexed8 : QImage::Format_Mono);
        image.setColorTable(qtColourTable(b));
        return image;
    }
    case 24: return QImage(b.pixels.data(), b.width, b.height, stride, QImage::Format_BGR888);
    default: return QImage(b.pixels.data(), b.width, b.height, stride, QImage::Format_RGB555);
    }
}

QImage displayImagePart(const Bitmap& b, QRect area)
{
    return convertedImage(b, area & QRect(0, 0, b.width, b.height));
}

QRect pixelRect(PixelArea area)
{
    if (area.empty())
        return {};
    return {QPoint(static_cast<int>(area.left), static_cast<int>(area.top)),
            QPoint(static_cast<int>(area.right - 1), static_cast<int>(area.bottom - 1))};
}

QImage pictureImage(const Picture& picture, SeeThrough rule, std::optional<QRect> area)
{
    const Bitmap& b = picture.content();
    const QRect whole(0, 0, b.width, b.height);
    const std::optional<Rgb> key = rule == SeeThrough::PictureKey ? picture.transparentKey() : std::nullopt;
    return imageOf(b, area.value_or(whole) & whole, QImage::Format_ARGB32_Premultiplied, [&](Rgb c) {
        const bool hidden = rule == SeeThrough::KeyBlueAndWhite ? c == kKeyBlue || c == kWhite : key && c == *key;
        return hidden ? qRgba(0, 0, 0, 0) : qRgb(c.r, c.g, c.b);
    });
}

QImage sampledPictureImage(const Picture& picture, int step)
{
    const Bitmap& b = picture.content();
    const int width = (b.width + step - 1) / step, height = (b.height + step - 1) / step;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const PixelCodec codec(b);
    // The centre of each block, held within the picture at its far edges.
    auto centre = [step](int i, int size) { return std::min(i * step + step / 2, size - 1); };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int sy = centre(y, b.height);
        for (int x = 0; x < width; ++x) {
            const Rgb c = codec.colourOf(codec.native(b, centre(x, b.width), sy));
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace torvanel
