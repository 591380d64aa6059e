// rebuild_bytes_test.cpp: a rebuild of a fixed archive writes exactly the bytes and lines it wrote before the
// archive was held through one handle and copied in large blocks. The expected hashes were taken from the
// earlier code on these very fixtures; a change to any byte of the output or to a line changes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

uint64_t Fnv1a(const std::vector<unsigned char>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

uint64_t Fnv1a(const std::string& text) {
    return Fnv1a(std::vector<unsigned char>(text.begin(), text.end()));
}

std::string Hex(uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof(buf), "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Sizes that end inside, on and past the copy blocks (64 KiB, 96 KiB, 1 MiB), an empty picture and a tiny one.
const size_t kSizes[] = {3, 65536, 98304, (1u << 20) + 13, 0, 70001, 5};

TEST(RebuildBytes, FshRebuildWritesTheSameBytesAndLines) {
    CTempDir dir;
    FshFixture f;
    for (size_t i = 0; i < sizeof(kSizes) / sizeof(kSizes[0]); ++i)
        f.entries.push_back({"p" + std::to_string(i), {}, FshPicture(kSizes[i], static_cast<uint8_t>(i + 1))});
    ASSERT_TRUE(WriteFshBytes("a.fsh", BuildFsh(f)));
    FshFixture src;
    src.entries.push_back({"s0", {}, FshPicture(200000, 40)});
    ASSERT_TRUE(WriteFshBytes("src.fsh", BuildFsh(src)));
    WriteFileBytes("p0", FshPicture(2, 50));                  // in place
    WriteFileBytes("p1", FshPicture(65537, 51));              // one byte too large: queued
    WriteFileBytes("new1", FshPicture((1u << 20) * 2 + 1, 52));  // new picture
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        EXPECT_TRUE(fsh.Import("p0", nullptr));
        EXPECT_TRUE(fsh.Import("p1", nullptr));
        EXPECT_TRUE(fsh.Import("new1", nullptr));
        EXPECT_TRUE(fsh.CopyFrom("src.fsh", "p6", 24, 200000));
        EXPECT_TRUE(fsh.CopyFrom("src.fsh", "p4", 24, 200000));
    }
    const std::vector<unsigned char> bytes = ReadFileBytes("a.fsh");
    EXPECT_EQ(bytes.size(), 3779720u);
    EXPECT_EQ(Hex(Fnv1a(bytes)), "4fdfda6b433587e1");
    EXPECT_EQ(Hex(Fnv1a(capture.Text())), "bc8087e718758cea") << capture.Text();
}

TEST(RebuildBytes, BigRebuildWritesTheSameBytesAndLines) {
    CTempDir dir;
    BigFixture f;
    for (size_t i = 0; i < sizeof(kSizes) / sizeof(kSizes[0]); ++i)
        f.Add("e" + std::to_string(i) + ".dat", PatternBytes(kSizes[i], static_cast<unsigned>(i + 1)));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    WriteFileBytes("e0.dat", PatternBytes(2, 50));
    WriteFileBytes("e1.dat", PatternBytes(65537, 51));
    WriteFileBytes("new.dat", PatternBytes((1u << 20) * 2 + 1, 52));
    std::vector<std::string> printed;
    {
        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_TRUE(big.Open("a.big", 3));
        EXPECT_TRUE(big.Import("e0.dat", nullptr));
        EXPECT_TRUE(big.Import("e1.dat", nullptr));
        EXPECT_TRUE(big.Import("new.dat", nullptr));
        big.Close();
        printed = report.Printed();
    }
    std::string lines;
    for (const std::string& line : printed) lines += line + "\n";
    const std::vector<unsigned char> bytes = ReadFileBytes("a.big");
    EXPECT_EQ(bytes.size(), 3379776u);
    EXPECT_EQ(Hex(Fnv1a(bytes)), "b8725e317ca46b7c");
    EXPECT_EQ(Hex(Fnv1a(lines)), "474815ff416fb533") << lines;
}

}  // namespace
