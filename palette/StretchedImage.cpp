#include "StretchedImage.h"

#include <vector>

namespace torvanel {

namespace {

int sourceIndex(int target, int sourceLength, int targetLength)
{
    return static_cast<int>((2LL * target + 1) * sourceLength / (2LL * targetLength));
}

}  // namespace

QImage stretchedImage(const QImage& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(size, QImage::Format_ARGB32);
    // Every row takes the same columns: found once, not per pixel.
    std::vector<int> columns(static_cast<std::size_t>(size.width()));
    for (int x = 0; x < size.width(); ++x)
        columns[static_cast<std::size_t>(x)] = sourceIndex(x, source.width(), size.width());
    for (int y = 0; y < size.height(); ++y) {
        const auto* from
            = reinterpret_cast<const QRgb*>(source.constScanLine(sourceIndex(y, source.height(), size.height())));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (const int column : columns)
            *to++ = from[column];
    }
    return result;
}

}  // namespace torvanel
