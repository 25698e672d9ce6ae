#include "StretchedImage.h"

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
    for (int y = 0; y < size.height(); ++y) {
        const auto* from
            = reinterpret_cast<const QRgb*>(source.constScanLine(sourceIndex(y, source.height(), size.height())));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[sourceIndex(x, source.width(), size.width())];
    }
    return result;
}

}  // namespace torvanel
