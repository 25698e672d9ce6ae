#include "BmpCodec.h"

#include "EditorError.h"
#include "RunLength.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <istream>
#include <new>
#include <stdexcept>

namespace torvanel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionRunLength8 = 1;
constexpr std::uint32_t kCompressionRunLength4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3;

// Where the decoder takes a file's bytes from, in order. It keeps only what
// the picture uses: the rest of an overlong header or colour table is passed
// over, so memory stays bounded by the picture whatever the headers announce.
class Source {
public:
    virtual ~Source() = default;

    // Copies up to n further bytes to `to`, fewer only where the file ends;
    // gives how many it copied.
    virtual std::size_t read(std::uint8_t* to, std::size_t n) = 0;

    // Passes over n further bytes, or throws the stream error when the file
    // ends first.
    virtual void skip(std::uint64_t n) = 0;

    // Fills the picture's rows, top row first, from the next `fileBytes`
    // bytes of the file (its rows in file order); rows or bytes the file
    // lacks are zero.
    virtual void readRows(Bitmap& b, std::size_t fileBytes) = 0;

    // The next of the following `most` bytes of the file, as many as it
    // holds and the source gives at once: none where the file ends. Valid
    // until the next call.
    virtual std::span<const std::uint8_t> piece(std::uint64_t most) = 0;

    // Exactly n further bytes into `to`, or the stream error when the file
    // ends first.
    void take(std::uint8_t* to, std::size_t n)
    {
        if (read(to, n) < n)
            throw EditorError::streamRead();
    }
};

// Rows are made and filled a block of about this many bytes at a time, small
// enough to stay in the cache between the two.
constexpr std::size_t kRowBlock = 256 << 10;

// Pictures up to this size are taken to lie in the cache while they are read.
constexpr std::size_t kCachedPicture = 4 << 20;

std::size_t rowsPerBlock(const Bitmap& b) { return std::max<std::size_t>(1, kRowBlock / b.stride); }

// Appends n zero rows to the picture, whose buffer holds room for them;
// gives the first.
std::uint8_t* appendRows(Bitmap& b, std::size_t n)
{
    const std::size_t at = b.pixels.size();
    b.pixels.resize(at + n * b.stride);
    return b.pixels.data() + at;
}

