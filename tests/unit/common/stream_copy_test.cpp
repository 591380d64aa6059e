#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/copy_phase.h"
#include "common/stream_copy.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<unsigned char> Numbered(size_t n) {
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 7 + i / 251);
    return v;
}

// Ranges below one block move through the block, ranges of a block and more through the system's copy where it
// has one: both must put the same bytes after what the output stream still buffers, and leave its position after
// them, so that the next write and a final rewrite of the head land where they belong.
TEST(CopyStreamRange, CopiesBetweenBufferedWritesBelowAndAboveOneBlock) {
    CTempDir dir;
    const size_t kBlock = CCopyBlock().Size();
    const std::vector<unsigned char> src = Numbered(2 * kBlock + 333);
    WriteFileBytes("src.bin", src);
    struct Case {
        int64_t start;
        int64_t length;
    };
    for (const Case c : {Case{5, 100}, Case{1, static_cast<int64_t>(kBlock) - 1}, Case{0, static_cast<int64_t>(kBlock)},
                         Case{77, static_cast<int64_t>(kBlock) + 4096}, Case{0, static_cast<int64_t>(src.size())}}) {
        SCOPED_TRACE(c.length);
        FILE* in = PlatOpenFile("src.bin", "rb");
        FILE* out = PlatOpenFile("out.bin", "wb");
        ASSERT_TRUE(in && out);
        CCopyBlock block;
        std::fputs("HEAD", out);
        EXPECT_TRUE(CopyStreamRange(out, in, c.start, c.length, block));
        std::fputs("TAIL", out);
        // Twice from the same stream: the first copy must not have moved what the second reads.
        EXPECT_TRUE(CopyStreamRange(out, in, c.start, c.length, block));
        ASSERT_EQ(std::fseek(out, 0, SEEK_SET), 0);
        std::fputs("head", out);
        ASSERT_EQ(std::fclose(out), 0);
        std::fclose(in);

        std::vector<unsigned char> expected = {'h', 'e', 'a', 'd'};
        const auto from = src.begin() + c.start, to = from + c.length;
        expected.insert(expected.end(), from, to);
        expected.insert(expected.end(), {'T', 'A', 'I', 'L'});
        expected.insert(expected.end(), from, to);
        EXPECT_EQ(ReadFileBytes("out.bin"), expected);
    }
}

// A range that ends past the source's end is a failure on both paths, never a copy reported whole.
TEST(CopyStreamRange, FailsOnRangesPastTheEnd) {
    CTempDir dir;
    const size_t kBlock = CCopyBlock().Size();
    WriteFileBytes("src.bin", Numbered(kBlock + 10));
    FILE* in = PlatOpenFile("src.bin", "rb");
    FILE* out = PlatOpenFile("out.bin", "wb");
    ASSERT_TRUE(in && out);
    CCopyBlock block;
    EXPECT_FALSE(CopyStreamRange(out, in, 20, 100 + static_cast<int64_t>(kBlock), block));
    EXPECT_FALSE(CopyStreamRange(out, in, static_cast<int64_t>(kBlock), 11, block));
    EXPECT_FALSE(CopyStreamRange(out, in, -1, 5, block));
    EXPECT_TRUE(CopyStreamRange(out, in, static_cast<int64_t>(kBlock), 10, block));
    std::fclose(out);
    std::fclose(in);
}

