#include "RunLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace torvanel {

namespace {

// Takes single bytes from the pieces; false where the data end.
class Bytes {
public:
    explicit Bytes(RunLengthData& data) : data_(data) {}

    bool take(std::uint8_t& v)
    {
        if (at_ == end_ && !refill())
            return false;
        v = *at_++;
        return true;
    }

    // Where the whole of the next n bytes lie in the current piece, the
    // common case, gives them at once and moves past them; else null.
    const std::uint8_t* span(std::size_t n)
    {
        if (static_cast<std::size_t>(end_ - at_) < n)
            return nullptr;
        const std::uint8_t* p = at_;
        at_ += n;
        return p;
    }

private:
    bool refill()
    {
        const auto piece = data_.next();
        at_ = piece.data();
        end_ = at_ + piece.size();
        return !piece.empty();
    }

    RunLengthData& data_;
    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

// Where the next pixel goes: a column (at most the width, where every later
// pixel of the row is cut) in a row counted from the bottom.
struct Cursor {
    std::size_t x = 0;
    std::size_t fromBottom = 0;
};

class Painter {
public:
    explicit Painter(Bitmap& b)
        : b_(b), width_(static_cast<std::size_t>(b.width)), rows_(static_cast<std::size_t>(b.height)),
          fourBits_(b.bitsPerPixel == 4)
    {
    }

    bool inside(const Cursor& c) const { return c.fromBottom < rows_; }

    // `count` pixels alternating between the two nibbles of `value` (4 bits)
    // or all of it (8 bits).
    void run(Cursor& c, std::size_t count, std::uint8_t value)
    {
        const std::size_t n = std::min(count, width_ - c.x);
        std::uint8_t* row = rowOf(c);
        if (fourBits_)
            runOfNibbles(row, c.x, n, value);
        else
            fill(row + c.x, value, n);
        c.x += n;
    }

    // One pixel of an absolute run; cut at the row's end.
    void pixel(Cursor& c, std::uint8_t value)
    {
        if (c.x == width_)
            return;
        if (fourBits_)
            setNibble(rowOf(c), c.x, value);
        else
            rowOf(c)[c.x] = value;
        ++c.x;
    }

    // An absolute run of `count` pixels whose bytes lie together: copied at
    // once, or for 4 bits from an odd column, a byte of the picture from the
    // halves of two bytes of the data.
    void copy(Cursor& c, const std::uint8_t* from, std::size_t count)
    {
        const std::size_t n = std::min(count, width_ - c.x);
        std::uint8_t* row = rowOf(c);
        if (!fourBits_)
            std::memcpy(row + c.x, from, n);
        else if (c.x % 2 == 0)
            copyNibbles(row + c.x / 2, from, n);
        else
            copyNibblesShifted(row + c.x / 2, from, n);
        c.x += n;
    }

    void moveRight(Cursor& c, std::size_t dx) const { c.x = std::min(width_, c.x + dx); }

private:
    std::uint8_t* rowOf(const Cursor& c) { return b_.row(static_cast<int>(rows_ - 1 - c.fromBottom)); }

    // Most runs of a map are short (a square's side, a grid line): eight
    // bytes at a time, where a string store costs more in starting than such
    // a run does in all.
    static void fill(std::uint8_t* to, std::uint8_t value, std::size_t n)
    {
        const std::uint64_t eight = value * 0x0101010101010101ull;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8)
            std::memcpy(to + i, &eight, 8);
        for (; i < n; ++i)
            to[i] = value;
    }

    static void setHigh(std::uint8_t& byte, int value) { byte = static_cast<std::uint8_t>((byte & 0x0F) | value << 4); }
    static void setLow(std::uint8_t& byte, int value) { byte = static_cast<std::uint8_t>((byte & 0xF0) | value); }

    static void setNibble(std::uint8_t* row, std::size_t x, int value)
    {
        if (x % 2 == 0)
            setHigh(row[x / 2], value);
        else
            setLow(row[x / 2], value);
    }

    // A run of 4-bit pixels: whole bytes of `value` where the pixels pair up
    // as the picture's bytes do, a nibble at either end where they do not. A
    // run from an odd column pairs its pixels the other way round.
    static void runOfNibbles(std::uint8_t* row, std::size_t x, std::size_t n, std::uint8_t value)
    {
        if (n == 0)
            return;
        std::uint8_t* to = row + x / 2;
        if (x % 2) {
            setLow(*to++, value >> 4);
            --n;
            value = static_cast<std::uint8_t>(value << 4 | value >> 4);
        }
        fill(to, value, n / 2);
        if (n % 2)
            setHigh(to[n / 2], value >> 4);
    }

    // `n` nibbles of `from`, high one first, to the picture's bytes from a
    // high nibble on: whole bytes, and the last pixel of an odd count alone.
    static void copyNibbles(std::uint8_t* to, const std::uint8_t* from, std::size_t n)
    {
        std::memcpy(to, from, n / 2);
        if (n % 2)
            setHigh(to[n / 2], from[n / 2] >> 4);
    }

    // The same to the picture's bytes from a low nibble on: each byte then
    // takes the low half of one byte of the data and the high half of the
    // next.
    static void copyNibblesShifted(std::uint8_t* to, const std::uint8_t* from, std::size_t n)
    {
        if (n == 0)
            return;
        setLow(*to++, from[0] >> 4);
        const std::size_t rest = n - 1;
        for (std::size_t i = 0; i < rest / 2; ++i)
            to[i] = static_cast<std::uint8_t>(from[i] << 4 | from[i + 1] >> 4);
        if (rest % 2)
            setHigh(to[rest / 2], from[rest / 2] & 0x0F);
    }

    Bitmap& b_;
    std::size_t width_;
    std::size_t rows_;
    bool fourBits_;
};

enum Escape : std::uint8_t { kEndOfLine = 0, kEndOfPicture = 1, kDelta = 2 };

// The pixels of an absolute run of `count`, then its padding to 16 bits;
// false where the data end inside it.
bool absoluteRun(Bytes& in, Painter& out, Cursor& c, std::size_t count, bool fourBits)
{
    const std::size_t bytes = fourBits ? (count + 1) / 2 : count;
    if (const std::uint8_t* together = in.span(bytes)) {
        out.copy(c, together, count);
    } else if (!fourBits) {
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t v;
            if (!in.take(v))
                return false;
            out.pixel(c, v);
        }
    } else {
        for (std::size_t i = 0; i < bytes; ++i) {
            std::uint8_t v;
            if (!in.take(v))
                return false;
            out.pixel(c, v >> 4);
            if (2 * i + 1 < count)  // an odd run's last byte holds one pixel
                out.pixel(c, v & 0x0F);
        }
    }
    std::uint8_t padding;
    return bytes % 2 == 0 || in.take(padding);
}

}  // namespace

void decodeRunLength(RunLengthData& data, Bitmap& picture)
{
    Bytes in(data);
    Painter out(picture);
    const bool fourBits = picture.bitsPerPixel == 4;
    Cursor c;
    std::uint8_t count, value;
    while (out.inside(c) && in.take(count) && in.take(value)) {
        if (count != 0) {
            out.run(c, count, value);
            continue;
        }
        switch (value) {
        case kEndOfLine:
            c.x = 0;
            ++c.fromBottom;
            break;
        case kEndOfPicture: return;
        case kDelta: {
            std::uint8_t dx, dy;
            if (!in.take(dx) || !in.take(dy))
                return;
            out.moveRight(c, dx);
            c.fromBottom += dy;
            break;
        }
        default:
            if (!absoluteRun(in, out, c, value, fourBits))
                return;
        }
    }
}

}  // namespace torvanel