class MemorySource final : public Source {
public:
    explicit MemorySource(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t read(std::uint8_t* to, std::size_t n) override
    {
        const auto s = next(n);
        std::copy(s.begin(), s.end(), to);
        return s.size();
    }

    void skip(std::uint64_t n) override
    {
        if (n > data_.size() - pos_)
            throw EditorError::streamRead();
        pos_ += static_cast<std::size_t>(n);
    }

    void readRows(Bitmap& b, std::size_t fileBytes) override
    {
        const auto fromFile = next(fileBytes);
        const std::size_t available = fromFile.size();
        const std::uint8_t* data = fromFile.data();
        if (!b.bottomUp) {  // the rows as they lie, at once; bytes the file lacks are zero
            b.pixels.assign(data, data + available);
            b.pixels.resize(b.stride * static_cast<std::size_t>(b.height));
            return;
        }
        // A bottom-up file's rows are appended top row first, so the file is
        // read from its end. Where it is larger than the cache, reading it a
        // row at a time backwards stalls at every row: each block of rows is
        // then made (zeroed while it is in the cache) and its rows copied into
        // it from the file read forwards. A smaller one, as a map is, is in
        // the cache and its rows are appended as they are, so that every
        // byte is written once.
        const auto rows = static_cast<std::size_t>(b.height);
        b.pixels.reserve(b.stride * rows);
        if (b.stride * rows <= kCachedPicture) {
            for (std::size_t y = 0; y < rows; ++y) {
                const std::size_t from = (rows - 1 - y) * b.stride;
                const std::size_t held = from < available ? std::min(b.stride, available - from) : 0;
                if (held != 0)
                    b.pixels.insert(b.pixels.end(), data + from, data + from + held);
                b.pixels.resize(b.pixels.size() + (b.stride - held));  // bytes the file lacks are zero
            }
            return;
        }
        for (std::size_t done = 0; done < rows;) {
            const std::size_t n = std::min(rowsPerBlock(b), rows - done);
            std::uint8_t* block = appendRows(b, n);
            for (std::size_t i = n; i-- > 0;) {  // the file's rows of the block, in file order
                const std::size_t from = (rows - 1 - done - i) * b.stride;
                if (from < available)
                    std::memcpy(block + i * b.stride, data + from, std::min(b.stride, available - from));
            }
            done += n;
        }
    }

    std::span<const std::uint8_t> piece(std::uint64_t most) override
    {
        return next(static_cast<std::size_t>(std::min<std::uint64_t>(most, data_.size() - pos_)));
    }

private:
    std::span<const std::uint8_t> next(std::size_t n)
    {
        const auto s = data_.subspan(pos_, std::min(n, data_.size() - pos_));
        pos_ += s.size();
        return s;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Bytes a stream is asked for at once when it reads pixels.
constexpr std::size_t kReadBlock = 1 << 20;

class StreamSource final : public Source {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}

    std::size_t read(std::uint8_t* to, std::size_t n) override
    {
        in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
        if (in_.bad())
            throw EditorError::streamRead();
        return static_cast<std::size_t>(in_.gcount());
    }

    void skip(std::uint64_t n) override
    {
        if (n == 0 || seekOver(n))
            return;
        // A pipe or another source that cannot seek: read and drop.
        in_.ignore(static_cast<std::streamsize>(n));
        if (in_.bad() || static_cast<std::uint64_t>(in_.gcount()) < n)
            throw EditorError::streamRead();
    }

    void readRows(Bitmap& b, std::size_t fileBytes) override
    {
        // Straight into the picture's buffer, a block of rows at a time made
        // (zeroed while it is in the cache) and read into, so that the
        // picture is written once more only where it is still in the cache.
        // A bottom-up file's blocks are read from its end, each block's rows
        // turned the right way up in place; a stream that cannot seek is read
        // forwards into the whole picture instead.
        const auto rows = static_cast<std::size_t>(b.height);
        if (b.stride == 0)
            return;
        const std::uint64_t start = b.bottomUp ? bytesLeft() : 0;
        if (b.bottomUp && start == kCannotSeek)
            return readRowsForwards(b, fileBytes);
        const std::size_t available
            = b.bottomUp ? static_cast<std::size_t>(std::min<std::uint64_t>(fileBytes, start)) : fileBytes;
        const std::streamoff base = b.bottomUp ? static_cast<std::streamoff>(in_.tellg()) : 0;
        b.pixels.reserve(b.stride * rows);
        bool ended = false;  // a file read forwards ended: the rest stays zero
        for (std::size_t done = 0; done < rows;) {
            const std::size_t n = std::min(rowsPerBlock(b), rows - done);
            std::uint8_t* block = appendRows(b, n);
            done += n;
            const std::size_t from = (b.bottomUp ? rows - done : done - n) * b.stride;
            const std::size_t wanted = !ended && from < available ? std::min(n * b.stride, available - from) : 0;
            if (wanted == 0)
                continue;
            if (b.bottomUp) {
                in_.clear();  // a file cut since its end was found reads short, and the rest stays zero
                in_.seekg(base + static_cast<std::streamoff>(from));
                if (!in_)
                    throw EditorError::streamRead();
            }
            ended = read(block, wanted) < wanted;
            if (b.bottomUp)
                reverseRows(b, block, n);
        }
    }

    std::span<const std::uint8_t> piece(std::uint64_t most) override
    {
        block_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(most, kReadBlock)));
        return std::span(block_).first(read(block_.data(), block_.size()));
    }

private:
    // Moves n bytes on where the source can seek, after making sure that the
    // file holds them: a file system lets a seek go past the end. False when
    // the source cannot seek, with nothing read.
    bool seekOver(std::uint64_t n)
    {
        const std::streamoff here = in_.tellg();
        if (here < 0)
            return false;
        in_.seekg(0, std::ios::end);
        const std::streamoff end = in_.tellg();
        if (end < 0) {  // it tells where it is but cannot find its end: go back, read and drop
            in_.clear();
            in_.seekg(here);
            if (!in_)
                throw EditorError::streamRead();
            return false;
        }
        if (end < here || static_cast<std::uint64_t>(end - here) < n)
            throw EditorError::streamRead();
        in_.seekg(here + static_cast<std::streamoff>(n));
        if (!in_)
            throw EditorError::streamRead();
        return true;
    }

