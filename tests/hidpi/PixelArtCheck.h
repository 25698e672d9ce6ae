#pragma once

// Whether what a widget shows of a picture is the picture scaled by whole
// pixels (nearest neighbour) to the screen's scale, the way pixel art must
// look on a scaled screen: never a colour blended from its pixels, and at a
// whole scale every picture pixel an exact block of screen pixels.

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace torvanel::testing {

inline qreal screenScale() { return qGuiApp->devicePixelRatio(); }

inline QSet<QRgb> opaqueColours(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                colours.insert(argb.pixel(x, y));
    return colours;
}

// Where in `shown` the picture appears with each opaque pixel an exact
// block of `scale` x `scale` screen pixels of its colour, if anywhere.
inline std::optional<QPoint> blockPlace(const QImage& shown, const QImage& picture, int scale)
{
    const auto opaque = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) == 255; };
    const auto blockAt = [&](QPoint at, int x, int y) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                if (shown.pixel(at.x() + scale * x + dx, at.y() + scale * y + dy) != picture.pixel(x, y))
                    return false;
        return true;
    };
    for (int top = 0; top + scale * picture.height() <= shown.height(); ++top)
        for (int left = 0; left + scale * picture.width() <= shown.width(); ++left) {
            bool all = true;
            for (int y = 0; y < picture.height() && all; ++y)
                for (int x = 0; x < picture.width() && all; ++x)
                    all = !opaque(x, y) || blockAt({left, top}, x, y);
            if (all)
                return QPoint(left, top);
        }
    return std::nullopt;
}

// `shown` (in screen pixels) shows `picture` crisp at the scale `scale`:
// every colour in it is one of the picture's opaque colours or one of
// `around`, what the widget shows without the picture; at a whole scale the
// picture appears somewhere in it as exact blocks.
inline ::testing::AssertionResult showsPixelArt(const QImage& shown, const QImage& picture, qreal scale,
                                                const QSet<QRgb>& around = {})
{
    const QImage screen = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage art = picture.convertToFormat(QImage::Format_ARGB32);
    const QSet<QRgb> own = opaqueColours(art);
    QSet<QRgb> blended = opaqueColours(screen) - own - around;
    if (!blended.isEmpty())
        return ::testing::AssertionFailure() << blended.size() << " colours that the picture's " << own.size()
                                             << " and the widget's own " << around.size() << " do not have";
    const int whole = static_cast<int>(std::lround(scale));
    if (whole == scale && !blockPlace(screen, art, whole))
        return ::testing::AssertionFailure() << "the picture appears nowhere as blocks of " << whole << " x " << whole;
    return ::testing::AssertionSuccess();
}

// A button's glyph, as it shows it in its present state, against the same
// button with a see-through glyph in its place.
inline ::testing::AssertionResult buttonShowsItsGlyphCrisp(QAbstractButton* button)
{
    const QIcon glyph = button->icon();
    const QImage picture
        = glyph.pixmap(button->iconSize(), 1.0, button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
    const QImage shown = button->grab().toImage();
    QPixmap clear(picture.size());
    clear.fill(Qt::transparent);
    button->setIcon(QIcon(clear));
    const QImage without = button->grab().toImage();
    button->setIcon(glyph);
    return showsPixelArt(shown, picture, screenScale(), opaqueColours(without))
        << " on " << button->objectName().toStdString();
}

// The same for a label's picture.
inline ::testing::AssertionResult labelShowsItsPictureCrisp(QLabel* label)
{
    const QPixmap picture = label->pixmap();
    const QImage shown = label->grab().toImage();
    QPixmap clear(picture.size());
    clear.fill(Qt::transparent);
    label->setPixmap(clear);
    const QImage without = label->grab().toImage();
    label->setPixmap(picture);
    return showsPixelArt(shown, picture.toImage(), screenScale(), opaqueColours(without))
        << " on " << label->objectName().toStdString();
}

}  // namespace torvanel::testing
