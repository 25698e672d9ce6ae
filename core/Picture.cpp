#include "Picture.h"

#include "ArtworkCatalogue.h"
#include "BmpCodec.h"
#include "EditorError.h"
#include "InputFile.h"
#include "NibbleBlend.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace torvanel {

namespace {

const std::shared_ptr<const Bitmap>& emptyBitmap()
{
    static const auto empty = std::make_shared<const Bitmap>();
    return empty;
}

// Scanline flood fill over any pixel access: `matches(x, y)` tells whether a
// pixel still has the colour being replaced, `paint(y, left, right)` repaints
// an inclusive span so that it no longer matches.
template <typename Matches, typename Paint>
void scanlineFill(int width, int height, int x, int y, Matches matches, Paint paint)
{
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!matches(sx, sy))
            continue;
        int left = sx, right = sx;
        while (left > 0 && matches(left - 1, sy))
            --left;
        while (right + 1 < width && matches(right + 1, sy))
            ++right;
        paint(sy, left, right);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            for (int nx = left; nx <= right;) {
                if (!matches(nx, ny)) {
                    ++nx;
                    continue;
                }
                seeds.emplace_back(nx, ny);
                while (nx <= right && matches(nx, ny))
                    ++nx;
            }
        }
    }
}

// The same for an 8-bit picture in which exactly one byte value matches,
// tuned to keep a whole-picture fill within a small factor of clearing its
// memory: runs are found a block of words at a time and with memchr, and
// each row is scanned only once. A seed carries the end of the run found
// when it was pushed, and the row a span came from is searched only beyond
// the span that was painted there.
void fillByteRuns(Bitmap& b, int x, int y, std::uint8_t old, std::uint8_t paint, EditJournal* journal)
{
    const int width = b.width;
    const std::uint64_t pattern = 0x0101010101010101ull * old;
    auto word = [](const std::uint8_t* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    };
    // Eight words folded into one test: a single branch per 64 bytes.
    auto blockMatches = [&](const std::uint8_t* p) {
        std::uint64_t differing = 0;
        for (int i = 0; i < 8; ++i)
            differing |= word(p + 8 * i) ^ pattern;
        return differing == 0;
    };
    auto runEnd = [&](const std::uint8_t* row, int from, int limit) {  // first index >= from not equal to old
        while (limit - from >= 64 && blockMatches(row + from))
            from += 64;
        while (limit - from >= 8 && word(row + from) == pattern)
            from += 8;
        while (from < limit && row[from] == old)
            ++from;
        return from;
    };

    struct Seed {
        int x, y;
        int end;                      // row[x, end) matched when the seed was pushed
        int parentLeft, parentRight;  // the span painted in the row it came from
        int dir;                      // +1: it lies below that row, -1: above
    };
    // A run that still matches at its start matches up to its recorded end:
    // painting always takes a whole run, so a run is either untouched or gone.
    std::vector<Seed> seeds{{x, y, x + 1, 0, 0, 1}};
    while (!seeds.empty()) {
        const Seed s = seeds.back();
        seeds.pop_back();
        std::uint8_t* row = b.row(s.y);
        if (row[s.x] != old)
            continue;
        int left = s.x;
        while (left > 0 && row[left - 1] == old)
            --left;
        int end = s.end;
        if (end < width && row[end] == old)
            end = runEnd(row, end, width);
        if (journal)
            journal->beforeWrite(b, {left, s.y, end, s.y + 1});
        std::memset(row + left, paint, static_cast<std::size_t>(end - left));

        auto search = [&](int ny, int from, int to, int dir) {
            const std::uint8_t* next = b.row(ny);
            for (int nx = from; nx < to;) {
                const void* hit = std::memchr(next + nx, old, static_cast<std::size_t>(to - nx));
                if (!hit)
                    break;
                nx = static_cast<int>(static_cast<const std::uint8_t*>(hit) - next);
                const int runStop = runEnd(next, nx, to);
                seeds.push_back({nx, ny, runStop, left, end, dir});
                nx = runStop;
            }
        };
        const int ahead = s.y + s.dir, behind = s.y - s.dir;
        if (ahead >= 0 && ahead < b.height)
            search(ahead, left, end, s.dir);
        if (behind >= 0 && behind < b.height) {
            // Between parentLeft and parentRight the row behind is painted
            // already; the first seed has an empty parent span.
            search(behind, left, std::min(end, s.parentLeft), -s.dir);
            search(behind, std::max(left, s.parentRight), end, -s.dir);
        }
    }
}

