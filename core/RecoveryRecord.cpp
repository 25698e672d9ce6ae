#include "RecoveryRecord.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace torvanel {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic{'T', 'V', 'R', 'E', 'C', '0', '0', '1'};
// No string in a record is longer; a longer one is a foreign file.
constexpr std::uint32_t kMaxText = 1u << 16;

void putNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putText(std::vector<std::uint8_t>& out, const std::string& text)
{
    putNumber(out, text.size(), 4);
    out.insert(out.end(), text.begin(), text.end());
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint64_t> number(int bytes)
    {
        if (bytes_.size() - at_ < static_cast<std::size_t>(bytes))
            return std::nullopt;
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += bytes;
        return value;
    }

    std::optional<std::string> text()
    {
        const std::optional<std::uint64_t> size = number(4);
        if (!size || *size > kMaxText || bytes_.size() - at_ < *size)
            return std::nullopt;
        std::string result(reinterpret_cast<const char*>(bytes_.data() + at_), *size);
        at_ += *size;
        return result;
    }

    std::size_t at() const { return at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::uint64_t recoveryChecksum(std::span<const std::uint8_t> bytes)
{
    // Four independent lanes of 64-bit words, so the multiplications overlap
    // and the sum runs near the speed of memory.
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::array<std::uint64_t, 4> lane{0xcbf29ce484222325ull, 0x84222325cbf29ce4ull, 0x9e3779b97f4a7c15ull,
                                      0x7f4a7c159e3779b9ull};
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32)
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i + 8 * k, 8);
            lane[k] = (lane[k] ^ word) * kPrime;
        }
    std::uint64_t sum = bytes.size();
    for (; i < bytes.size(); ++i)
        sum = (sum ^ bytes[i]) * kPrime;
    for (const std::uint64_t l : lane)
        sum = (sum ^ l) * kPrime;
    return sum;
}

std::vector<std::uint8_t> recoveryTrailer(const RecoveryRecord& record, std::span<const std::uint8_t> bitmap)
{
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    putText(out, record.caption);
    putText(out, record.fileName);
    putNumber(out, static_cast<std::uint64_t>(record.lastChange), 8);
    putNumber(out, bitmap.size(), 8);
    putNumber(out, recoveryChecksum(bitmap), 8);
    putNumber(out, recoveryChecksum(out), 8);
    putNumber(out, out.size() + 8, 8);
    return out;
}

std::optional<RecoveryCopy> readRecoveryCopy(std::span<const std::uint8_t> file)
{
    constexpr std::size_t kSizeField = 8;
    if (file.size() < kMagic.size() + kSizeField)
        return std::nullopt;
    std::uint64_t trailerSize = 0;
    for (std::size_t i = 0; i < kSizeField; ++i)
        trailerSize |= std::uint64_t{file[file.size() - kSizeField + i]} << (8 * i);
    if (trailerSize < kMagic.size() + kSizeField || trailerSize > file.size())
        return std::nullopt;
    const std::span<const std::uint8_t> trailer = file.last(trailerSize).first(trailerSize - kSizeField);
    const std::span<const std::uint8_t> bitmap = file.first(file.size() - trailerSize);
    if (!std::equal(kMagic.begin(), kMagic.end(), trailer.begin()))
        return std::nullopt;
    Reader read(trailer.subspan(kMagic.size()));
    const auto caption = read.text();
    const auto fileName = read.text();
    const auto lastChange = read.number(8);
    const auto bitmapSize = read.number(8);
    const auto bitmapChecksum = read.number(8);
    const std::size_t checked = kMagic.size() + read.at();
    const auto checksum = read.number(8);
    if (!caption || !fileName || !lastChange || !bitmapSize || !bitmapChecksum || !checksum
        || kMagic.size() + read.at() != trailer.size() || *checksum != recoveryChecksum(trailer.first(checked))
        || *bitmapSize != bitmap.size() || *bitmapChecksum != recoveryChecksum(bitmap))
        return std::nullopt;
    return RecoveryCopy{{*caption, *fileName, static_cast<std::int64_t>(*lastChange)}, bitmap};
}

}  // namespace torvanel
