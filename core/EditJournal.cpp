#include "EditJournal.h"

#include <cstring>

namespace torvanel {

namespace {

constexpr std::size_t kTileSize = 4096;      // bytes of a tile at most
constexpr std::size_t kTileWidth = 64;       // bytes of a row within a tile cut from longer rows
constexpr std::size_t kBlockSize = 1 << 20;  // bytes of a storage block

// Copies `rows` rows of `width` bytes between memory laid out with the two
// row distances. Most tiles are cut from long rows: their 64 bytes are
// copied inline, without a call, and so are the few bytes of each row of an
// exactly kept band along a picture's side.
void copyRows(std::uint8_t* to, std::size_t toStride, const std::uint8_t* from, std::size_t fromStride,
              std::size_t rows, std::size_t width)
{
    if (width == toStride && width == fromStride) {
        std::memcpy(to, from, rows * width);  // whole rows lie one after the other
    } else if (width == kTileWidth) {
        for (std::size_t r = 0; r < rows; ++r)
            std::memcpy(to + r * toStride, from + r * fromStride, kTileWidth);
    } else if (width >= 8 && width <= 32) {
        // Two overlapping copies of a fixed size cover the row.
        const std::size_t half = width >= 16 ? 16 : 8;
        for (std::size_t r = 0; r < rows; ++r) {
            std::uint8_t* t = to + r * toStride;
            const std::uint8_t* f = from + r * fromStride;
            if (half == 16) {
                std::memcpy(t, f, 16);
                std::memcpy(t + width - 16, f + width - 16, 16);
            } else {
                std::memcpy(t, f, 8);
                std::memcpy(t + width - 8, f + width - 8, 8);
            }
        }
    } else {
        for (std::size_t r = 0; r < rows; ++r)
            std::memcpy(to + r * toStride, from + r * fromStride, width);
    }
}

}  // namespace

EditJournal::EditJournal(const EditJournal& other) { *this = other; }

EditJournal& EditJournal::operator=(const EditJournal& other)
{
    if (this == &other)
        return *this;
    stride_ = other.stride_;
    height_ = other.height_;
    tileBytes_ = other.tileBytes_;
    tileRows_ = other.tileRows_;
    tilesAcross_ = other.tilesAcross_;
    isKept_ = other.isKept_;
    changed_ = other.changed_;
    keptBytes_ = other.keptBytes_;
    // The kept tiles move into storage of this journal's own.
    kept_.clear();
    blocks_.clear();
    blocksUsed_ = 0;
    usedInLastBlock_ = 0;
    for (const Kept& k : other.kept_) {
        std::uint8_t* to = storage(k.extent.rows * k.extent.width);
        std::memcpy(to, k.bytes, k.extent.rows * k.extent.width);
        kept_.push_back({k.tile, k.extent, to});
    }
    return *this;
}

void EditJournal::start(const Bitmap& bitmap)
{
    // A tile holds 4 KiB: 64 bytes of 64 rows, or whole rows of a narrower
    // picture. So a stamp keeps little more than it covers.
    stride_ = bitmap.stride;
    height_ = bitmap.height;
    tileBytes_ = std::clamp<std::size_t>(stride_, 1, kTileWidth);
    tileRows_ = std::max<std::size_t>(1, kTileSize / tileBytes_);
    tilesAcross_ = (stride_ + tileBytes_ - 1) / tileBytes_;
    const std::size_t tilesDown = (static_cast<std::size_t>(height_) + tileRows_ - 1) / tileRows_;
    if (isKept_.size() != tilesAcross_ * tilesDown)
        isKept_.assign(tilesAcross_ * tilesDown, false);
    else
        for (const Kept& k : kept_)
            if (k.tile != Kept::kNoTile)
                isKept_[k.tile] = false;
    kept_.clear();
    // A large edit's blocks go back; the first one serves the next edit.
    blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
    blocksUsed_ = 0;
    usedInLastBlock_ = 0;
    keptBytes_ = 0;
    changed_ = {};
}

std::optional<PixelArea> EditJournal::announce(const Bitmap& bitmap, PixelArea area)
{
    // The drawing operations clip before they write; clipped here as well,
    // since a tile beyond the picture has no flag to look up.
    area = {std::max<std::int64_t>(area.left, 0), std::max<std::int64_t>(area.top, 0),
            std::min<std::int64_t>(area.right, bitmap.width), std::min<std::int64_t>(area.bottom, bitmap.height)};
    if (area.empty())
        return std::nullopt;
    changed_ = changed_.united(area);
    return area;
}

void EditJournal::beforeWrite(const Bitmap& bitmap, PixelArea area)
{
    const std::optional<PixelArea> clipped = announce(bitmap, area);
    if (!clipped)
        return;
    area = *clipped;
    const auto bits = static_cast<std::int64_t>(bitmap.bitsPerPixel);
    const auto firstByte = static_cast<std::size_t>(area.left * bits / 8);
    const auto endByte = static_cast<std::size_t>((area.right * bits + 7) / 8);
    const std::size_t firstTileX = firstByte / tileBytes_, lastTileX = (endByte - 1) / tileBytes_;
    const std::size_t firstTileY = static_cast<std::size_t>(area.top) / tileRows_;
    const std::size_t lastTileY = static_cast<std::size_t>(area.bottom - 1) / tileRows_;
    for (std::size_t ty = firstTileY; ty <= lastTileY; ++ty)
        for (std::size_t tx = firstTileX; tx <= lastTileX; ++tx)
            if (const std::size_t tile = ty * tilesAcross_ + tx; !isKept_[tile]) {
                keep(bitmap, tile, extent(tile));
                isKept_[tile] = true;
            }
}

void EditJournal::keepExactly(const Bitmap& bitmap, PixelArea area)
{
    const std::optional<PixelArea> clipped = announce(bitmap, area);
    if (!clipped)
        return;
    // Whole bytes: pixels that share a byte with the area are kept along
    // with it, and the order of writing back gives them back as they were.
    const auto bits = static_cast<std::int64_t>(bitmap.bitsPerPixel);
    const auto firstByte = static_cast<std::size_t>(clipped->left * bits / 8);
    const auto endByte = static_cast<std::size_t>((clipped->right * bits + 7) / 8);
    const auto top = static_cast<std::size_t>(clipped->top), bottom = static_cast<std::size_t>(clipped->bottom);
    // In pieces no larger than a storage block: a band along a very wide
    // picture is kept a few rows, or a part of a row, at a time.
    const std::size_t pieceWidth = std::min(endByte - firstByte, kBlockSize);
    const std::size_t pieceRows = kBlockSize / pieceWidth;
    for (std::size_t left = firstByte; left < endByte; left += pieceWidth)
        for (std::size_t row = top; row < bottom; row += pieceRows)
            keep(bitmap, Kept::kNoTile,
                 {row, left, std::min(pieceRows, bottom - row), std::min(pieceWidth, endByte - left)});
}

EditJournal::Extent EditJournal::extent(std::size_t tile) const
{
    const std::size_t left = tile % tilesAcross_ * tileBytes_, top = tile / tilesAcross_ * tileRows_;
    return {top, left, std::min(tileRows_, static_cast<std::size_t>(height_) - top),
            std::min(tileBytes_, stride_ - left)};
}

void EditJournal::keep(const Bitmap& bitmap, std::size_t tile, Extent e)
{
    std::uint8_t* to = storage(e.rows * e.width);
    copyRows(to, e.width, bitmap.row(static_cast<int>(e.top)) + e.left, stride_, e.rows, e.width);
    kept_.push_back({tile, e, to});
    keptBytes_ += e.rows * e.width;
}

std::uint8_t* EditJournal::storage(std::size_t n)
{
    if (blocksUsed_ == 0 || usedInLastBlock_ + n > kBlockSize) {
        // Uninitialised: only the pages that tiles are copied into are ever
        // touched.
        if (blocksUsed_ == blocks_.size())
            blocks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockSize));
        ++blocksUsed_;
        usedInLastBlock_ = 0;
    }
    std::uint8_t* at = blocks_[blocksUsed_ - 1].get() + usedInLastBlock_;
    usedInLastBlock_ += n;
    return at;
}

void EditJournal::restore(Bitmap& bitmap)
{
    if (kept_.empty())
        return;
    restoreInto(bitmap);
    start(bitmap);
}

void EditJournal::restoreInto(Bitmap& copy) const
{
    for (auto k = kept_.rbegin(); k != kept_.rend(); ++k) {
        const Extent& e = k->extent;
        copyRows(copy.row(static_cast<int>(e.top)) + e.left, stride_, k->bytes, e.width, e.rows, e.width);
    }
}

}  // namespace torvanel
