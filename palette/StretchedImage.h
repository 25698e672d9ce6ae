#pragma once

#include <QImage>
#include <QSize>

namespace torvanel {

// The picture scaled to `size`, each direction on its own, by repeating or
// dropping whole pixels without smoothing: target pixel (x, y) takes the
// source pixel under its centre, column floor((2x + 1) * w / 2W) and row
// floor((2y + 1) * h / 2H) for a w x h picture stretched to W x H. Taking
// the centre spreads the dropped (or repeated) pixels evenly instead of
// losing the last rows and columns, so frames and grid lines at the edges
// survive the shrinking.
QImage stretchedImage(const QImage& picture, QSize size);

}  // namespace torvanel
