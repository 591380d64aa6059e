/*
 * Checks the rebuild that CBigFile runs when it is closed with imports still queued. The usual
 * path is to write a fixture, open it with mode 3, call Import and then Close, and only then read
 * the archive back, since queued data is not in the file earlier. Results are compared byte for
 * byte or through DecodeBig. The failure tests also require that the old archive survives, that no
 * temporary file stays behind and that one error line is logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Header and record numbers are stored high byte first, so the expected bytes can be listed field
// by field.
std::vector<unsigned char> Be32(uint32_t v) {
    std::vector<unsigned char> b(4);
    StoreBe32(b.data(), v);
    return b;
}

void Append(std::vector<unsigned char>& to, const std::vector<unsigned char>& bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Temporary files left in the folder after a rebuild.
size_t LeftoverTempFiles(const char* folderPattern = "ar*.tmp") {
    std::vector<PlatFoundFile> found;
    PlatFindFiles(folderPattern, found);
    return found.size();
}

TEST(BigRebuild, LayoutByteForByte) {
    CTempDir dir;
    BigFixture f;
    // Stored with other conventions (a size field of 0, a gap, an odd field 4), all of which the rebuild redoes.
    f.archiveSize = 0;
    f.dirEnd = 7;
    f.gapAfterDir = 5;
    f.Add("a", PatternBytes(3, 1)).Add("bb", PatternBytes(8, 2));
    EXPECT_TRUE(WriteBigFixture("x.big", f));
    WriteFileBytes("c.new", PatternBytes(5, 3));
    // The imported name "c" is new to the archive, so it goes to the queue and is added after the
    // old entries.
    CBigFile big;
    ASSERT_TRUE(big.Open("x.big", 3));
    ASSERT_TRUE(big.Import("c.new", "c"));
    big.Close();

    // Directory 16 + 10 + 11 + 10 = 47; a at 49 (unaligned), 3 bytes, 4 zeros; bb at 56, ends on 64, so 8 zeros;
    // c at 72, 5 bytes, 3 zeros: 80 bytes in all.
    std::vector<unsigned char> expected = {'B', 'I', 'G', 'F'};
    Append(expected, Be32(80));
    Append(expected, Be32(3));
    Append(expected, Be32(47));
    Append(expected, Be32(49));
    Append(expected, Be32(3));
    Append(expected, {'a', 0});
    Append(expected, Be32(56));
    Append(expected, Be32(8));
    Append(expected, {'b', 'b', 0});
    Append(expected, Be32(72));
    Append(expected, Be32(5));
    Append(expected, {'c', 0});
    // Two zero bytes, at 47 and 48, part the directory from the first data.
    Append(expected, {0, 0});
    Append(expected, PatternBytes(3, 1));
    Append(expected, std::vector<unsigned char>(4, 0));
    Append(expected, PatternBytes(8, 2));
    // Padding is never left out: data that already ends on a multiple of 8 gets a full 8 zeros, so
    // the gap runs from 1 to 8 bytes.
    Append(expected, std::vector<unsigned char>(8, 0));
    Append(expected, PatternBytes(5, 3));
    Append(expected, std::vector<unsigned char>(3, 0));
    EXPECT_EQ(ReadFileBytes("x.big"), expected);
    EXPECT_EQ(LeftoverTempFiles(), 0u);
}

TEST(BigRebuild, EveryLaterEntryIsAlignedAndReopens) {
    CTempDir dir;
    BigFixture f;
    // Sizes run from 0 for e0 to 60 for e19, so the rebuild also has to place an entry without
    // data. The seed i gives each entry its own pattern, which would show data copied to the wrong
    // entry.
    for (unsigned i = 0; i < 20; ++i) f.Add("e" + std::to_string(i) + ".dat", PatternBytes(i * 3 + (i % 4), i));
    EXPECT_TRUE(WriteBigFixture("x.big", f));
    WriteFileBytes("n.dat", PatternBytes(1000, 99));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("x.big", 3));
    // e7.dat holds 7 * 3 + 3 = 24 bytes, so 1000 bytes cannot go in its place and have to be
    // queued. The entry keeps index 7, while added.dat becomes entry 20.
    ASSERT_TRUE(big.Import("n.dat", "e7.dat"));
    ASSERT_TRUE(big.Import("n.dat", "added.dat"));
    big.Close();
    const std::vector<unsigned char> after = ReadFileBytes("x.big");
    const DecodedBig d = DecodeBig(after);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.entries.size(), 21u);
    EXPECT_EQ(d.archiveSize, after.size());
    EXPECT_EQ(d.dirEnd, d.recordsEnd);
    // The first entry starts 2 bytes after the directory wherever that falls, which is why the
    // loop below tests alignment from entry 1 on.
    EXPECT_EQ(d.entries[0].offset, d.dirEnd + 2);
    for (size_t i = 0; i < d.entries.size(); ++i) {
        if (i > 0) {
            EXPECT_EQ(d.entries[i].offset % 8, 0u) << i;
        }
        const std::vector<unsigned char> want =
            i == 7 || i == 20 ? PatternBytes(1000, 99) : PatternBytes(static_cast<size_t>(i * 3 + (i % 4)), static_cast<unsigned>(i));
        EXPECT_EQ(d.DataOf(after, i), want) << i;
    }
    EXPECT_EQ(d.entries[20].name, "added.dat");
    const std::vector<std::string> printed = report.Printed();
    EXPECT_EQ(printed.back(), "Importing queued file added.dat");
    EXPECT_TRUE(report.Logged().empty());
}

TEST(BigRebuild, EmptyQueueLeavesTheFileUntouched) {
    CTempDir dir;
    BigFixture f;
    // A rebuild would replace this 0 with the real size, so the byte comparison after Close would
    // reveal one even if the data stayed the same.
    f.archiveSize = 0;
    f.Add("a.dat", PatternBytes(30, 1));
    EXPECT_TRUE(WriteBigFixture("x.big", f));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("x.big", 3));
    // Import returns true even though no file was found; only the report line tells the user.
    ASSERT_TRUE(big.Import("none.dat", nullptr));  // nothing found, nothing queued
    big.Close();
    EXPECT_EQ(ReadFileBytes("x.big"), f.Build());
    EXPECT_EQ(LeftoverTempFiles(), 0u);
    EXPECT_EQ(report.Printed(), std::vector<std::string>{"ERROR: Error: none.dat no such file"});
}

TEST(BigRebuild, InPlaceImportThenQueueKeepsTheNewData) {
    CTempDir dir;
    BigFixture f;
    f.Add("a.dat", PatternBytes(30, 1)).Add("b.dat", PatternBytes(30, 2));
    EXPECT_TRUE(WriteBigFixture("x.big", f));
    WriteFileBytes("small.dat", PatternBytes(11, 3));
    WriteFileBytes("new.dat", PatternBytes(4, 4));
    CBigFile big;
    ASSERT_TRUE(big.Open("x.big", 3));
    // 11 bytes fit into the 30 of a.dat, so this import is written in place at once. The later
    // rebuild must then copy by the new size: with the old one, entry 0 would come back with 30
    // bytes.
    ASSERT_TRUE(big.Import("small.dat", "a.dat"));
    ASSERT_TRUE(big.Import("new.dat", nullptr));
    big.Close();
    const std::vector<unsigned char> after = ReadFileBytes("x.big");
    const DecodedBig d = DecodeBig(after);
    ASSERT_EQ(d.entries.size(), 3u);
    EXPECT_EQ(d.DataOf(after, 0), PatternBytes(11, 3));
    EXPECT_EQ(d.DataOf(after, 1), PatternBytes(30, 2));
    EXPECT_EQ(d.DataOf(after, 2), PatternBytes(4, 4));
}

TEST(BigRebuild, ArchiveInAFolderIsRebuiltThere) {
    CTempDir dir;
    PlatMakeDir("game");
    BigFixture f;
    f.Add("a.dat", PatternBytes(3, 1));
    EXPECT_TRUE(WriteBigFixture("game/x.big", f));
    WriteFileBytes("new.dat", PatternBytes(4, 4));
    CBigFile big;
    // The folder is given with a backslash here and with a slash when the fixture is written; both
    // must reach the same file. The temporary file is looked for in the archive's folder, not in
    // the current one.
    ASSERT_TRUE(big.Open("game\\x.big", 3));
    ASSERT_TRUE(big.Import("new.dat", nullptr));
    big.Close();
    EXPECT_EQ(DecodeBig(ReadFileBytes("game/x.big")).entries.size(), 2u);
    EXPECT_EQ(LeftoverTempFiles("game\\ar*.tmp"), 0u);
}

// A rebuild that cannot complete must leave the old archive exactly as it was and no temporary file behind.
TEST(BigRebuild, FailureKeepsTheOldArchive) {
    struct Case {
        const char* what;
        std::vector<unsigned char> archive;
        bool deleteQueued;
        std::string line;
    };
    std::vector<Case> cases;
    {
        BigFixture f;
        f.Add("a.dat", PatternBytes(30, 1));
        cases.push_back({"queued file gone", f.Build(), true, "Error importing new.dat"});
    }
    {
        BigFixture f;
        f.Add("far.dat", {}).Add("a.dat", PatternBytes(30, 1));
        std::vector<unsigned char> b = f.Build();
        // The first record starts at byte 16, right after the header: its offset is at 16 and its
        // size at 20. Open does not compare either with the file length, so the bad values come to
        // light only in the rebuild.
        StoreBe32(&b[16], 0x7FFFFFF0);  // data the copy routine cannot reach
        StoreBe32(&b[20], 0x100);
        cases.push_back({"old data unreadable", b, false, "Error importing far.dat"});
    }
    {
        BigFixture f;
        f.Add("huge.dat", {}).Add("a.dat", PatternBytes(30, 1));
        std::vector<unsigned char> b = f.Build();
        // This is 16 short of 4 GiB, so the 30 bytes of a.dat alone carry the total past the
        // limit.
        StoreBe32(&b[20], 0xFFFFFFF0);  // together with the rest, past what 32-bit offsets address
        cases.push_back({"4 GiB", b, false, "Error: x.big would grow to 4 GiB or more"});
    }
    for (const Case& c : cases) {
        CTempDir dir;
        WriteFileBytes("x.big", c.archive);
        WriteFileBytes("new.dat", PatternBytes(4, 4));
        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_TRUE(big.Open("x.big", 3)) << c.what;
        ASSERT_TRUE(big.Import("new.dat", nullptr)) << c.what;
        // The queue remembers the file and not its contents, so deleting it after a successful
        // Import makes the rebuild fail.
        if (c.deleteQueued) PlatDeleteFile("new.dat");
        big.Close();
        EXPECT_EQ(ReadFileBytes("x.big"), c.archive) << c.what;
        EXPECT_EQ(LeftoverTempFiles(), 0u) << c.what;
        // Exactly one line is expected: the first failure ends the rebuild without further errors
        // for the entries that follow.
        EXPECT_EQ(report.Logged(), std::vector<std::string>{c.line}) << c.what;
    }
}

}  // namespace

namespace {

// Without a temporary file nothing can be rebuilt; the user must learn that the queued files were not stored.
TEST(BigRebuild, NoTemporaryFileIsAFlaggedError) {
    CTempDir dir;
    PlatMakeDir("game");
    BigFixture f;
    f.Add("a.dat", PatternBytes(3, 1));
    EXPECT_TRUE(WriteBigFixture("game/x.big", f));
    WriteFileBytes("new.dat", PatternBytes(4, 4));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("game\\x.big", 3));
    ASSERT_TRUE(big.Import("new.dat", nullptr));
    // Renaming the folder while the archive is open leaves the remembered path "game\" pointing
    // nowhere, so the temporary file cannot be created. The untouched archive is then read from
    // its new place.
    ASSERT_EQ(PlatRenameFile("game", "moved"), RenameResult::Ok);
    big.Close();
    EXPECT_EQ(report.Logged(), std::vector<std::string>{"Error: can't create a temporary file in game\\"});
    EXPECT_EQ(ReadFileBytes("moved/x.big"), f.Build());
}

}  // namespace
