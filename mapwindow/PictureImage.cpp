/*
 * Turns a bitmap into images Qt can draw, one for showing a map and one for the stamp preview.
 * Where Qt has a matching format, the display image lies directly over the bitmap's bytes, which
 * must then outlive it and stay in place; other formats are copied pixel by pixel through
 * PixelCodec. The preview is a copy of its own, since it marks see-through pixels by their alpha.
 */
#include "PictureImage.h"

#include <array>

namespace torvanel {

namespace {

// Fills 1 << bitsPerPixel entries, 2 for 1-bit and 256 for 8-bit, so that no pixel's index lies
// past the end.
QList<QRgb> colourTableOf(const Bitmap& b)
{
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(1) << b.bitsPerPixel);
    // Indices beyond a short table read as black, as PixelCodec has them.
    for (std::size_t i = 0; i < (std::size_t{1} << b.bitsPerPixel); ++i) {
        const Rgb c = i < b.colourTable.size() ? b.colourTable[i] : kBlack;
        table.push_back(qRgb(c.r, c.g, c.b));
    }
    return table;
}

// `area` must lie within the bitmap, as nothing clips it here.
QImage convertedImage(const Bitmap& b, QRect area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;  // wider than a Qt image can be: shown as no picture
    const PixelCodec codec(b);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const Rgb c = codec.colourOf(codec.native(b, area.x() + x, area.y() + y));
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

}  // namespace

QImage displayImage(const Bitmap& b)
{
    if (b.empty())
        return {};
    const auto stride = static_cast<qsizetype>(b.stride);
    switch (b.bitsPerPixel) {
    case 8:
    case 1: {
        QImage image(b.pixels.data(), b.width, b.height, stride,
                     b.bitsPerPixel == 8 ? QImage::Format_Indexed8 : QImage::Format_Mono);
        image.setColorTable(colourTableOf(b));
        return image;
    }
    case 24:
        return QImage(b.pixels.data(), b.width, b.height, stride, QImage::Format_BGR888);
    case 16:
        if (!b.bitFields)
            return QImage(b.pixels.data(), b.width, b.height, stride, QImage::Format_RGB555);
        break;
    default:
        break;
    }
    return convertedImage(b, QRect(0, 0, b.width, b.height));
}

QImage seeThroughPreview(const Picture& stamp, QRect area)
{
    const Bitmap& b = stamp.content();
    // Pixel (0, 0) of the result is the corner of the clipped area: an `area` starting at x = -3
    // gives an image that starts at stamp column 0.
    area &= QRect(0, 0, b.width, b.height);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (area.isEmpty())
        return image;
    const PixelCodec codec(b);
    // Alpha is either 0 with all colours 0, or 255, so premultiplying would change nothing.
    auto shown = [](Rgb c) { return c == kKeyBlue || c == kWhite ? qRgba(0, 0, 0, 0) : qRgb(c.r, c.g, c.b); };
    std::array<QRgb, 256> lookup{};
    if (b.indexed())
        for (std::uint32_t i = 0; i < (1u << b.bitsPerPixel); ++i)
            lookup[i] = shown(codec.colourOf(i));
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const std::uint32_t native = codec.native(b, area.x() + x, area.y() + y);
            line[x] = b.indexed() ? lookup[native] : shown(codec.colourOf(native));
        }
    }
    return image;
}

}  // namespace torvanel