    static constexpr std::uint64_t kCannotSeek = UINT64_MAX;

    // Bytes from here to the file's end, staying here; kCannotSeek where the
    // stream cannot tell.
    std::uint64_t bytesLeft()
    {
        const std::streamoff here = in_.tellg();
        if (here < 0)
            return kCannotSeek;
        in_.seekg(0, std::ios::end);
        const std::streamoff end = in_.tellg();
        in_.clear();
        in_.seekg(here);
        if (!in_)
            throw EditorError::streamRead();
        return end < here ? kCannotSeek : static_cast<std::uint64_t>(end - here);
    }

    // The whole picture made at once and read into a block at a time, each
    // block of a bottom-up file turned the right way up in place while it
    // is in the cache.
    void readRowsForwards(Bitmap& b, std::size_t fileBytes)
    {
        const auto rows = static_cast<std::size_t>(b.height);
        b.pixels.resize(b.stride * rows);
        const std::size_t blockRows = rowsPerBlock(b);
        for (std::size_t done = 0; done * b.stride < fileBytes && done < rows;) {
            const std::size_t n = std::min(blockRows, rows - done);
            const std::size_t first = b.bottomUp ? rows - done - n : done;
            const std::size_t wanted = std::min(n * b.stride, fileBytes - done * b.stride);
            const std::size_t got = read(b.row(static_cast<int>(first)), wanted);
            if (b.bottomUp)
                reverseRows(b, b.row(static_cast<int>(first)), n);
            if (got < wanted)
                return;  // the file ends here: the rest stays zero
            done += n;
        }
    }

    static void reverseRows(const Bitmap& b, std::uint8_t* block, std::size_t n)
    {
        for (std::size_t top = 0, bottom = n - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(block + top * b.stride, block + (top + 1) * b.stride, block + bottom * b.stride);
    }

    std::istream& in_;
    std::vector<std::uint8_t> block_;  // the last piece read
};

// The compressed pixels of a run-length file: the next `limit` bytes of the
// source at most.
class RunLengthPixels final : public RunLengthData {
public:
    RunLengthPixels(Source& in, std::uint64_t limit) : in_(in), left_(limit) {}

