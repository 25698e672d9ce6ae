// A recovery copy's file: the bitmap as it is with the record behind it.
// What is written is read back; a cut, foreign or damaged copy is no copy.
#include "RecoveryRecord.h"
#include "BlankBoard.h"
#include "BmpCodec.h"

#include <gtest/gtest.h>

namespace torvanel {
namespace {

RecoveryRecord sampleRecord()
{
    return {"/home/anna/Karten/Gruft ä.bmp", "/home/anna/Karten/Gruft ä.bmp", 1799074700000};
}

std::vector<std::uint8_t> sampleBitmap()
{
    std::vector<std::uint8_t> bytes(1000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    return bytes;
}

std::vector<std::uint8_t> copyOf(const RecoveryRecord& record, const std::vector<std::uint8_t>& bitmap)
{
    std::vector<std::uint8_t> file = bitmap;
    const std::vector<std::uint8_t> trailer = recoveryTrailer(record, bitmap);
    file.insert(file.end(), trailer.begin(), trailer.end());
    return file;
}

TEST(RecoveryCopy, ReadsBackTheRecordAndTheBitmapOfSavedAndNewMaps)
{
    const RecoveryRecord fresh{"New*", "", -5};
    for (const RecoveryRecord& record : {sampleRecord(), fresh})
        for (const std::vector<std::uint8_t>& bitmap : {sampleBitmap(), std::vector<std::uint8_t>{}}) {
            const std::vector<std::uint8_t> file = copyOf(record, bitmap);
            const std::optional<RecoveryCopy> read = readRecoveryCopy(file);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->record, record);
            EXPECT_EQ(std::vector<std::uint8_t>(read->bitmap.begin(), read->bitmap.end()), bitmap);
        }
}

TEST(RecoveryCopy, TheCopyOpensAsTheBitmapItHolds)
{
    const std::vector<std::uint8_t> board = encodeBmp(BlankBoard().content());
    const Bitmap read = decodeBmp(copyOf(sampleRecord(), board));
    EXPECT_EQ(encodeBmp(read), board);
}

TEST(RecoveryCopy, EveryCutIsRefused)
{
    const std::vector<std::uint8_t> file = copyOf(sampleRecord(), sampleBitmap());
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_FALSE(readRecoveryCopy(std::span(file).first(size))) << "end cut at " << size;
        EXPECT_FALSE(readRecoveryCopy(std::span(file).subspan(size + 1))) << "start cut at " << size;
    }
}

TEST(RecoveryCopy, AnyDamagedByteOrAForeignFileIsRefused)
{
    const std::vector<std::uint8_t> file = copyOf(sampleRecord(), sampleBitmap());
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::vector<std::uint8_t> damaged = file;
        damaged[at] ^= 0x20;
        EXPECT_FALSE(readRecoveryCopy(damaged)) << at;
    }
    EXPECT_FALSE(readRecoveryCopy(encodeBmp(BlankBoard().content()))) << "a plain bitmap";
    EXPECT_FALSE(readRecoveryCopy(std::vector<std::uint8_t>(300, 0x5a)));
    std::vector<std::uint8_t> longer = file;
    longer.push_back(0);
    EXPECT_FALSE(readRecoveryCopy(longer));
}

TEST(RecoveryCopy, ChecksumSeesAnyChangedOrMissingByte)
{
    const std::vector<std::uint8_t> bytes = sampleBitmap();
    const std::uint64_t whole = recoveryChecksum(bytes);
    for (const std::size_t at : {0u, 31u, 32u, 500u, 998u, 999u}) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 1;
        EXPECT_NE(recoveryChecksum(changed), whole) << at;
    }
    EXPECT_NE(recoveryChecksum(std::span(bytes).first(999)), whole);
    EXPECT_NE(recoveryChecksum(std::vector<std::uint8_t>(64)), recoveryChecksum(std::vector<std::uint8_t>(96)));
}

}  // namespace
}  // namespace torvanel
