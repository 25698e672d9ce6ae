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

// The picture as an image for the screen. For the formats Qt can show as
// they are (8-bit and 1-bit with a colour table, 24-bit, 16-bit 5-5-5) the
// image shares the picture's bytes, so showing a map costs no conversion;
// it is valid only while the picture's content stays as it is. Other
// formats are converted.
QImage displayImage(const Bitmap& bitmap);
// The same area of picture pixels as a Qt rectangle; empty for an empty one.
QRect pixelRect(PixelArea area);

// Brings an image made by displayImage up to date with the picture's pixels
// in `area`, after they changed in place: nothing to do where it shares them.
void updateDisplayImage(QImage& image, const Bitmap& bitmap, QRect area);

// The picture, or its part `area`, as an image of its own with the chosen
// colours see-through.
QImage pictureImage(const Picture& picture, SeeThrough rule = SeeThrough::None,
                    std::optional<QRect> area = std::nullopt);

}  // namespace torvanel
