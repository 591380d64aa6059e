/*
 * Tests how entries of a BIG archive are written out as files below the current folder. Each test
 * builds an archive with the fixture, opens it for export inside a temporary folder and compares
 * the files with the source patterns and the lines with what the report captured. The result of
 * Export tells whether at least one file was written; a single entry that fails shows up as a
 * flagged line while the others go on. The refusals cover names that would leave the folder, open
 * a device or hit the archive itself, and ranges that can't be read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Lines and files follow the directory, not the position of the data. The pattern is held against
// the whole entry name, so *.dat also finds sub\\b.dat, while c.txt is left out.
TEST(BigExport, WritesMatchingEntriesAndCounts) {
    CTempDir dir;
    // Export creates no folders, so this one must exist before sub\\b.dat can be written.
    PlatMakeDir("sub");
    BigFixture f;
    // Data out of directory order and with a gap, as other writers may store it.
    f.Add("a.dat", PatternBytes(100, 1), 300).Add("sub\\b.dat", PatternBytes(70000, 2), 1000).Add("c.txt", PatternBytes(5, 3), 200);
    f.Add("empty.dat", {});
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    // Longer than the 100 bytes that replace it: if the file were opened without being emptied,
    // the end of this text would remain behind the new data.
    WriteFileText("a.dat", "old content that is longer than nothing, and longer than the entry ... ... ... ... ... ... ... ... ... ...");

    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 2));
    EXPECT_TRUE(big.Export("*.dat"));
    EXPECT_EQ(ReadFileBytes("a.dat"), PatternBytes(100, 1));  // truncated, not overwritten in part
    // The entry name uses a backslash and the path here a slash; both have to lead to the same
    // file on every platform.
    EXPECT_EQ(ReadFileBytes("sub/b.dat"), PatternBytes(70000, 2));
    // An empty entry still produces a file, and it counts: 3 files with 100 + 70000 + 0 bytes.
    EXPECT_TRUE(FileExistsAt("empty.dat"));
    EXPECT_TRUE(ReadFileBytes("empty.dat").empty());
    EXPECT_FALSE(FileExistsAt("c.txt"));
    EXPECT_EQ(report.Printed(), (std::vector<std::string>{"Exporting a.dat... (100 Bytes)",
                                                          "Exporting sub\\b.dat... (70000 Bytes)",
                                                          "Exporting empty.dat... (0 Bytes)",
                                                          "Exported 3 files with 70100 bytes"}));
    EXPECT_TRUE(report.Logged().empty());
}

// Four ways to get false: no open archive, an entry whose folder is missing, a pattern that
// matches nothing and a null pattern. The first two are flagged; having nothing to export is not
// an error.
TEST(BigExport, MissingFolderNoMatchAndClosed) {
    CTempDir dir;
    BigFixture f;
    f.Add("nofolder\\x.dat", PatternBytes(9, 1)).Add("y.dat", PatternBytes(4, 2));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    CReportCapture report(g_bigReport);
    CBigFile big;
    EXPECT_FALSE(big.Export("*"));
    ASSERT_TRUE(big.Open("a.big", 2));
    // The pattern has no wildcard and still picks nofolder\\x.dat, as the flagged line for that
    // entry shows. With the entry failed, nothing was written and the result is false.
    EXPECT_FALSE(big.Export("nofolder"));
    EXPECT_FALSE(big.Export("zzz"));
    EXPECT_FALSE(big.Export(nullptr));
    // No folder is created for a name.
    EXPECT_FALSE(PlatIsDirectory("nofolder"));
    EXPECT_EQ(report.Printed(), (std::vector<std::string>{"ERROR: File not open",
                                                          "ERROR: Exporting nofolder\\x.dat... (9 Bytes)Can't open BIG file",
                                                          "Exported 0 files with 0 bytes",
                                                          "Exported 0 files with 0 bytes"}));
    EXPECT_EQ(report.Logged(), (std::vector<std::string>{"File not open",
                                                         "Exporting nofolder\\x.dat... (9 Bytes)Can't open BIG file"}));
}

// The closing count is printed even when there was nothing to go through, and nothing written
// means false.
TEST(BigExport, EmptyArchiveExportsNothing) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("e.big", BigFixture{}));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("e.big", 2));
    EXPECT_FALSE(big.Export("*"));
    EXPECT_EQ(report.Printed(), std::vector<std::string>{"Exported 0 files with 0 bytes"});
}

// Names from an archive must never place a file outside the current folder.
TEST(BigExport, RefusesNamesThatLeaveTheFolder) {
    CTempDir dir;
    PlatMakeDir("inner");
    // One level further down, so that a name climbing out by one folder would land in the
    // temporary folder, where the last check looks for it.
    PlatChangeDir("inner");
    const char* refused[] = {"..\\up.dat", "../up.dat", "a\\..\\..\\up.dat", "\\root.dat", "/root.dat",
                             "C:up.dat",   "c:\\up.dat", "a/../../up.dat",  "..",         ".. \\up.dat",
                             "...\\up.dat"};
    BigFixture f;
    for (const char* name : refused) f.Add(name, PatternBytes(3, 1));
    // Two dots inside a longer name are harmless; a check that merely searched for \"..\" would
    // refuse these two as well.
    f.Add("..ok.dat", PatternBytes(3, 2)).Add("ok..dat", PatternBytes(3, 3));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 2));
    EXPECT_TRUE(big.Export("*"));
    std::vector<std::string> expected;
    for (const char* name : refused) expected.push_back(std::string("Exporting ") + name + "... (3 Bytes)Invalid file name");
    EXPECT_EQ(report.Logged(), expected);
    // Refused entries add nothing to the totals: 2 files of 3 bytes each.
    EXPECT_EQ(report.Printed().back(), "Exported 2 files with 6 bytes");
    EXPECT_EQ(ReadFileBytes("..ok.dat"), PatternBytes(3, 2));
    EXPECT_EQ(ReadFileBytes("ok..dat"), PatternBytes(3, 3));
    PlatChangeDir("..");
    EXPECT_FALSE(FileExistsAt("up.dat"));
}

// Under Windows a file named after a device opens the device: such entries are refused on every build.
TEST(BigExport, RefusesNamesThatOpenADevice) {
    CTempDir dir;
    // Without the folder, data\\aux would fail for another reason and the name check would go
    // untested.
    PlatMakeDir("data");
    // The device name may stand in any part of the path, in either case, with an extension or a
    // blank behind it; con\\x.dat has it as the folder.
    const char* refused[] = {"COM1.dat", "data\\aux", "nul.txt", "LPT3 .bin", "con\\x.dat"};
    BigFixture f;
    for (const char* name : refused) f.Add(name, PatternBytes(3, 1));
    // Near misses that have to pass: the part before the extension must equal a device name, not
    // just begin with one.
    f.Add("com10.dat", PatternBytes(3, 2)).Add("data\\console.dat", PatternBytes(3, 3));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 2));
    EXPECT_TRUE(big.Export("*"));
    std::vector<std::string> expected;
    for (const char* name : refused) expected.push_back(std::string("Exporting ") + name + "... (3 Bytes)Invalid file name");
    EXPECT_EQ(report.Logged(), expected);
    EXPECT_EQ(report.Printed().back(), "Exported 2 files with 6 bytes");
    // Under Windows the device names exist anyway; only the listings tell that no file was made.
    EXPECT_EQ(ListedNames("c*"), (std::set<std::string>{"com10.dat"}));
    EXPECT_EQ(ListedNames("*.dat"), (std::set<std::string>{"com10.dat"}));
    EXPECT_EQ(ListedNames("*.txt"), (std::set<std::string>{}));
    EXPECT_EQ(ListedNames("*.bin"), (std::set<std::string>{}));
    EXPECT_EQ(ListedNames("data\\*"), (std::set<std::string>{"console.dat"}));
    EXPECT_EQ(ReadFileBytes("com10.dat"), PatternBytes(3, 2));
    EXPECT_EQ(ReadFileBytes("data/console.dat"), PatternBytes(3, 3));
}

// An entry named like the archive would empty the archive it is read from.
TEST(BigExport, NeverWritesIntoTheArchiveItself) {
    CTempDir dir;
    BigFixture f;
    f.Add("self.big", PatternBytes(7, 1)).Add("other.dat", PatternBytes(4, 2));
    EXPECT_TRUE(WriteBigFixture("self.big", f));
    const std::vector<unsigned char> original = ReadFileBytes("self.big");
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("self.big", 2));
    EXPECT_TRUE(big.Export("*"));
    EXPECT_EQ(ReadFileBytes("self.big"), original);
    EXPECT_EQ(ReadFileBytes("other.dat"), PatternBytes(4, 2));
    EXPECT_EQ(report.Logged(),
              std::vector<std::string>{"Exporting self.big... (7 Bytes)Can't export into the archive itself"});
}

// The fixture would not lay out such a range itself, so an empty entry is added and its directory
// fields are patched: behind the 16 header bytes come the offset and, at 20, the size, both
// big-endian.
TEST(BigExport, UnreadableRangeIsAWriteError) {
    CTempDir dir;
    BigFixture f;
    f.Add("far.dat", {});
    std::vector<unsigned char> bytes = f.Build();
    // 0x7FFFFFF0 + 0x100 = 0x800000F0, past the largest signed 32-bit value, 0x7FFFFFFF.
    StoreBe32(&bytes[16], 0x7FFFFFF0);  // beyond what the copy routine can address
    StoreBe32(&bytes[20], 0x100);
    WriteFileBytes("a.big", bytes);
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 2));
    EXPECT_FALSE(big.Export("*"));
    EXPECT_EQ(report.Logged(), std::vector<std::string>{"Exporting far.dat... (256 Bytes)Error while writing"});
    EXPECT_TRUE(ReadFileBytes("far.dat").empty());
}

}  // namespace
