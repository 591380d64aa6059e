#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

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

}  // namespace