// The colour-table indices of `indices.size()` pixels of an indexed picture's
// row y, starting at column x.
void unpackIndices(const Bitmap& b, int y, int x, std::vector<std::uint8_t>& indices)
{
    // Plain pointers: stores through a byte pointer could alias the vector,
    // which would make the compiler reload it for every pixel.
    const std::uint8_t* row = b.row(y);
    std::uint8_t* out = indices.data();
    const std::size_t n = indices.size();
    auto px = static_cast<std::size_t>(x);
    std::size_t i = 0;
    switch (b.bitsPerPixel) {
    case 8: std::memcpy(out, row + px, n); return;
    case 4:
        if ((px & 1) && i < n)
            out[i++] = row[px++ >> 1] & 0xF;
        for (; i + 1 < n; i += 2, px += 2) {
            const std::uint8_t both = row[px >> 1];
            out[i] = static_cast<std::uint8_t>(both >> 4);
            out[i + 1] = both & 0xF;
        }
        if (i < n)
            out[i] = static_cast<std::uint8_t>(row[px >> 1] >> 4);
        return;
    default:
        for (; i < n; ++i, ++px)
            out[i] = static_cast<std::uint8_t>((row[px >> 3] >> (7 - (px & 7))) & 1);
    }
}

// Sets n bytes. Lines and border bands are a few pixels wide and many rows
// high: two overlapping word stores per row beat a call to memset.
inline void fillBytes(std::uint8_t* p, std::size_t n, std::uint8_t value)
{
    const std::uint64_t pattern = 0x0101010101010101ull * value;
    if (n > 32) {
        std::memset(p, value, n);
    } else if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            std::memcpy(p + i, &pattern, 8);
        std::memcpy(p + n - 8, &pattern, 8);
    } else if (n >= 4) {
        // Overlapping stores again, also for fewer bytes: a loop here
        // becomes a call to memset, which costs many times the stores.
        const auto word = static_cast<std::uint32_t>(pattern);
        std::memcpy(p, &word, 4);
        std::memcpy(p + n - 4, &word, 4);
    } else if (n >= 2) {
        const auto half = static_cast<std::uint16_t>(pattern);
        std::memcpy(p, &half, 2);
        std::memcpy(p + n - 2, &half, 2);
    } else if (n == 1) {
        *p = value;
    }
}

// Copies `row` into `rows` rows from `to` on. A row of a band along a side
// is short: two overlapping copies of a fixed size are made inline.
void copyIntoRows(std::uint8_t* to, std::size_t stride, const std::vector<std::uint8_t>& row, std::size_t rows)
{
    const std::uint8_t* from = row.data();
    const std::size_t n = row.size();
    if (n >= 16 && n <= 32) {
        for (std::size_t r = 0; r < rows; ++r, to += stride) {
            std::memcpy(to, from, 16);
            std::memcpy(to + n - 16, from + n - 16, 16);
        }
    } else {
        for (std::size_t r = 0; r < rows; ++r, to += stride)
            std::memcpy(to, from, n);
    }
}

}  // namespace

Picture::Picture() : content_(emptyBitmap()) {}

void Picture::setContent(Bitmap bitmap) { content_ = std::make_shared<const Bitmap>(std::move(bitmap)); }

