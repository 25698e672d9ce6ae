#pragma once

#include "Picture.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

namespace torvanel {

// Which colours of a picture are left see-through when it is shown.
enum class SeeThrough {
    None,
    // The picture's own transparent colour, where it has one.
    PictureKey,
    // The hover preview's rule: the stamp's key blue and its white.
    KeyBlueAndWhite,
};

// The picture's colour table as Qt takes it, 2^bits entries; indices beyond
// a short table read as black, as the picture's own drawing has them.
QList<QRgb> qtColourTable(const Bitmap& bitmap);

// Whether Qt can show the picture's format as it is (8-bit and 1-bit with a
// colour table, 24-bit, 16-bit 5-5-5), so that an image for the screen can
// share the picture's bytes.
bool shownAsItIs(const Bitmap& bitmap);
// The picture as an image for the screen. For the formats shown as they are
// the image shares the picture's bytes, so showing a map costs no
// conversion; it is valid only while the picture's content stays as it is.
// Other formats are converted whole.
QImage displayImage(const Bitmap& bitmap);
// The part `area` of a picture in a format not shown as it is, converted for
// the screen: what a window draws of such a picture, so that it costs what
// is on the screen, not a copy of the whole picture.
QImage displayImagePart(const Bitmap& bitmap, QRect area);
// The same area of picture pixels as a Qt rectangle; empty for an empty one.
QRect pixelRect(PixelArea area);

// The picture, or its part `area`, as an image of its own with the chosen
// colours see-through.
QImage pictureImage(const Picture& picture, SeeThrough rule = SeeThrough::None,
                    std::optional<QRect> area = std::nullopt);

// The picture with only every `step`-th pixel of every `step`-th row, as
// opaque colours: ceil(width / step) x ceil(height / step), each pixel the
// centre of its step x step block. A preview of a large picture starts from
// it, so that it never holds a conversion of the whole picture.
QImage sampledPictureImage(const Picture& picture, int step);

}  // namespace torvanel
