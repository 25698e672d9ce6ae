#pragma once

// What the palette must show, worked out from the artwork files on their
// own, without the palette's code.

#include "ArtworkCatalogue.h"
#include "ExpectedPieces.h"
#include "Picture.h"

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

namespace torvanel::testing {

inline QRgb qtColour(Rgb c) { return qRgb(c.r, c.g, c.b); }

// The palette picture of the piece `name` as it shows over the group's
// white, before any stretching.
inline QImage expectedPalettePicture(std::string_view name, Shown shown)
{
    Picture source;
    if (shown == Shown::Thumbnail) {
        const auto file = artwork::file("thumbnails/" + std::string(name) + ".bmp");
        if (!file)
            return {};
        source.LoadFromBytes(*file);
    } else {
        source.LoadFromResourceName(name);
    }
    std::optional<Rgb> showsWhite;
    if (shown == Shown::KeyTransparent)
        showsWhite = source.Pixels(0, source.Height() - 1);
    else if (shown == Shown::BlueAsWhite)
        showsWhite = kKeyBlue;
    QImage image(source.Width(), source.Height(), QImage::Format_RGB32);
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x) {
            const Rgb c = *source.Pixels(x, y);
            image.setPixel(x, y, qtColour(showsWhite && c == *showsWhite ? kWhite : c));
        }
    return image;
}

// The rotation preview's 94 x 94 box showing `artwork`: the picture at its
// own size in the top-left corner, the colour of its bottom-left pixel and
// the rest of the box white.
inline QImage expectedPreview(std::string_view artworkName)
{
    Picture source;
    source.LoadFromResourceName(artworkName);
    const Rgb key = *source.Pixels(0, source.Height() - 1);
    QImage image(94, 94, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            if (const Rgb c = *source.Pixels(x, y); c != key)
                image.setPixel(x, y, qtColour(c));
    return image;
}

// Whether a picture holds exactly the named artwork: its size and pixels.
inline bool holdsArtwork(const Picture& picture, std::string_view artworkName)
{
    Picture expected;
    expected.LoadFromResourceName(artworkName);
    if (picture.Width() != expected.Width() || picture.Height() != expected.Height())
        return false;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixels(x, y) != expected.Pixels(x, y))
                return false;
    return true;
}

// Where two images differ, for a readable failure: the first differing
// pixel, or nothing.
inline std::optional<QPoint> firstDifference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QPoint(-1, -1);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff))
                return QPoint(x, y);
    return std::nullopt;
}

}  // namespace torvanel::testing
