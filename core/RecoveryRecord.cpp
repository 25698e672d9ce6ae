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

// Only plain names: a record never leads a read or a removal out of its folder.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_';
    });
}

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

std::vector<std::uint8_t> encodeRecoveryRecord(const RecoveryRecord& record)
{
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    putText(out, record.caption);
    putText(out, record.fileName);
    putNumber(out, static_cast<std::uint64_t>(record.lastChange), 8);
    putText(out, record.pictureFile);
    putNumber(out, record.pictureSize, 8);
    putNumber(out, record.pictureChecksum, 8);
    putNumber(out, recoveryChecksum(out), 8);
    return out;
}

std::optional<RecoveryRecord> decodeRecoveryRecord(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return std::nullopt;
    Reader read(bytes.subspan(kMagic.size()));
    RecoveryRecord record;
    const auto caption = read.text();
    const auto fileName = read.text();
    const auto lastChange = read.number(8);
    const auto pictureFile = read.text();
    const auto pictureSize = read.number(8);
    const auto pictureChecksum = read.number(8);
    const std::size_t checked = kMagic.size() + read.at();
    const auto checksum = read.number(8);
    if (!caption || !fileName || !lastChange || !pictureFile || !pictureSize || !pictureChecksum || !checksum
        || kMagic.size() + read.at() != bytes.size() || *checksum != recoveryChecksum(bytes.first(checked))
        || !isPlainName(*pictureFile))
        return std::nullopt;
    return RecoveryRecord{*caption,     *fileName,    static_cast<std::int64_t>(*lastChange),
                          *pictureFile, *pictureSize, *pictureChecksum};
}

}  // namespace torvanel
