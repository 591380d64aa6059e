// stream_write_test.cpp: the stream writes that archive writing shares. A write that fails must say so: the BIG
// padding once ignored it, and a rebuild or an in-place import must not report success over a short file.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "common/stream_copy.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<unsigned char> Contents(FILE* pFile) {
    std::fflush(pFile);
    std::rewind(pFile);
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(pFile)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

TEST(StreamWrite, ZerosAreWrittenInTheNumberAsked) {
    // Around the size of the zero block, and counts of nothing.
    const struct {
        int64_t nCount;
        size_t nWritten;
    } cases[] = {{0, 0}, {-5, 0}, {1, 1}, {65535, 65535}, {65536, 65536}, {65537, 65537}, {200000, 200000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCount);
        FILE* pFile = std::tmpfile();
        ASSERT_NE(pFile, nullptr);
        std::fputc('x', pFile);
        EXPECT_TRUE(WriteZeros(pFile, c.nCount));
        std::vector<unsigned char> expected(c.nWritten + 1, 0);
        expected[0] = 'x';
        EXPECT_EQ(Contents(pFile), expected);
        std::fclose(pFile);
    }
}

TEST(StreamWrite, Be32IsStoredAtItsPositionOnly) {
    FILE* pFile = std::tmpfile();
    ASSERT_NE(pFile, nullptr);
    ASSERT_TRUE(WriteZeros(pFile, 12));
    EXPECT_TRUE(WriteBe32At(pFile, 4, 0x01020304u));
    EXPECT_TRUE(WriteBe32At(pFile, 10, 0xA0B0C0D0u));  // past the end: the file grows by what is written
    EXPECT_FALSE(WriteBe32At(pFile, -1, 7));
    EXPECT_EQ(Contents(pFile),
              (std::vector<unsigned char>{0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0xA0, 0xB0, 0xC0, 0xD0}));
    std::fclose(pFile);
}

TEST(StreamWrite, FailedWritesAreReported) {
    CTempDir dir;
    WriteFileBytes("a.bin", std::vector<unsigned char>(8, 9));
    FILE* pFile = PlatOpenFile("a.bin", "rb");  // every write to it fails
    ASSERT_NE(pFile, nullptr);
    EXPECT_FALSE(WriteZeros(pFile, 3));
    EXPECT_TRUE(WriteZeros(pFile, 0)) << "nothing to write is no failure";
    EXPECT_FALSE(WriteBe32At(pFile, 0, 1));
    std::fclose(pFile);
    EXPECT_EQ(ReadFileBytes("a.bin"), std::vector<unsigned char>(8, 9));
}

}  // namespace