void Picture::Assign(const Picture& source) { content_ = source.content_; }

void Picture::LoadFromBytes(std::span<const std::uint8_t> file) { setContent(decodeBmp(file)); }

void Picture::LoadFromFile(const std::string& path)
{
    InputFile file(path);
    // Read as the headers ask, never whole: a huge file of another kind
    // chosen by mistake fails at its first bytes.
    setContent(readBmp(file.stream()));
}

void Picture::LoadFromResourceName(std::string_view name)
{
    const auto bytes = artwork::picture(name);
    if (!bytes)
        throw EditorError::resourceNotFound(name);
    LoadFromBytes(*bytes);
}

void Picture::markEdited()
{
    if (content_->importantColours != 0)
        modify();
}

Bitmap& Picture::modify()
{
    if (content_.use_count() > 1)
        content_ = std::make_shared<const Bitmap>(*content_);
    // Sole owner now: the content is ours to change.
    auto& bitmap = const_cast<Bitmap&>(*content_);
    bitmap.importantColours = 0;
    return bitmap;
}

Bitmap& Picture::modifyPixels(PixelArea area)
{
    Bitmap& bitmap = modify();
    if (journal_.to)
        journal_.to->beforeWrite(bitmap, area);
    return bitmap;
}

void Picture::takeBack(EditJournal& journal)
{
    if (!journal.empty())
        journal.restore(modify());
}

std::optional<Rgb> Picture::transparentKey() const
{
    if (!Transparent || content_->empty())
        return std::nullopt;
    if (TransparentMode == TransparencyKind::tmFixed)
        return TransparentColor;
    return Pixels(0, Height() - 1);
}

std::optional<Rgb> Picture::Pixels(int x, int y) const
{
    const Bitmap& b = *content_;
    if (x < 0 || y < 0 || x >= b.width || y >= b.height)
        return std::nullopt;
    PixelCodec codec(b);
    return codec.colourOf(codec.native(b, x, y));
}

void Picture::Draw(int x, int y, const Picture& source)
{
    const std::shared_ptr<const Bitmap> keep = source.content_;  // the source may be this picture
    const Bitmap& src = *keep;
    // The far edges in 64 bits: a press held far outside the window may put
    // the source near the end of the int range.
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = static_cast<int>(std::min<std::int64_t>(Width(), std::int64_t{x} + src.width));
    const int bottom = static_cast<int>(std::min<std::int64_t>(Height(), std::int64_t{y} + src.height));
    if (src.empty() || left >= right || top >= bottom)
        return;

    const PixelCodec from(src);
    const std::optional<Rgb> key = source.transparentKey();

    Bitmap& dst = modifyPixels({left, top, right, bottom});
    const PixelCodec to(dst);
    constexpr std::int64_t kSkip = -1;
    auto convert = [&](std::uint32_t native) -> std::int64_t {
        const Rgb c = from.colourOf(native);
        return key && c == *key ? kSkip : static_cast<std::int64_t>(to.nativeFor(c));
    };

    if (src.indexed()) {
        std::array<std::int64_t, 256> lookup{};
        for (std::uint32_t i = 0; i < (1u << src.bitsPerPixel); ++i)
            lookup[i] = convert(i);
        if (src.bitsPerPixel == 4 && dst.bitsPerPixel == 8) {  // a piece onto a map
            NibbleMapping mapping;
            for (std::size_t i = 0; i < 16; ++i) {
                mapping.kept[i] = lookup[i] == kSkip ? 0xFF : 0x00;
                mapping.value[i] = lookup[i] == kSkip ? 0 : static_cast<std::uint8_t>(lookup[i]);
            }
            for (int ty = top; ty < bottom; ++ty)
                blendNibbleRow(src.row(ty - y), static_cast<std::size_t>(left - x),
                               static_cast<std::size_t>(right - left), dst.row(ty) + left, mapping);
            return;
        }
        // Each source row is unpacked to indices once, so the pixel loop has
        // no per-pixel format switch.
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(right - left));
        for (int ty = top; ty < bottom; ++ty) {
            unpackIndices(src, ty - y, left - x, indices);
            for (std::size_t i = 0; i < indices.size(); ++i) {
                const std::int64_t v = lookup[indices[i]];
                if (v == kSkip)
                    continue;
                if (dst.bitsPerPixel == 8)
                    dst.row(ty)[left + static_cast<int>(i)] = static_cast<std::uint8_t>(v);
                else
                    to.setNative(dst, left + static_cast<int>(i), ty, static_cast<std::uint32_t>(v));
            }
        }
        return;
    }
    std::unordered_map<std::uint32_t, std::int64_t> seen;
    for (int ty = top; ty < bottom; ++ty)
        for (int tx = left; tx < right; ++tx) {
            const std::uint32_t native = from.native(src, tx - x, ty - y);
            auto it = seen.find(native);
            if (it == seen.end())
                it = seen.emplace(native, convert(native)).first;
            if (it->second != kSkip)
                to.setNative(dst, tx, ty, static_cast<std::uint32_t>(it->second));
        }
}

