/*
 * Checks what CBigFile::Open accepts, what it refuses and what the object holds afterwards. The
 * tests build archive bytes from a BigFixture, sometimes damage them, write them to a temporary
 * folder and open them. Expected positions come from DecodeBig, run on the same bytes, and not
 * from CBigFile itself. Tests of refusals start a report capture before the Open, so that the
 * printed line can be compared too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "tests/fixtures/big_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// The names cover a folder, an extension and upper case, and the middle entry has no data. A
// record is two 4-byte numbers, the name and its NUL, so the three take 21, 16 and 14 bytes; after
// the 16-byte header the directory ends at 67.
BigFixture ThreeEntries() {
    BigFixture f;
    f.Add("data\\one.dat", PatternBytes(10, 1)).Add("two.fsh", PatternBytes(0, 2)).Add("THREE", PatternBytes(33, 3));
    return f;
}

TEST(BigOpen, ReadsHeaderAndDirectory) {
    CTempDir dir;
    BigFixture f = ThreeEntries();
    f.dirEnd = 12345;  // kept as read, not checked
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    const DecodedBig expected = DecodeBig(f.Build());

    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 2));
    EXPECT_EQ(big.Header().m_nArchiveSize, expected.archiveSize);
    EXPECT_EQ(big.Header().m_nEntryCount, 3u);
    EXPECT_EQ(big.Header().m_nDirEnd, 12345u);
    ASSERT_EQ(big.GetEntryCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const BigEntry* e = big.GetEntry(i);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->m_szName, expected.entries[i].name.c_str());
        EXPECT_EQ(e->m_nOffset, expected.entries[i].offset);
        EXPECT_EQ(e->m_nSize, expected.entries[i].size);
        EXPECT_EQ(e->m_nDirPos, expected.entries[i].dirPos);
    }
    EXPECT_EQ(big.GetEntry(-1), nullptr);
    EXPECT_EQ(big.GetEntry(3), nullptr);
    // The lookup ignores case but wants the full name: "two" does not find "two.fsh", although as
    // a FindMatch pattern it would.
    EXPECT_EQ(big.FindName("two.FSH"), 1);
    EXPECT_EQ(big.FindName("three"), 2);
    EXPECT_EQ(big.FindName("two"), -1);
    EXPECT_EQ(big.FindName(nullptr), -1);

    // Close clears the header as well as the directory, so nothing of the old archive can be read
    // through the object afterwards.
    big.Close();
    EXPECT_FALSE(big.IsOpen());
    EXPECT_EQ(big.GetEntry(0), nullptr);
    EXPECT_EQ(big.FindName("two.fsh"), -1);
    EXPECT_EQ(big.Header().m_nEntryCount, 0u);
}

TEST(BigOpen, AcceptsAnySizeFieldAndEmptyDirectory) {
    CTempDir dir;
    // None of these is the real length of the archive, so Open must not compare the field with the
    // file; it only hands the value on through Header().
    for (int64_t size : {int64_t{0}, int64_t{1}, int64_t{0x54000000}, int64_t{0xFFFFFFFF}}) {
        BigFixture f = ThreeEntries();
        f.archiveSize = size;
        EXPECT_TRUE(WriteBigFixture("a.big", f));
        CBigFile big;
        EXPECT_TRUE(big.Open("a.big", 1)) << size;
        EXPECT_EQ(big.Header().m_nArchiveSize, static_cast<uint32_t>(size));
    }
    BigFixture empty;
    EXPECT_TRUE(WriteBigFixture("empty.big", empty));
    CBigFile big;
    // A failed Open also leaves a count of 0, so only the return value shows that an empty
    // directory was accepted.
    ASSERT_TRUE(big.Open("empty.big", 2));
    EXPECT_EQ(big.GetEntryCount(), 0);
}

TEST(BigOpen, KeepsLongNamesWhole) {
    CTempDir dir;
    // 259 characters is the longest name accepted; one of 260 is refused in
    // RefusesWhatIsNotAValidArchive. Change both tests together if the limit moves.
    const std::string longest(259, 'n');
    BigFixture f;
    f.Add(std::string(40, 'a') + ".dat", PatternBytes(5, 1)).Add(longest, PatternBytes(5, 2)).Add("after", PatternBytes(5, 3));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 1));
    EXPECT_EQ(big.GetEntry(0)->m_szName, std::string(40, 'a') + ".dat");
    EXPECT_EQ(big.GetEntry(1)->m_szName, longest);
    // The records after a long name are read from their right places.
    EXPECT_STREQ(big.GetEntry(2)->m_szName, "after");
    EXPECT_EQ(big.GetEntry(2)->m_nSize, 5u);
}

// Each of these must be refused with the same line, and never read past what the file holds.
TEST(BigOpen, RefusesWhatIsNotAValidArchive) {
    CTempDir dir;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    {
        BigFixture f = ThreeEntries();
        f.magic = "bigf";
        cases.push_back({"magic in lower case", f.Build()});
        f.magic = "BIG4";
        cases.push_back({"other magic", f.Build()});
    }
    {
        BigFixture f = ThreeEntries();
        f.entryCount = 4;
        std::vector<unsigned char> b = f.Build();
        // The cut position comes from an unaltered fixture, because b already claims four entries.
        // Without the cut, the data bytes after the third record could be taken for a fourth.
        b.resize(DecodeBig(ThreeEntries().Build()).recordsEnd);  // records, no data: a fourth cannot fit
        cases.push_back({"count beyond the records", b});
        f.entryCount = 0x7FFFFFFF;
        cases.push_back({"absurd count", f.Build()});
        f.entryCount = 0xFFFFFFFF;
        cases.push_back({"count -1", f.Build()});
    }
    {
        BigFixture f;
        f.Add(std::string(260, 'x'), PatternBytes(4, 1));
        cases.push_back({"name of 260 bytes", f.Build()});
    }
    {
        BigFixture f;
        // With no data after the directory, the name's NUL ends the file, so removing one byte
        // takes away just the terminator.
        f.Add("noterminator", {});
        std::vector<unsigned char> b = f.Build();
        b.pop_back();  // the NUL is the last byte of the file
        cases.push_back({"name without NUL", b});
    }
    {
        std::vector<unsigned char> b = ThreeEntries().Build();
        // One byte less than the 16-byte header.
        b.resize(15);
        cases.push_back({"short header", b});
        b.resize(0);
        cases.push_back({"empty file", b});
    }
    for (const Case& c : cases) {
        // A new capture for each case keeps its lines apart, so exactly one line is expected every
        // time.
        CReportCapture report(g_bigReport);
        WriteFileBytes("bad.big", c.bytes);
        CBigFile big;
        EXPECT_FALSE(big.Open("bad.big", 1)) << c.what;
        EXPECT_FALSE(big.IsOpen()) << c.what;
        EXPECT_EQ(big.GetEntryCount(), 0) << c.what;
        EXPECT_EQ(report.Printed(), std::vector<std::string>{"bad.big is not a valid BIG file"}) << c.what;
        // Not an error line: the GUI log shows nothing for it.
        EXPECT_TRUE(report.Logged().empty()) << c.what;
    }
}

// Cut anywhere, an archive opens only when its whole directory is still there; the data may be missing.
TEST(BigOpen, TruncatedAnywhereOpensOnlyWithItsWholeDirectory) {
    CTempDir dir;
    const std::vector<unsigned char> whole = ThreeEntries().Build();
    // For this fixture the limit is 67: a cut at 66 loses the NUL of "THREE" and must fail, while
    // 67 opens with no data at all.
    const uint32_t recordsEnd = DecodeBig(whole).recordsEnd;
    CReportCapture report(g_bigReport);
    // The upper bound is inclusive, so the last round opens the uncut archive.
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        WriteFileBytes("cut.big", std::vector<unsigned char>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        CBigFile big;
        EXPECT_EQ(big.Open("cut.big", 1), cut >= recordsEnd) << cut;
        if (cut >= recordsEnd) {
            EXPECT_STREQ(big.GetEntry(2)->m_szName, "THREE") << cut;
        }
    }
}

TEST(BigOpen, MissingFileAndBadArguments) {
    CTempDir dir;
    CReportCapture report(g_bigReport);
    CBigFile big;
    EXPECT_FALSE(big.Open("missing.big", 1));
    EXPECT_FALSE(big.Open(nullptr, 1));
    EXPECT_TRUE(WriteBigFixture("a.big", ThreeEntries()));
    EXPECT_FALSE(big.Open("a.big", 0));
    // Only the missing file is reported; the null name and the mode 0 fail without a line.
    EXPECT_EQ(report.Printed(), std::vector<std::string>{"Can't open missing.big for reading"});
}

TEST(BigOpen, SecondOpenAppliesTheQueueOfTheFirst) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("first.big", ThreeEntries()));
    EXPECT_TRUE(WriteBigFixture("second.big", ThreeEntries()));
    WriteFileBytes("new.dat", PatternBytes(7, 9));
    CBigFile big;
    ASSERT_TRUE(big.Open("first.big", 3));
    // With a null entry name the file is stored under its own name. It is only queued here, and
    // first.big changes when the second Open closes it.
    ASSERT_TRUE(big.Import("new.dat", nullptr));
    ASSERT_TRUE(big.Open("second.big", 3));
    EXPECT_EQ(big.FindName("new.dat"), -1);
    const DecodedBig first = DecodeBig(ReadFileBytes("first.big"));
    ASSERT_EQ(first.entries.size(), 4u);
    EXPECT_EQ(first.entries[3].name, "new.dat");
    // The queue must not carry over: second.big keeps its bytes, and the lookup of new.dat above
    // finds nothing in it.
    EXPECT_EQ(ReadFileBytes("second.big"), ThreeEntries().Build());
}

}  // namespace