    std::span<const std::uint8_t> next() override
    {
        const auto p = in_.piece(left_);
        left_ -= p.size();
        return p;
    }

private:
    Source& in_;
    std::uint64_t left_;
};

std::uint16_t u16(std::span<const std::uint8_t> s, std::size_t at)
{
    return static_cast<std::uint16_t>(s[at] | s[at + 1] << 8);
}

std::uint32_t u32(std::span<const std::uint8_t> s, std::size_t at)
{
    return static_cast<std::uint32_t>(s[at]) | static_cast<std::uint32_t>(s[at + 1]) << 8
        | static_cast<std::uint32_t>(s[at + 2]) << 16 | static_cast<std::uint32_t>(s[at + 3]) << 24;
}

std::int32_t s32(std::span<const std::uint8_t> s, std::size_t at) { return static_cast<std::int32_t>(u32(s, at)); }

bool supportedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// Most colour-table entries a picture of that depth keeps, read or written
// alike: 2^bits for an indexed picture, whose pixels can index no more, and
// a bounded colour list for more bits.
std::size_t colourLimit(int bits) { return bits <= 8 ? std::size_t{1} << bits : kMaxColourList; }

// Bits of a row beyond the last pixel are not part of the picture; zero them
// so that a picture always writes back with clean padding.
void clearRowPadding(Bitmap& b)
{
    const std::size_t used = (static_cast<std::size_t>(b.width) * b.bitsPerPixel + 7) / 8;
    const int spareBits = static_cast<int>(used * 8 - static_cast<std::size_t>(b.width) * b.bitsPerPixel);
    const auto keep = static_cast<std::uint8_t>(0xFF << spareBits);
    if (spareBits == 0 && used == b.stride)
        return;  // rows fill their stride exactly, as a map's 880 bytes do
    for (int y = 0; y < b.height; ++y) {
        std::uint8_t* row = b.row(y);
        if (spareBits)
            row[used - 1] &= keep;
        std::memset(row + used, 0, b.stride - used);
    }
}

// The file's size is known before its first byte, so its buffer is made at
// that size once and filled in place. It never grows: growing by push_back
// after a reserve had GCC 14's Release build warn of freeing a pointer that
// new did not return, on the path of a reallocation that never happens.
class Writer {
public:
    explicit Writer(std::size_t size) : out_(size) {}
    void u16(std::uint32_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }
    void u8(std::uint8_t v) { append(&v, 1); }
    void append(const std::uint8_t* p, std::size_t n)
    {
        // A size reckoned wrong is a fault of this file: it must neither write
        // past the buffer nor hand out a file with a tail of zeros.
        if (n > out_.size() - at_)
            throw std::logic_error("bitmap writer: the file is longer than its reckoned size");
        std::memcpy(out_.data() + at_, p, n);
        at_ += n;
    }
    std::vector<std::uint8_t> take()
    {
        if (at_ != out_.size())
            throw std::logic_error("bitmap writer: the file is shorter than its reckoned size");
        return std::move(out_);
    }

private:
    void bytes(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> out_;
    std::size_t at_ = 0;
};

Bitmap decode(Source& in)
{
    std::array<std::uint8_t, kFileHeaderSize> fileHeader{};
    const std::size_t got = in.read(fileHeader.data(), fileHeader.size());
    if (got == 0)
        return Bitmap{};
    if (got < kFileHeaderSize)
        throw EditorError::streamRead();
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        throw EditorError::invalidBitmap();
    // The rest of the file header, the pixel offset included, is not used:
    // the colour table follows the info header and the pixels follow the table.

    std::array<std::uint8_t, 4> sizeField{};
    in.take(sizeField.data(), sizeField.size());
    const std::uint32_t headerSize = u32(sizeField, 0);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
        throw EditorError::invalidBitmap();
    // Kept: the fields of the 40-byte form and the masks that a longer header
    // carries right after them (without the size field itself). The rest of a
    // longer header is passed over, though the file must still hold it.
    std::array<std::uint8_t, kInfoHeaderSize - 4 + 12> header{};
    const std::size_t keptHeader = std::min<std::size_t>(headerSize - 4, header.size());
    in.take(header.data(), keptHeader);
    in.skip(headerSize - 4 - keptHeader);

    Bitmap b;
    std::int64_t width, height;
    int planes;
    std::uint32_t compression = kCompressionNone;
    std::uint64_t imageSize = 0;
    std::uint64_t coloursUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        b.coreHeader = true;
        width = u16(header, 0);
        height = static_cast<std::int16_t>(u16(header, 2));
        planes = u16(header, 4);
        b.bitsPerPixel = u16(header, 6);
    } else {
        width = s32(header, 0);
        height = s32(header, 4);
        planes = u16(header, 8);
        b.bitsPerPixel = u16(header, 10);
        compression = u32(header, 12);
        imageSize = u32(header, 16);
        b.xPixelsPerMetre = s32(header, 20);
        b.yPixelsPerMetre = s32(header, 24);
        coloursUsed = u32(header, 28);
        b.importantColours = u32(header, 32);
    }

