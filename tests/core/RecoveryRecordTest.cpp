// The record beside a recovery copy: what is written is read back, and a cut,
// foreign or damaged record, or one naming a file outside its folder, is no
// record at all.
#include "RecoveryRecord.h"

#include <gtest/gtest.h>

namespace torvanel {
namespace {

RecoveryRecord sampleRecord()
{
    return {"/home/anna/Karten/Gruft ä.bmp",
            "/home/anna/Karten/Gruft ä.bmp",
            1799074700000,
            "map-1-3.bmp",
            578358,
            0x0123456789abcdefull};
}

TEST(RecoveryRecord, ReadsBackWhatWasWrittenForSavedAndNewMaps)
{
    RecoveryRecord fresh{"New*", "", -5, "map-2-1.bmp", 0, 0};
    for (const RecoveryRecord& record : {sampleRecord(), fresh}) {
        const std::optional<RecoveryRecord> read = decodeRecoveryRecord(encodeRecoveryRecord(record));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, record);
    }
}

TEST(RecoveryRecord, EveryCutIsRefused)
{
    const std::vector<std::uint8_t> bytes = encodeRecoveryRecord(sampleRecord());
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(decodeRecoveryRecord(std::span(bytes).first(size))) << size;
}

TEST(RecoveryRecord, DamagedOrForeignBytesAreRefused)
{
    const std::vector<std::uint8_t> bytes = encodeRecoveryRecord(sampleRecord());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> damaged = bytes;
        damaged[at] ^= 0x20;
        EXPECT_FALSE(decodeRecoveryRecord(damaged)) << at;
    }
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(decodeRecoveryRecord(longer));
    const std::string bitmap = "BM6\x0d\x00\x00\x00\x00";
    EXPECT_FALSE(decodeRecoveryRecord(std::span(reinterpret_cast<const std::uint8_t*>(bitmap.data()), bitmap.size())));
}

TEST(RecoveryRecord, APictureNameLeadingOutOfTheFolderIsRefused)
{
    for (const char* name : {"../map-1-1.bmp", "/etc/passwd", "sub/map.bmp", "", ".."}) {
        RecoveryRecord record = sampleRecord();
        record.pictureFile = name;
        EXPECT_FALSE(decodeRecoveryRecord(encodeRecoveryRecord(record))) << name;
    }
}

TEST(RecoveryRecord, ChecksumSeesAnyChangedOrMissingByte)
{
    std::vector<std::uint8_t> bytes(1000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    const std::uint64_t whole = recoveryChecksum(bytes);
    for (const std::size_t at : {0u, 31u, 32u, 500u, 998u, 999u}) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 1;
        EXPECT_NE(recoveryChecksum(changed), whole) << at;
    }
    EXPECT_NE(recoveryChecksum(std::span(bytes).first(999)), whole);
    std::vector<std::uint8_t> zeros(64), moreZeros(96);
    EXPECT_NE(recoveryChecksum(zeros), recoveryChecksum(moreZeros));
}

}  // namespace
}  // namespace torvanel
