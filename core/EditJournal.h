#pragma once

#include "Bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace torvanel {

// A rectangle of picture pixels: left and top inside, right and bottom just
// outside.
struct PixelArea {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    // The smallest area holding both.
    PixelArea united(const PixelArea& other) const
    {
        if (empty())
            return other;
        if (other.empty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    bool operator==(const PixelArea&) const = default;
};

// What an edit overwrote, kept so that it can be taken back: the bytes of
// each tile of the picture (a block of rows and of bytes within them, about
// 4 KiB) as they were before the edit first wrote into it. Taking back a
// press on a large map then costs what the press drew, not a copy of the
// whole picture, and so does keeping it. The tiles bound what is kept by the
// picture's size however many small areas an edit writes; an edit that
// writes a few long, narrow areas once each has them kept exactly instead.
class EditJournal {
public:
    EditJournal() = default;
    EditJournal(const EditJournal& other);
    EditJournal& operator=(const EditJournal& other);
    EditJournal(EditJournal&&) = default;
    EditJournal& operator=(EditJournal&&) = default;
    ~EditJournal() = default;

    // Starts over for an edit of `bitmap`: nothing is kept.
    void start(const Bitmap& bitmap);

    // Called before the pixels of `area` are written: keeps the tiles of the
    // picture it touches that are not kept yet.
    void beforeWrite(const Bitmap& bitmap, PixelArea area);
    // Called before the pixels of `area` are written: keeps its bytes as
    // they are, without the rest of the tiles it touches.
    void keepExactly(const Bitmap& bitmap, PixelArea area);

    // Writes back what was kept, so the bitmap is again as at start(), and
    // forgets it.
    void restore(Bitmap& bitmap);
    // Writes back what was kept into `copy`, a copy of the bitmap as it is.
    void restoreInto(Bitmap& copy) const;

    // Where the edit may have changed pixels: every area it announced.
    PixelArea changedArea() const { return changed_; }
    std::size_t keptBytes() const { return keptBytes_; }
    bool empty() const { return kept_.empty(); }

private:
    // A block of the picture's bytes: its first row and byte, and its size.
    struct Extent {
        std::size_t top, left, rows, width;
    };
    // What was kept of one block, a tile or an exact area (no tile).
    struct Kept {
        static constexpr std::size_t kNoTile = SIZE_MAX;
        std::size_t tile;
        Extent extent;
        const std::uint8_t* bytes;
    };
    Extent extent(std::size_t tile) const;
    // The area clipped to the picture, noted as changed; nothing when empty.
    std::optional<PixelArea> announce(const Bitmap& bitmap, PixelArea area);
    void keep(const Bitmap& bitmap, std::size_t tile, Extent e);
    std::uint8_t* storage(std::size_t n);

    // The tiling of the picture being edited.
    std::size_t stride_ = 0;
    std::int64_t height_ = 0;
    std::size_t tileBytes_ = 1, tileRows_ = 1, tilesAcross_ = 0;
    // Per tile: whether it is kept. Only the entries of kept tiles are ever
    // set, so starting over clears just those.
    std::vector<bool> isKept_;
    // In the order kept. A block kept later may hold bytes that one kept
    // before it had already seen written, so they are written back from the
    // last to the first: each byte then ends as the first block kept of it
    // holds it, which is as it was before the edit.
    std::vector<Kept> kept_;
    // The kept bytes, in blocks that are never moved; the first block is
    // kept from edit to edit, so a small edit allocates nothing.
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::size_t blocksUsed_ = 0;
    std::size_t usedInLastBlock_ = 0;
    std::size_t keptBytes_ = 0;
    PixelArea changed_;
};

}  // namespace torvanel