    if (planes != 1 || !supportedDepth(b.bitsPerPixel) || width <= 0 || height == 0)
        throw EditorError::invalidBitmap();
    if (compression == kCompressionBitFields) {
        if (b.bitsPerPixel != 16 && b.bitsPerPixel != 32)
            throw EditorError::invalidBitmap();
        b.bitFields = true;
        std::array<std::uint8_t, 12> maskBytes{};
        if (headerSize == kInfoHeaderSize)
            in.take(maskBytes.data(), maskBytes.size());
        else if (headerSize >= kInfoHeaderSize + 12)
            std::copy_n(header.begin() + (kInfoHeaderSize - 4), maskBytes.size(), maskBytes.begin());
        else
            throw EditorError::invalidBitmap();
        for (std::size_t i = 0; i < 3; ++i)
            b.masks[i] = u32(maskBytes, 4 * i);
    } else if (compression == kCompressionRunLength8 || compression == kCompressionRunLength4) {
        // Each form for its own depth; the runs fill rows from the bottom
        // up, so a top-down run-length file has no meaning.
        if (b.bitsPerPixel != (compression == kCompressionRunLength8 ? 8 : 4) || height < 0)
            throw EditorError::invalidBitmap();
    } else if (compression != kCompressionNone) {
        throw EditorError::invalidBitmap();  // other run-length and embedded formats
    }

    // The one limit on size is the pixel buffer's: a 1-bit row may be far
    // wider than a 32-bit one.
    b.bottomUp = height > 0;
    const std::int64_t rows = height > 0 ? height : -height;
    b.stride = Bitmap::strideFor(width, b.bitsPerPixel);
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(b.stride) * static_cast<std::uint64_t>(rows);
    if (pixelBytes > kMaxPixelBytes)
        throw EditorError::invalidBitmap();
    b.width = static_cast<std::int32_t>(width);
    b.height = static_cast<std::int32_t>(rows);

    const std::uint64_t tableEntries = coloursUsed != 0 ? coloursUsed : b.indexed() ? (1u << b.bitsPerPixel) : 0;
    // The rest of a longer table is passed over, though the file must still
    // hold it before the pixels.
    const std::size_t keptEntries
        = static_cast<std::size_t>(std::min<std::uint64_t>(tableEntries, colourLimit(b.bitsPerPixel)));
    const std::size_t entrySize = b.coreHeader ? 3 : 4;
    std::vector<std::uint8_t> table(keptEntries * entrySize);
    in.take(table.data(), table.size());
    in.skip((tableEntries - keptEntries) * entrySize);
    b.colourTable.resize(keptEntries);
    for (std::size_t i = 0; i < keptEntries; ++i)
        b.colourTable[i] = {table[i * entrySize + 2], table[i * entrySize + 1], table[i * entrySize]};

    if (compression == kCompressionRunLength8 || compression == kCompressionRunLength4) {
        // Compressed data are read up to what the header announces, or to the
        // end of the file where it announces none, and only as far as the
        // picture takes them.
        b.pixels.assign(static_cast<std::size_t>(pixelBytes), 0);
        RunLengthPixels data(in, imageSize != 0 ? imageSize : UINT64_MAX);
        decodeRunLength(data, b);
        return b;
    }

    // Pixels are read up to the smallest of what the header announces, what
    // the file holds and what the picture needs; the rest stays zero.
    const std::uint64_t announced = imageSize != 0 ? imageSize : pixelBytes;
    in.readRows(b, static_cast<std::size_t>(std::min(announced, pixelBytes)));
    clearRowPadding(b);
    return b;
}

// Nothing but the program's own errors leaves the reader: a picture too large
// for the memory left is as unreadable as a broken one, and the exception of
// a stream set to throw on its faults is taken for the stream error.
Bitmap decodeGuarded(Source& in)
{
    try {
        return decode(in);
    } catch (const std::bad_alloc&) {
        throw EditorError::invalidBitmap();
    } catch (const std::ios_base::failure&) {
        throw EditorError::streamRead();
    }
}

}  // namespace

