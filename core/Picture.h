#pragma once

#include "Bitmap.h"
#include "EditJournal.h"
#include "Rgb.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvanel {

// How the see-through colour of a picture is chosen: the fixed
// TransparentColor, or the colour of the picture's bottom-left pixel.
enum class TransparencyKind { tmAuto, tmFixed };

enum class BrushStyle { bsSolid, bsClear };

// The fill of the drawing surface. Choosing a colour makes a clear brush
// solid again, so a fill after an outline always paints.
class SurfaceBrush {
public:
    Rgb Color() const { return color_; }
    void SetColor(Rgb color)
    {
        color_ = color;
        if (style_ == BrushStyle::bsClear)
            style_ = BrushStyle::bsSolid;
    }
    BrushStyle Style() const { return style_; }
    void SetStyle(BrushStyle style) { style_ = style; }

private:
    Rgb color_ = kWhite;
    BrushStyle style_ = BrushStyle::bsSolid;
};

struct SurfacePen {
    Rgb Color = kBlack;
};

// An area of a picture and the colour it is painted in.
struct ColouredArea {
    PixelArea area;
    Rgb colour;
};

// A raster picture with its drawing surface. Copies share their pixels until
// one side draws, so taking a copy costs nothing up front.
class Picture {
public:
    Picture();

    int Width() const { return content_->width; }
    int Height() const { return content_->height; }
    const Bitmap& content() const { return *content_; }

    // Replace the content (size, format, colour table, pixels); the
    // transparency settings and the surface's brush and pen stay.
    void setContent(Bitmap bitmap);
    void Assign(const Picture& source);
    void LoadFromBytes(std::span<const std::uint8_t> file);
    // Reads a bitmap file. A path that names no regular file (a named pipe,
    // a device, a folder) throws "Datei %s kann nicht geöffnet werden"; any
    // failure leaves the picture as it was.
    void LoadFromFile(const std::string& path);
    // Loads the built-in picture of that name; an unknown name throws
    // "Ressource NAME nicht gefunden" and leaves the picture as it was.
    void LoadFromResourceName(std::string_view name);

    // An edit that draws nothing still makes the map an edited one, whose
    // file no longer claims a count of important colours.
    void markEdited();

    // While set, the drawing operations announce every area they are about
    // to write to `journal` first; null stops it. A copy of the picture
    // announces nothing.
    void recordWritesIn(EditJournal* journal) { journal_.to = journal; }
    // Writes back what the journal kept, as it announced.
    void takeBack(EditJournal& journal);

    // Draws `source` at its own size with its top-left pixel at (x, y),
    // clipped to this picture and honouring the source's transparency.
    void Draw(int x, int y, const Picture& source);

    // The colour at (x, y); nothing for a point outside the picture.
    std::optional<Rgb> Pixels(int x, int y) const;

    void FillRect(int left, int top, int right, int bottom);
    void Rectangle(int left, int top, int right, int bottom);
    // Paints each area in its colour, clipped, each pixel once: the areas
    // do not overlap. The journal keeps exactly the pixels they cover rather
    // than the tiles around them, which suits a few long, narrow areas.
    // Neighbours along a row (the same rows, one's right the other's left)
    // are kept and painted together.
    void paintOnce(std::span<const ColouredArea> areas);
    // Paints with the brush every pixel of exactly `color` that is reachable
    // from (x, y) through horizontal and vertical neighbours of that colour.
    void FloodFill(int x, int y, Rgb color);

    // The colour that Draw leaves out: TransparentColor, or the colour of
    // the bottom-left pixel; nothing for an opaque or empty picture.
    std::optional<Rgb> transparentKey() const;

    bool Transparent = false;
    Rgb TransparentColor = kWhite;
    TransparencyKind TransparentMode = TransparencyKind::tmAuto;
    SurfaceBrush Brush;
    SurfacePen Pen;

private:
    // The content, this picture's own from now on, to change its header values.
    Bitmap& modify();
    // The same, to write the pixels of `area` (clipped), which the journal
    // learns of first.
    Bitmap& modifyPixels(PixelArea area);
    void fillSpan(Bitmap& b, int y, int left, int right, std::uint32_t native) const;
    // Paints the pixels with left <= x < right and top <= y < bottom, clipped.
    void paintArea(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Rgb colour);

    std::shared_ptr<const Bitmap> content_;
    // Copies as null: the journal belongs to one picture's edit.
    struct JournalLink {
        EditJournal* to = nullptr;
        JournalLink() = default;
        JournalLink(const JournalLink&) {}
        JournalLink& operator=(const JournalLink&) { return *this; }
    } journal_;
};

}  // namespace torvanel
