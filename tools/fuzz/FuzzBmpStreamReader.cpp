// libFuzzer entry point for the streaming bitmap reader: any input, read
// from a stream that can seek and from one that cannot, must give what
// reading it from memory gives: the same picture or the same error text.

#include "BmpCodec.h"
#include "EditorError.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <span>
#include <streambuf>
#include <string>
#include <variant>

namespace {

// The input as a stream without a copy, handing out a few bytes at a time so
// that every read and skip crosses chunk borders. Seekable like a file, which
// lets a seek go past its end, or one way like a pipe.
class InputBuffer : public std::streambuf {
public:
    InputBuffer(std::span<const std::uint8_t> data, bool seekable) : data_(data), seekable_(seekable) {}

private:
    static constexpr std::size_t kChunk = 61;

    char* at(std::size_t offset) const
    {
        return const_cast<char*>(reinterpret_cast<const char*>(data_.data())) + offset;
    }

    int_type underflow() override
    {
        if (next_ >= data_.size())
            return traits_type::eof();
        const std::size_t n = std::min(kChunk, data_.size() - next_);
        setg(at(next_), at(next_), at(next_ + n));
        next_ += n;
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override
    {
        const off_type here = static_cast<off_type>(next_) - (egptr() - gptr());
        const off_type base = dir == std::ios_base::beg ? 0
            : dir == std::ios_base::cur                 ? here
                                                        : static_cast<off_type>(data_.size());
        return seekpos(pos_type(base + off), which);
    }

    pos_type seekpos(pos_type pos, std::ios_base::openmode) override
    {
        if (!seekable_ || off_type(pos) < 0)
            return pos_type(off_type(-1));
        setg(nullptr, nullptr, nullptr);
        next_ = static_cast<std::size_t>(off_type(pos));
        return pos;
    }

    std::span<const std::uint8_t> data_;
    bool seekable_;
    std::size_t next_ = 0;  // offset of the first byte after the get area
};

using Outcome = std::variant<torvanel::Bitmap, std::string>;

template <typename Read> Outcome outcomeOf(Read read)
{
    try {
        return read();
    } catch (const torvanel::EditorError& e) {
        return std::string(e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (torvanel::fuzz::tooLargeToBother(data, size))
        return 0;
    const std::span<const std::uint8_t> input(data, size);
    const Outcome fromMemory = outcomeOf([&] { return torvanel::decodeBmp(input); });
    for (const bool seekable : {true, false}) {
        InputBuffer buffer(input, seekable);
        std::istream stream(&buffer);
        const Outcome fromStream = outcomeOf([&] { return torvanel::readBmp(stream); });
        if (fromStream.index() != fromMemory.index())
            torvanel::fuzz::fail(seekable ? "seekable stream: read where memory fails, or fails where memory reads"
                                          : "one-way stream: read where memory fails, or fails where memory reads");
        if (const auto* error = std::get_if<std::string>(&fromMemory)) {
            if (*error != std::get<std::string>(fromStream))
                torvanel::fuzz::fail(seekable ? "seekable stream: another error" : "one-way stream: another error");
        } else if (!torvanel::fuzz::sameContent(std::get<torvanel::Bitmap>(fromMemory),
                                                std::get<torvanel::Bitmap>(fromStream))) {
            torvanel::fuzz::fail(seekable ? "seekable stream: another picture" : "one-way stream: another picture");
        }
    }
    return 0;
}
