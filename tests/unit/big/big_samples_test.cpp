// Archives written by other tools: the reader must take their conventions (size field little-endian or 0,
// unaligned data, folder names, an empty entry at the end of the file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

struct SampleEntry {
    const char* name;
    uint32_t offset;
    uint32_t size;
};

struct Sample {
    const char* file;
    bool valid;
    std::vector<SampleEntry> entries;
};

const Sample kSamples[] = {
    {"opensage_test.big", true, {{"a.txt", 52, 16}, {"c.txt", 68, 16}}},
    {"openbfme_test.big", true, {{"NewFile.inc", 68, 89}, {"folder/inifile.ini", 157, 391}}},
    {"finalbigv2_test.big", false, {}},
    {"pybig_test_big.big", false, {}},
};

std::string SamplePath(const char* file) {
    return std::string(BIG_SAMPLES_DIR) + "/" + file;
}

TEST(BigSamples, OpenListAndExport) {
    if (!PlatIsDirectory(BIG_SAMPLES_DIR)) GTEST_SKIP() << "sample archives not present";
    for (const Sample& s : kSamples) {
        const std::vector<unsigned char> bytes = ReadFileBytes(SamplePath(s.file));
        ASSERT_FALSE(bytes.empty()) << s.file;
        CTempDir dir;
        WriteFileBytes("s.big", bytes);
        PlatMakeDir("folder");
        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_EQ(big.Open("s.big", 2), s.valid) << s.file;
        if (!s.valid) {
            // Their magic is BIG4, not BIGF.
            EXPECT_EQ(report.Printed(), std::vector<std::string>{"s.big is not a valid BIG file"}) << s.file;
            continue;
        }
        ASSERT_EQ(big.GetEntryCount(), static_cast<int>(s.entries.size())) << s.file;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            const BigEntry* e = big.GetEntry(static_cast<int>(i));
            EXPECT_STREQ(e->m_szName, s.entries[i].name) << s.file;
            EXPECT_EQ(e->m_nOffset, s.entries[i].offset) << s.file;
            EXPECT_EQ(e->m_nSize, s.entries[i].size) << s.file;
        }
        EXPECT_TRUE(big.Export("*")) << s.file;
        EXPECT_TRUE(report.Logged().empty()) << s.file;
        for (const SampleEntry& e : s.entries) {
            const std::vector<unsigned char> want(bytes.begin() + e.offset, bytes.begin() + e.offset + e.size);
            EXPECT_EQ(ReadFileBytes(e.name), want) << s.file << " " << e.name;
        }
    }
}

// The empty entry whose offset is the file's length must read and export as an empty file; the pyBIG
// sample holds one but carries BIG4, so the same layout is rebuilt here with our magic.
TEST(BigSamples, EmptyEntryAtEndOfFile) {
    if (!PlatIsDirectory(BIG_SAMPLES_DIR)) GTEST_SKIP() << "sample archives not present";
    std::vector<unsigned char> bytes = ReadFileBytes(SamplePath("pybig_test_big.big"));
    ASSERT_EQ(bytes.size(), 50u);
    bytes[3] = 'F';
    CTempDir dir;
    WriteFileBytes("s.big", bytes);
    CBigFile big;
    ASSERT_TRUE(big.Open("s.big", 2));
    ASSERT_EQ(big.GetEntryCount(), 1);
    EXPECT_STREQ(big.GetEntry(0)->m_szName, "read_me_for_test.txt");
    EXPECT_EQ(big.GetEntry(0)->m_nOffset, 50u);
    EXPECT_EQ(big.GetEntry(0)->m_nSize, 0u);
    EXPECT_TRUE(big.Export("*"));
    EXPECT_TRUE(FileExistsAt("read_me_for_test.txt"));
    EXPECT_TRUE(ReadFileBytes("read_me_for_test.txt").empty());
}

}  // namespace