void Picture::fillSpan(Bitmap& b, int y, int left, int right, std::uint32_t native) const
{
    if (b.bitsPerPixel == 8) {
        fillBytes(b.row(y) + left, static_cast<std::size_t>(right - left), static_cast<std::uint8_t>(native));
        return;
    }
    const PixelCodec codec(b);
    for (int x = left; x < right; ++x)
        codec.setNative(b, x, y, native);
}

void Picture::paintArea(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Rgb colour)
{
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, Width());
    bottom = std::min<std::int64_t>(bottom, Height());
    if (left >= right || top >= bottom)
        return;
    Bitmap& b = modifyPixels({left, top, right, bottom});
    const std::uint32_t native = PixelCodec(b).nativeFor(colour);
    for (auto y = static_cast<int>(top); y < bottom; ++y)
        fillSpan(b, y, static_cast<int>(left), static_cast<int>(right), native);
}

void Picture::FillRect(int left, int top, int right, int bottom)
{
    if (Brush.Style() != BrushStyle::bsClear)
        paintArea(left, top, right, bottom, Brush.Color());
}

void Picture::Rectangle(int left, int top, int right, int bottom)
{
    // In 64 bits, as the formulas reach one pixel past the limits.
    const std::int64_t l = left, t = top, r = std::int64_t{right} - 1, b = std::int64_t{bottom} - 1;
    if (Brush.Style() != BrushStyle::bsClear)
        paintArea(l + 1, t + 1, r, b, Brush.Color());
    // Each line lies where its formula puts it and runs between the two
    // limits in whichever order they come, so that a narrow or inverted
    // outline (a border restored on a small map) still draws all four.
    const std::int64_t x0 = std::min(l, r), x1 = std::max(l, r) + 1;
    const std::int64_t y0 = std::min(t, b), y1 = std::max(t, b) + 1;
    paintArea(x0, t, x1, t + 1, Pen.Color);
    paintArea(x0, b, x1, b + 1, Pen.Color);
    paintArea(l, y0, l + 1, y1, Pen.Color);
    paintArea(r, y0, r + 1, y1, Pen.Color);
}

