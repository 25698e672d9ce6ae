#include "BmpCodec.h"

#include "EditorError.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace torvanel {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionBitFields = 3;

// Where the decoder takes a file's bytes from, in order. It asks for exactly
// what the headers announce, so a source never has to hold more than that.
class Source {
public:
    virtual ~Source() = default;

    // Up to n further bytes, fewer only where the file ends. The bytes stay
    // valid until the next call.
    virtual std::span<const std::uint8_t> upTo(std::size_t n) = 0;

    // Exactly n further bytes, or the stream error when the file ends first.
    std::span<const std::uint8_t> take(std::size_t n)
    {
        const auto s = upTo(n);
        if (s.size() < n)
            throw EditorError::streamRead();
        return s;
    }
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::span<const std::uint8_t> data) : data_(data) {}

    std::span<const std::uint8_t> upTo(std::size_t n) override
    {
        const auto s = data_.subspan(pos_, std::min(n, data_.size() - pos_));
        pos_ += s.size();
        return s;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

class StreamSource final : public Source {
public:
    explicit StreamSource(std::istream& in) : in_(in) {}

    std::span<const std::uint8_t> upTo(std::size_t n) override
    {
        // The buffer grows a chunk at a time as the bytes arrive, so that a
        // count announced by a header costs memory only as far as the file
        // really holds it.
        constexpr std::size_t kFirstChunk = 64 << 10;
        buffer_.clear();
        while (buffer_.size() < n && in_.good()) {
            const std::size_t have = buffer_.size();
            const std::size_t want = std::min(n - have, std::max(have, kFirstChunk));
            buffer_.resize(have + want);
            in_.read(reinterpret_cast<char*>(buffer_.data() + have), static_cast<std::streamsize>(want));
            buffer_.resize(have + static_cast<std::size_t>(in_.gcount()));
        }
        if (in_.bad())
            throw EditorError::streamRead();
        return buffer_;
    }

private:
    std::istream& in_;
    std::vector<std::uint8_t> buffer_;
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

class Writer {
public:
    explicit Writer(std::size_t size) { out_.reserve(size); }
    void u16(std::uint32_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }
    void u8(std::uint8_t v) { out_.push_back(v); }
    void append(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void bytes(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> out_;
};

Bitmap decode(Source& in)
{
    const auto fileHeader = in.upTo(kFileHeaderSize);
    if (fileHeader.empty())
        return Bitmap{};
    if (fileHeader.size() < kFileHeaderSize)
        throw EditorError::streamRead();
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
        throw EditorError::invalidBitmap();
    // The rest of the file header, the pixel offset included, is not used:
    // the colour table follows the info header and the pixels follow the table.

    const std::uint32_t headerSize = u32(in.take(4), 0);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
        throw EditorError::invalidBitmap();
    const auto header = in.take(headerSize - 4);  // without the size field itself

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
        std::span<const std::uint8_t> maskBytes;
        if (headerSize == kInfoHeaderSize)
            maskBytes = in.take(12);  // the header's bytes are not used after this
        else if (headerSize >= kInfoHeaderSize + 12)
            maskBytes = header.subspan(kInfoHeaderSize - 4, 12);
        else
            throw EditorError::invalidBitmap();
        for (std::size_t i = 0; i < 3; ++i)
            b.masks[i] = u32(maskBytes, 4 * i);
    } else if (compression != kCompressionNone) {
        throw EditorError::invalidBitmap();  // run-length and embedded formats
    }

    b.bottomUp = height > 0;
    const std::int64_t rows = height > 0 ? height : -height;
    b.stride = Bitmap::strideFor(width, b.bitsPerPixel);
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(b.stride) * static_cast<std::uint64_t>(rows);
    if (pixelBytes > kMaxPixelBytes || width > INT32_MAX / 32)
        throw EditorError::invalidBitmap();
    b.width = static_cast<std::int32_t>(width);
    b.height = static_cast<std::int32_t>(rows);

    const std::uint64_t tableEntries = coloursUsed != 0 ? coloursUsed
        : b.bitsPerPixel <= 8                           ? (1u << b.bitsPerPixel)
                                                        : 0;
    const std::size_t entrySize = b.coreHeader ? 3 : 4;
    const auto table = in.take(static_cast<std::size_t>(tableEntries) * entrySize);
    b.colourTable.resize(static_cast<std::size_t>(tableEntries));
    for (std::size_t i = 0; i < b.colourTable.size(); ++i)
        b.colourTable[i] = {table[i * entrySize + 2], table[i * entrySize + 1], table[i * entrySize]};

    // Pixels are read up to the smallest of what the header announces, what
    // the file holds and what the picture needs; the rest stays zero.
    const std::uint64_t announced = imageSize != 0 ? imageSize : pixelBytes;
    const auto fromFile = in.upTo(static_cast<std::size_t>(std::min(announced, pixelBytes)));
    const std::size_t available = fromFile.size();
    const std::uint8_t* data = fromFile.data();
    // Rows are appended top row first straight from the file, so that every
    // byte of the buffer is written once rather than zeroed and then copied.
    b.pixels.reserve(static_cast<std::size_t>(pixelBytes));
    for (std::size_t y = 0; y < static_cast<std::size_t>(b.height); ++y) {
        const std::size_t fileRow = b.bottomUp ? static_cast<std::size_t>(b.height) - 1 - y : y;
        const std::size_t from = fileRow * b.stride;
        const std::size_t held = from < available ? std::min(b.stride, available - from) : 0;
        if (held != 0)
            b.pixels.insert(b.pixels.end(), data + from, data + from + held);
        b.pixels.resize(b.pixels.size() + (b.stride - held));  // bytes the file lacks are zero
    }
    clearRowPadding(b);
    return b;
}

}  // namespace

Bitmap decodeBmp(std::span<const std::uint8_t> file)
{
    MemorySource in(file);
    return decode(in);
}

Bitmap readBmp(std::istream& file)
{
    StreamSource in(file);
    return decode(in);
}

std::vector<std::uint8_t> encodeBmp(const Bitmap& b)
{
    if (b.empty())
        return {};
    const bool writeMasks = b.bitFields && !b.coreHeader;
    const std::size_t headerSize = b.coreHeader ? kCoreHeaderSize : kInfoHeaderSize;
    const std::size_t entrySize = b.coreHeader ? 3 : 4;
    // A file may list more colours than its pixels can index (they are read,
    // as they lie before the pixels); what we write keeps the 2^bits that a
    // bitmap of that depth may have, so that other programs read it.
    const std::size_t tableEntries
        = b.indexed() ? std::min(b.colourTable.size(), std::size_t{1} << b.bitsPerPixel) : b.colourTable.size();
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
