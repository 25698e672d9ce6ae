#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace torvanel {

// What a recovery copy tells of its map besides the picture: the window's
// caption, the map's file name (empty for a map never saved), when it was
// last changed, and which picture file beside the record holds it, with that
// file's size and checksum, so that a cut or foreign picture is known before
// it is opened.
struct RecoveryRecord {
    std::string caption;
    std::string fileName;
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t lastChange = 0;
    std::string pictureFile;
    std::uint64_t pictureSize = 0;
    std::uint64_t pictureChecksum = 0;

    bool operator==(const RecoveryRecord&) const = default;
};

// The record's bytes, closed by a checksum of their own.
std::vector<std::uint8_t> encodeRecoveryRecord(const RecoveryRecord& record);

// The record the bytes hold, or nothing when they are not a whole record of
// this program (cut, foreign, damaged), or name a picture file outside the
// record's folder.
std::optional<RecoveryRecord> decodeRecoveryRecord(std::span<const std::uint8_t> bytes);

// The checksum a record keeps of its picture file's bytes; fast enough to
// add little to writing the file.
std::uint64_t recoveryChecksum(std::span<const std::uint8_t> bytes);

}  // namespace torvanel