TEST(CopyPhaseGap, LandsEachOffsetAtItsPhase) {
    struct {
        uintptr_t base;
        int64_t offset;
        size_t gap;
    } cases[] = {
        {0x1000, 0, 0},   {0x1000, 16, 16}, {0x1000, 63, 63},     {0x1000, 64, 0},   {0x1020, 0, 32},
        {0x1020, 16, 48}, {0x1020, 24, 56}, {0x1020, 32, 0},      {0x1020, 40, 8},   {0x1010, 0x7FFFFFE8, 24},
        {0x103F, 1, 2},   {0x1001, 0, 63},  {0xFFFFFFF0u, 0, 16}, {0x1000, -16, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " + " + std::to_string(c.offset));
        EXPECT_EQ(CopyPhaseGap(c.base, c.offset), c.gap);
    }
    // The block itself: every offset's byte lands at its phase, with the whole block after it.
    CCopyBlock block;
    for (int64_t offset : {0, 1, 16, 24, 63, 64, 1000003}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block.DataFor(offset)) % kCopyPhase,
                  static_cast<uintptr_t>(offset) % kCopyPhase);
        EXPECT_LT(std::abs(block.DataFor(offset) - block.DataFor(0)), static_cast<std::ptrdiff_t>(kCopyPhase));
    }
}

// Ranges read one after another from one stream, the stream read elsewhere in between, a range before the last
// one, a second stream, and one opened and closed for one range: each copy holds exactly its range, whether the
// stream stood there or not.
TEST(CopyStreamRange, ReadsOnFromWhereTheLastRangeEndedOnlyWhenTheStreamStandsThere) {
    CTempDir dir;
    const std::vector<unsigned char> src = Numbered(5000);
    WriteFileBytes("src.bin", src);
    const std::vector<unsigned char> otherBytes = Numbered(700);
    WriteFileBytes("other.bin", otherBytes);
    FILE* in = PlatOpenFile("src.bin", "rb");
    FILE* other = PlatOpenFile("other.bin", "rb");
    FILE* out = PlatOpenFile("out.bin", "wb");
    ASSERT_TRUE(in && other && out);
    CCopyBlock block;
    std::vector<unsigned char> expected;
    auto Copy = [&](FILE* pIn, const std::vector<unsigned char>& bytes, int64_t start, int64_t length) {
        EXPECT_TRUE(CopyStreamRange(out, pIn, start, length, block));
        expected.insert(expected.end(), bytes.begin() + start, bytes.begin() + start + length);
    };
    Copy(in, src, 0, 100);
    EXPECT_TRUE(block.SourceStandsAt(in, 100));  // the next range reads on without a seek
    Copy(in, src, 100, 300);
    // Read by other means, as the block's callers tell it.
    char skipped[10];
    ASSERT_EQ(std::fread(skipped, 1, sizeof(skipped), in), sizeof(skipped));
    block.ForgetSource();
    EXPECT_FALSE(block.SourceStandsAt(in, 400));
    Copy(in, src, 400, 256);
    Copy(in, src, 656, 0);
    Copy(in, src, 656, 1000);
    Copy(other, otherBytes, 656, 44);
    EXPECT_FALSE(block.SourceStandsAt(in, 1656));
    Copy(in, src, 1656, 10);
    // A stream of its own for one range, closed after it: its address may come again with another file.
    EXPECT_TRUE(CopyFileRangeAt(out, "other.bin", 600, 10, block));
    expected.insert(expected.end(), otherBytes.begin() + 600, otherBytes.begin() + 610);
    EXPECT_FALSE(block.SourceStandsAt(in, 1666));
    Copy(in, src, 50, 30);
    // Gaps ahead: read past up to 4 KiB before a small range, sought over beyond or before a large range.
    Copy(in, src, 100, 20);
    EXPECT_EQ(block.SourceBehindBy(in, 4200), 4080);
    Copy(in, src, 4200, 10);
    Copy(in, src, 4300, 600);
    Copy(in, src, 0, 10);
    Copy(in, src, 4990, 10);
    Copy(in, src, 10, 4090);
    Copy(in, src, 4200, 800);
    EXPECT_EQ(block.SourceBehindBy(in, 80), -1);
    Copy(in, src, 80, 4920);
    std::fclose(other);
    std::fclose(in);
    ASSERT_EQ(std::fclose(out), 0);
    EXPECT_EQ(ReadFileBytes("out.bin"), expected);
}

}  // namespace
