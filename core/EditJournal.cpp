#include "EditJournal.h"

#include <cstring>

namespace torvanel {

namespace {

constexpr std::size_t kTileSize = 4096;      // bytes of a tile at most
constexpr std::size_t kTileWidth = 64;       // bytes of a row within a tile cut from longer rows
constexpr std::size_t kBlockSize = 1 << 20;  // bytes of a storage block

// Copies `rows` rows of `width` bytes between memory laid out with the two
// row distances. Most tiles are cut from long rows: their 64 bytes are
// copied inline, without a call.
void copyRows(std::uint8_t* to, std::size_t toStride, const std::uint8_t* from, std::size_t fromStride,
              std::size_t rows, std::size_t width)
{
    if (width == toStride && width == fromStride) {
        std::memcpy(to, from, rows * width);  // whole rows lie one after the other
    } else if (width == kTileWidth) {
        for (std::size_t r = 0; r < rows; ++r)
            std::memcpy(to + r * toStride, from + r * fromStride, kTileWidth);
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
    for (const KeptTile& t : other.kept_) {
        const TileExtent e = extent(t.tile);
        std::uint8_t* to = storage(e.rows * e.width);
        std::memcpy(to, t.bytes, e.rows * e.width);
        kept_.push_back({t.tile, to});
    }
    return *this;
}

void EditJournal::start(const Bitmap& bitmap)
{
    // A tile holds 4 KiB: 64 bytes of 64 rows, or whole rows of a narrower
    // picture. So a stamp keeps little more than it covers, and so does the
    // border restore, whose bands are narrow and long.
    stride_ = bitmap.stride;
    height_ = bitmap.height;
    tileBytes_ = std::clamp<std::size_t>(stride_, 1, kTileWidth);
    tileRows_ = std::max<std::size_t>(1, kTileSize / tileBytes_);
    tilesAcross_ = (stride_ + tileBytes_ - 1) / tileBytes_;
    const std::size_t tilesDown = (static_cast<std::size_t>(height_) + tileRows_ - 1) / tileRows_;
    if (isKept_.size() != tilesAcross_ * tilesDown)
        isKept_.assign(tilesAcross_ * tilesDown, false);
    else
        for (const KeptTile& t : kept_)
            isKept_[t.tile] = false;
    kept_.clear();
    // A large edit's blocks go back; the first one serves the next edit.
    blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
    blocksUsed_ = 0;
    usedInLastBlock_ = 0;
    keptBytes_ = 0;
    changed_ = {};
}

void EditJournal::beforeWrite(const Bitmap& bitmap, PixelArea area)
{
    // The drawing operations clip before they write; clipped here as well,
    // since a tile beyond the picture has no flag to look up.
    area = {std::max<std::int64_t>(area.left, 0), std::max<std::int64_t>(area.top, 0),
            std::min<std::int64_t>(area.right, bitmap.width), std::min<std::int64_t>(area.bottom, bitmap.height)};
    if (area.empty())
        return;
    changed_ = changed_.united(area);
    const auto bits = static_cast<std::int64_t>(bitmap.bitsPerPixel);
    const auto firstByte = static_cast<std::size_t>(area.left * bits / 8);
    const auto endByte = static_cast<std::size_t>((area.right * bits + 7) / 8);
    const std::size_t firstTileX = firstByte / tileBytes_, lastTileX = (endByte - 1) / tileBytes_;
    const std::size_t firstTileY = static_cast<std::size_t>(area.top) / tileRows_;
    const std::size_t lastTileY = static_cast<std::size_t>(area.bottom - 1) / tileRows_;
    for (std::size_t ty = firstTileY; ty <= lastTileY; ++ty)
        for (std::size_t tx = firstTileX; tx <= lastTileX; ++tx)
            if (!isKept_[ty * tilesAcross_ + tx])
                keep(bitmap, ty * tilesAcross_ + tx);
}

EditJournal::TileExtent EditJournal::extent(std::size_t tile) const
{
    const std::size_t left = tile % tilesAcross_ * tileBytes_, top = tile / tilesAcross_ * tileRows_;
    return {top, left, std::min(tileRows_, static_cast<std::size_t>(height_) - top),
            std::min(tileBytes_, stride_ - left)};
}

void EditJournal::keep(const Bitmap& bitmap, std::size_t tile)
{
    const TileExtent e = extent(tile);
    std::uint8_t* to = storage(e.rows * e.width);
    copyRows(to, e.width, bitmap.row(static_cast<int>(e.top)) + e.left, stride_, e.rows, e.width);
    kept_.push_back({tile, to});
    isKept_[tile] = true;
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
    for (const KeptTile& t : kept_) {
        const TileExtent e = extent(t.tile);
        copyRows(copy.row(static_cast<int>(e.top)) + e.left, stride_, t.bytes, e.width, e.rows, e.width);
    }
}

}  // namespace torvanel
