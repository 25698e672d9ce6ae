#pragma once

#include "Picture.h"

#include <QImage>
#include <QRect>

namespace torvanel {

// The picture as an image for the screen. For the formats Qt can show as
// they are (8-bit and 1-bit with a colour table, 24-bit, 16-bit 5-5-5) the
// image shares the picture's bytes, so showing a map costs no conversion;
// it is valid only while the picture's content stays as it is. Other
// formats are converted.
QImage displayImage(const Bitmap& bitmap);

// The part `area` of the picture as the hover preview shows it: every pixel
// in its own colour, except the stamp's key blue and white, which are left
// see-through so that the map shows beneath.
QImage seeThroughPreview(const Picture& stamp, QRect area);

}  // namespace torvanel
