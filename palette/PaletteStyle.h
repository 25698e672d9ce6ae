#pragma once

#include <QProxyStyle>

namespace torvanel {

// The application's style with three changes for the narrow palette:
// - group boxes with the frame line running through the middle of the
//   caption and nothing drawn inside, so the pictures, placed for that look,
//   sit clear of the line on the group's own white;
// - tabs of a fixed height with little room beside their captions, drawn
//   centred, so that the four captions fit whole side by side into the strip;
// - pages 8 pixels narrower and 28 lower than the page control, right below
//   the strip and 4 pixels in from each side, whatever the frame draws
//   around them.
class PaletteStyle : public QProxyStyle {
public:
    explicit PaletteStyle(QObject* owner);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace torvanel
