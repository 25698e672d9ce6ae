#pragma once

#include <QIcon>
#include <QImage>
#include <QLabel>

#include <functional>

namespace torvanel {

// Pixel art on a scaled screen: the glyphs, the logo and the pictures are
// drawn one picture pixel to whole screen pixels, as the map is, never
// smoothed. Qt's own icons and labels blend the pixels when the screen's
// scale is not one.

// An icon that gives its picture at any size by repeating or dropping whole
// pixels (nearest neighbour), so at scale 2 each picture pixel is a 2 x 2
// block and at 1.5 no colour appears that the picture does not have. A
// disabled or selected icon is made from that, as the style makes it.
QIcon pixelArtIcon(const QImage& picture);

// The same icon, its picture made by `makePicture` when it is first needed:
// a window built hidden decodes nothing until it is shown.
QIcon pixelArtIcon(std::function<QImage()> makePicture);

// A label that shows its pixmap at its own size without smoothing, placed
// by its alignment in its contents. Text labels and scaled contents are
// not its use.
class PixelArtLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace torvanel
