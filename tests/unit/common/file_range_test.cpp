#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/file_range.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<unsigned char> Numbered(size_t n) {
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>(i * 7 + 1);
    return v;
}

// Runs one copy into a fresh output file and returns what it holds.
std::vector<unsigned char> CopyInto(const char* src, int32_t start, int32_t end, bool* pOk) {
    FILE* out = PlatOpenFile("out.bin", "w+b");
    EXPECT_NE(out, nullptr);
    std::fputs("HEAD", out);
    *pOk = AppendFileRange(out, src, start, end);
    std::fclose(out);
    std::vector<unsigned char> v = ReadFileBytes("out.bin");
    return std::vector<unsigned char>(v.begin() + 4, v.end());
}

TEST(AppendFileRange, CopiesRangesAndPadsShortSources) {
    CTempDir dir;
    const std::vector<unsigned char> src = Numbered(1000);
    WriteFileBytes("src.bin", src);
    bool ok = false;

    EXPECT_EQ(CopyInto("src.bin", 0, -1, &ok), src);
    EXPECT_TRUE(ok);

    EXPECT_EQ(CopyInto("src.bin", 10, 20, &ok), std::vector<unsigned char>(src.begin() + 10, src.begin() + 20));
    EXPECT_TRUE(ok);

    std::vector<unsigned char> padded(src.begin() + 990, src.end());
    padded.resize(30, 0);
    EXPECT_EQ(CopyInto("src.bin", 990, 1020, &ok), padded);
    EXPECT_TRUE(ok);

    EXPECT_TRUE(CopyInto("src.bin", 5, 5, &ok).empty());
    EXPECT_TRUE(ok);
}

TEST(AppendFileRange, FailsBeforeWritingAnything) {
    CTempDir dir;
    WriteFileBytes("src.bin", Numbered(100));
    bool ok = true;
    EXPECT_TRUE(CopyInto("src.bin", 10, 5, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(CopyInto("missing.bin", 0, -1, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(CopyInto("", 0, -1, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(CopyInto("src.bin", -4, 10, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(AppendFileRange(nullptr, "src.bin", 0, -1));
}

// A source of 2 GiB or more has no 32-bit end: taking it "whole" would copy a cut-off or empty file and
// call that success. The file is sparse, so the fixture costs no disk space.
TEST(AppendFileRange, RefusesWholeSourcesBeyondTwoGiB) {
    CTempDir dir;
    std::error_code ec;
    {
        FILE* f = PlatOpenFile("huge.bin", "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    for (uintmax_t size : {uintmax_t{1} << 31, (uintmax_t{1} << 32) + 5}) {
        std::filesystem::resize_file("huge.bin", size, ec);
        if (ec) GTEST_SKIP() << "cannot make a sparse file: " << ec.message();
        bool ok = true;
        EXPECT_TRUE(CopyInto("huge.bin", 0, -1, &ok).empty()) << size;
        EXPECT_FALSE(ok) << size;
    }
    // The largest size a range can express is still taken whole (only its last bytes are read back).
    std::filesystem::resize_file("huge.bin", INT32_MAX, ec);
    ASSERT_FALSE(ec) << ec.message();
    FILE* out = PlatOpenFile("out.bin", "w+b");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(AppendFileRange(out, "huge.bin", INT32_MAX - 3, -1));
    EXPECT_EQ(std::ftell(out), 3);
    std::fclose(out);
}

TEST(AppendFileRange, BlockBoundariesGiveTheSameBytes) {
    CTempDir dir;
    const std::vector<unsigned char> src = Numbered(65536 + 1 + 98304);
    WriteFileBytes("src.bin", src);
    for (int32_t block : {kCopyBlockKickora, kCopyBlockPictor, 1000}) {
        SetCopyBlockSize(block);
        bool ok = false;
        EXPECT_EQ(CopyInto("src.bin", 0, 65537, &ok), std::vector<unsigned char>(src.begin(), src.begin() + 65537));
        EXPECT_EQ(CopyInto("src.bin", 0, -1, &ok), src);
    }
    SetCopyBlockSize(kCopyBlockKickora);
    EXPECT_EQ(GetCopyBlockSize(), kCopyBlockKickora);
}

// The limit every copy keeps to: the end may reach INT32_MAX, never pass it; nothing negative.
TEST(IsRange32, TheEndReachesInt32MaxAndNoFurther) {
    const struct {
        int64_t start, length;
        bool bInRange;
    } cases[] = {
        {0, 0, true},
        {0, INT32_MAX, true},
        {INT32_MAX, 0, true},
        {1, INT32_MAX, false},
        {INT32_MAX, 1, false},
        {-1, 1, false},
        {0, -1, false},
        {static_cast<int64_t>(UINT32_MAX), 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsRange32(c.start, c.length), c.bInRange) << c.start << "+" << c.length;
}

}  // namespace