void Picture::paintOnce(std::span<const ColouredArea> areas)
{
    if (areas.empty())
        return;
    Bitmap& b = modify();
    const PixelCodec codec(b);
    const PixelArea whole{0, 0, b.width, b.height};
    auto clipped = [&](const PixelArea& a) {
        return PixelArea{std::max(a.left, whole.left), std::max(a.top, whole.top), std::min(a.right, whole.right),
                         std::min(a.bottom, whole.bottom)};
    };
    auto neighbours = [](const PixelArea& a, const PixelArea& next) {
        return next.top == a.top && next.bottom == a.bottom && next.left == a.right;
    };
    // Rows kept and then painted at a time, so that the painting finds
    // them still in the nearest cache.
    constexpr std::int64_t kRowsAtOnce = 64;
    std::vector<std::uint8_t> pattern;
    for (std::size_t i = 0; i < areas.size();) {
        std::size_t j = i + 1;
        while (j < areas.size() && neighbours(areas[j - 1].area, areas[j].area))
            ++j;
        const PixelArea group
            = clipped({areas[i].area.left, areas[i].area.top, areas[j - 1].area.right, areas[i].area.bottom});
        if (!group.empty()) {
            // On a picture of bytes the group's row is made once and copied
            // into each row: a band along a side is a few pixels wide and
            // hundreds of rows high, and a fill of each of its runs in each
            // row would cost more than the copy.
            pattern.clear();
            if (b.bitsPerPixel == 8)
                for (std::size_t k = i; k < j; ++k) {
                    const PixelArea a = clipped(areas[k].area);
                    if (!a.empty())
                        pattern.insert(pattern.end(), static_cast<std::size_t>(a.right - a.left),
                                       static_cast<std::uint8_t>(codec.nativeFor(areas[k].colour)));
                }
            for (std::int64_t from = group.top; from < group.bottom; from += kRowsAtOnce) {
                const auto top = static_cast<int>(from);
                const auto bottom = static_cast<int>(std::min(group.bottom, from + kRowsAtOnce));
                if (journal_.to)
                    journal_.to->keepExactly(b, {group.left, top, group.right, bottom});
                if (b.bitsPerPixel == 8 && j == i + 1) {
                    // One colour: nothing to copy from.
                    for (int y = top; y < bottom; ++y)
                        fillBytes(b.row(y) + group.left, pattern.size(), pattern.front());
                    continue;
                }
                if (b.bitsPerPixel == 8) {
                    copyIntoRows(b.row(top) + group.left, b.stride, pattern, static_cast<std::size_t>(bottom - top));
                    continue;
                }
                for (std::size_t k = i; k < j; ++k) {
                    const PixelArea a = clipped(areas[k].area);
                    const std::uint32_t native = codec.nativeFor(areas[k].colour);
                    for (int y = top; y < bottom && !a.empty(); ++y)
                        fillSpan(b, y, static_cast<int>(a.left), static_cast<int>(a.right), native);
                }
            }
        }
        i = j;
    }
}

void Picture::FloodFill(int x, int y, Rgb color)
{
    const Bitmap& current = *content_;
    if (x < 0 || y < 0 || x >= current.width || y >= current.height || Brush.Style() == BrushStyle::bsClear)
        return;
    const PixelCodec codec(current);
    // `paint` is the value as stored, so a painted pixel shows colourOf(paint)
    // and, that not being `color`, never matches again: the fill always ends.
    const std::uint32_t paint = codec.nativeFor(Brush.Color());
    if (codec.colourOf(paint) == color || codec.colourOf(codec.native(current, x, y)) != color)
        return;  // nothing to fill, or painting would not change the colour

    Bitmap& b = modify();
    if (b.bitsPerPixel == 8) {
        std::vector<std::uint8_t> matching;
        for (std::uint32_t i = 0; i < 256; ++i)
            if (codec.colourOf(i) == color)
                matching.push_back(static_cast<std::uint8_t>(i));
        if (matching.size() == 1) {
            fillByteRuns(b, x, y, matching.front(), static_cast<std::uint8_t>(paint), journal_.to);
            return;
        }
    }
    scanlineFill(
        b.width, b.height, x, y, [&](int px, int py) { return codec.colourOf(codec.native(b, px, py)) == color; },
        [&](int py, int left, int right) {
            if (journal_.to)
                journal_.to->beforeWrite(b, {left, py, right + 1, py + 1});
            fillSpan(b, py, left, right + 1, paint);
        });
}

}  // namespace torvanel
