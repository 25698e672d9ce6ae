#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torvanel {

// What a recovery copy tells of its map besides the picture: the window's
// caption, the map's file name (empty for a map never saved) and when it was
// last changed.
struct RecoveryRecord {
    std::string caption;
    std::string fileName;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t lastChange = 0;

    bool operator==(const RecoveryRecord&) const = default;
};

// A recovery copy is one file, written at once: the map's bitmap file as it
// is, so that any picture viewer opens it, followed by a trailer with the
// record, the bitmap's size and checksum, a checksum of the trailer and last
// the trailer's own size. These are the trailer's bytes for that bitmap.
std::vector<std::uint8_t> recoveryTrailer(const RecoveryRecord& record, std::span<const std::uint8_t> bitmap);

struct RecoveryCopy {
    RecoveryRecord record;
    std::span<const std::uint8_t> bitmap;  // within the file's bytes
};

// The record and the bitmap a recovery copy's bytes hold, or nothing when
// they are not a whole copy of this program's (cut, foreign, damaged).
std::optional<RecoveryCopy> readRecoveryCopy(std::span<const std::uint8_t> file);

// The checksum a copy keeps of its bitmap; fast enough to add little to
// writing the file.
std::uint64_t recoveryChecksum(std::span<const std::uint8_t> bytes);

}  // namespace torvanel