Bitmap decodeBmp(std::span<const std::uint8_t> file)
{
    MemorySource in(file);
    return decodeGuarded(in);
}

Bitmap readBmp(std::istream& file)
{
    StreamSource in(file);
    return decodeGuarded(in);
}

BmpSize bmpSize(std::span<const std::uint8_t> file)
{
    constexpr std::size_t at = kFileHeaderSize + 4;  // the fields after the info header's size
    if (file.size() < at || file[0] != 'B' || file[1] != 'M')
        return {};
    const std::uint32_t headerSize = u32(file, kFileHeaderSize);
    std::int64_t width, height;
    if (headerSize == kCoreHeaderSize && file.size() >= at + 4) {
        width = u16(file, at);
        height = static_cast<std::int16_t>(u16(file, at + 2));
    } else if (headerSize >= kInfoHeaderSize && file.size() >= at + 8) {
        width = s32(file, at);
        height = s32(file, at + 4);
    } else {
        return {};
    }
    // A negative height says the rows are stored from the top.
    height = height < 0 ? -height : height;
    if (width <= 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::vector<std::uint8_t> encodeBmp(const Bitmap& b)
{
    if (b.empty())
        return {};
    const bool writeMasks = b.bitFields && !b.coreHeader;
    const std::size_t headerSize = b.coreHeader ? kCoreHeaderSize : kInfoHeaderSize;
    const std::size_t entrySize = b.coreHeader ? 3 : 4;
    // A picture made in memory may carry a longer table than a read one
    // does; it is written with what a read would keep, so that it reads back
    // the same and other programs read it.
    const std::size_t tableEntries = std::min(b.colourTable.size(), colourLimit(b.bitsPerPixel));
    const std::size_t offset = kFileHeaderSize + headerSize + (writeMasks ? 12 : 0) + entrySize * tableEntries;
    const std::size_t imageSize = b.stride * static_cast<std::size_t>(b.height);

    Writer out(offset + imageSize);
    out.u8('B');
    out.u8('M');
    out.u32(static_cast<std::uint32_t>(offset + imageSize));
    out.u16(0);
    out.u16(0);
    out.u32(static_cast<std::uint32_t>(offset));
    const auto signedHeight = static_cast<std::uint32_t>(b.bottomUp ? b.height : -b.height);
    if (b.coreHeader) {
        out.u32(kCoreHeaderSize);
        out.u16(static_cast<std::uint32_t>(b.width));
        out.u16(signedHeight);
        out.u16(1);
        out.u16(b.bitsPerPixel);
    } else {
        out.u32(kInfoHeaderSize);
        out.u32(static_cast<std::uint32_t>(b.width));
        out.u32(signedHeight);
        out.u16(1);
        out.u16(b.bitsPerPixel);
        out.u32(writeMasks ? kCompressionBitFields : kCompressionNone);
        out.u32(static_cast<std::uint32_t>(imageSize));
        out.u32(static_cast<std::uint32_t>(b.xPixelsPerMetre));
        out.u32(static_cast<std::uint32_t>(b.yPixelsPerMetre));
        out.u32(static_cast<std::uint32_t>(tableEntries));
        out.u32(b.importantColours);
        if (writeMasks)
            for (std::uint32_t m : b.masks)
                out.u32(m);
    }
    for (const Rgb& c : std::span(b.colourTable).first(tableEntries)) {
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        if (!b.coreHeader)
            out.u8(0);
    }
    for (int i = 0; i < b.height; ++i)
        out.append(b.row(b.bottomUp ? b.height - 1 - i : i), b.stride);
    return out.take();
}

}  // namespace torvanel
