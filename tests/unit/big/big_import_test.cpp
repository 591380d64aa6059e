/*
 * Tests how files are brought into a BIG archive and what the archive looks like afterwards. An
 * import that fits the entry's room is written in place at once; a larger one, a new name or an
 * entry that shares its data is queued and carried out by a rebuild when the archive closes. For
 * that reason the tests close the archive before they decode it. Most of them start from one small
 * archive with known gaps, whose numbers decide which of the two ways is taken. Failures are
 * checked through the report and the error count, since Import may return true for a file it could
 * not store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Data at 100, 132, 164, 200, gaps filled with the fixture's gap byte; the directory lists them out of
// data order. Rooms: mid 32, first 32, tail 36, last = the archive size.
BigFixture RoomFixture() {
    // Indices follow the order of the Add calls: 0 mid, 1 last, 2 first, 3 tail. The data ends at
    // 200 + 8 = 208, which is the archive size.
    BigFixture f;
    f.Add("mid.dat", PatternBytes(20, 1), 132)
        .Add("last.dat", PatternBytes(8, 2), 200)
        .Add("first.dat", PatternBytes(30, 3), 100)
        .Add("tail.dat", PatternBytes(36, 4), 164);
    return f;
}

// The range must lie within v, as nothing is checked here; a file that came out too short has to
// be caught by a size check before the call.
std::vector<unsigned char> Slice(const std::vector<unsigned char>& v, size_t from, size_t n) {
    return std::vector<unsigned char>(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(from + n));
}

// The room runs to the nearest data that starts later, whatever the directory order: mid at 132 is
// followed by tail at 164, so it has 32 bytes although it uses 20.
TEST(BigGetRoom, NearestLaterOffsetOrArchiveSize) {
    CTempDir dir;
    BigFixture f = RoomFixture();
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    CBigFile big;
    // A closed object answers 0, and so does the index 4 behind the last entry below.
    EXPECT_EQ(big.GetRoom(0), 0);
    ASSERT_TRUE(big.Open("a.big", 3));
    EXPECT_EQ(big.GetRoom(0), 32);
    // Not the 8 bytes from 200 to the end: nothing follows this entry, so it may grow the file,
    // and the archive size serves as the bound.
    EXPECT_EQ(big.GetRoom(1), 208);  // the last entry: the archive size itself
    EXPECT_EQ(big.GetRoom(2), 32);
    EXPECT_EQ(big.GetRoom(3), 36);
    EXPECT_EQ(big.GetRoom(4), 0);

    // The zero also takes the room of entries that have a later neighbour, so each import into
    // such an archive goes through the queue.
    f.archiveSize = 0;  // as some writers store it: no entry then has room for anything
    EXPECT_TRUE(WriteBigFixture("zero.big", f));
    ASSERT_TRUE(big.Open("zero.big", 3));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(big.GetRoom(i), 0) << i;
}

// One import into RoomFixture. The offset and room repeat the fixture's layout by hand, so that
// the test does not rely on GetRoom; a change to the fixture has to be made here too.
struct InPlaceCase {
    const char* what;
    const char* entry;
    size_t fileSize;
    size_t offset;
    size_t room;  // bytes from the offset that may change
};

// Only the entry's room and its size field change; everything else stays byte for byte.
TEST(BigImport, InPlaceWritesDataPaddingAndSize) {
    const InPlaceCase cases[] = {
        {"exactly the room", "mid.dat", 32, 132, 32},
        {"smaller than the room", "mid.dat", 5, 132, 32},
        {"empty file", "first.dat", 0, 100, 32},
    };
    for (const InPlaceCase& c : cases) {
        CTempDir dir;
        const BigFixture f = RoomFixture();
        EXPECT_TRUE(WriteBigFixture("a.big", f));
        const std::vector<unsigned char> before = f.Build();
        const std::vector<unsigned char> data = PatternBytes(c.fileSize, 7);
        WriteFileBytes("new.dat", data);

        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_TRUE(big.Open("a.big", 3));
        const int index = big.FindName(c.entry);
        ASSERT_TRUE(big.Import("new.dat", c.entry)) << c.what;
        // The entry in memory takes the new size at once, before Close, so a later call on the
        // same object works with it.
        EXPECT_EQ(big.GetEntry(index)->m_nSize, c.fileSize) << c.what;
        // Copied while the archive is open, because the entry belongs to big and is not to be used
        // after Close.
        const uint32_t dirPos = big.GetEntry(index)->m_nDirPos;
        big.Close();

        // A single line and none about a rebuild: this import was finished when the call returned.
        EXPECT_EQ(report.Printed(), std::vector<std::string>{"Importing new.dat (" + std::to_string(c.fileSize) +
                                                             " bytes) to " + c.entry + "...success"})
            << c.what;
        std::vector<unsigned char> after = ReadFileBytes("a.big");
        // Stops here on a different length, since the slices and copies below would otherwise run
        // past the end.
        ASSERT_EQ(after.size(), before.size()) << c.what;
        EXPECT_EQ(Slice(after, c.offset, c.fileSize), data) << c.what;
        // The rest of the room is zeroed, the fixture's gap bytes included. With 5 bytes in
        // mid.dat, 137 to 163 must be zero; with the empty file the whole room is.
        EXPECT_EQ(Slice(after, c.offset + c.fileSize, c.room - c.fileSize),
                  std::vector<unsigned char>(c.room - c.fileSize, 0))
            << c.what;
        // The size follows the four bytes of the offset in the directory entry, stored big-endian.
        EXPECT_EQ(LoadBe32(&after[dirPos + 4]), c.fileSize) << c.what;
        // Put the expected changes back: the rest must be untouched.
        std::copy(before.begin() + static_cast<long>(c.offset), before.begin() + static_cast<long>(c.offset + c.room),
                  after.begin() + static_cast<long>(c.offset));
        // The size field is the second change to undo; the offset before it must not have moved,
        // so it is left to the comparison.
        std::copy(before.begin() + dirPos + 4, before.begin() + dirPos + 8, after.begin() + dirPos + 4);
        EXPECT_EQ(after, before) << c.what;
    }
}

// The other side of the limit from the case that fills the room exactly: 33 bytes against 32.
TEST(BigImport, OneByteMoreThanTheRoomIsQueued) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
    WriteFileBytes("new.dat", PatternBytes(33, 7));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("new.dat", "mid.dat"));
    // Works while big holds the archive, as readers are not kept out.
    EXPECT_EQ(ReadFileBytes("a.big"), RoomFixture().Build());  // nothing written before Close
    big.Close();
    EXPECT_EQ(report.Printed(), (std::vector<std::string>{"Queueing new.dat...", "Rebuilding file...",
                                                          "Importing queued file mid.dat"}));
    const std::vector<unsigned char> after = ReadFileBytes("a.big");
    const DecodedBig decoded = DecodeBig(after);
    ASSERT_EQ(decoded.entries.size(), 4u);
    // The rebuilt entry keeps its place in the directory; it is not removed and added again at the
    // end.
    EXPECT_EQ(decoded.entries[0].name, "mid.dat");
    EXPECT_EQ(decoded.DataOf(after, 0), PatternBytes(33, 7));
}

// Two imports into the entry at the end of the file, first larger and then smaller than its data.
// The 50 bytes are far below the room of 208 and go in place: the file grows from 208 to 200 + 50
// = 250.
TEST(BigImport, LastEntryTakesUpToTheArchiveSizeAndGrowsTheFile) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
    const std::vector<unsigned char> data = PatternBytes(50, 8);
    WriteFileBytes("new.dat", data);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    // Entry names are matched without regard to case; otherwise this would add a fifth entry.
    ASSERT_TRUE(big.Import("new.dat", "LAST.DAT"));
    big.Close();
    const std::vector<unsigned char> after = ReadFileBytes("a.big");
    ASSERT_EQ(after.size(), 250u);  // no padding behind the last entry
    EXPECT_EQ(Slice(after, 200, 50), data);
    const DecodedBig decoded = DecodeBig(after);
    EXPECT_EQ(decoded.entries[1].size, 50u);
    // The header keeps telling the file's length, so the room of the last entry stays right.
    EXPECT_EQ(decoded.archiveSize, 250u);

    // A smaller file leaves the old bytes behind its end.
    WriteFileBytes("small.dat", PatternBytes(3, 9));
    // The second round reads the size from the header the first one wrote. Had that stayed at 208,
    // it would no longer agree with the file.
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("small.dat", "last.dat"));
    big.Close();
    const std::vector<unsigned char> again = ReadFileBytes("a.big");
    ASSERT_EQ(again.size(), 250u);
    EXPECT_EQ(Slice(again, 200, 3), PatternBytes(3, 9));
    // Unlike the entries before it, the last one gets no zeros behind its data: bytes 203 to 249
    // are still those of the first import, and the file does not shrink.
    EXPECT_EQ(Slice(again, 203, 47), Slice(data, 3, 47));
    EXPECT_EQ(DecodeBig(again).archiveSize, 250u);
}

// One call takes both ways: mid.dat fits and is written at once, new.dat has no entry and is
// queued. The text file doesn't match the pattern.
TEST(BigImport, PatternImportsEachFileUnderItsOwnName) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
    WriteFileBytes("mid.dat", PatternBytes(4, 11));
    WriteFileBytes("new.dat", PatternBytes(9, 12));
    WriteFileBytes("other.txt", PatternBytes(9, 13));
    PlatMakeDir("folder.dat");  // folders are skipped
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("*.dat", nullptr));
    big.Close();
    // The two files come in the file system's order.
    std::vector<std::string> printed = report.Printed();
    ASSERT_EQ(printed.size(), 4u);
    // Only the two lines of the search can change places; the rebuild lines come from Close and
    // stay last. Sorted, \"Importing\" precedes \"Queueing\".
    std::sort(printed.begin(), printed.begin() + 2);
    EXPECT_EQ(printed, (std::vector<std::string>{"Importing mid.dat (4 bytes) to mid.dat...success",
                                                 "Queueing new.dat...", "Rebuilding file...",
                                                 "Importing queued file new.dat"}));
    const std::vector<unsigned char> after = ReadFileBytes("a.big");
    const DecodedBig decoded = DecodeBig(after);
    ASSERT_EQ(decoded.entries.size(), 5u);
    // The rebuild copies the data that was written in place just before, not what the archive held
    // when it was opened.
    EXPECT_EQ(decoded.DataOf(after, 0), PatternBytes(4, 11));
    EXPECT_EQ(decoded.entries[4].name, "new.dat");
    EXPECT_EQ(decoded.DataOf(after, 4), PatternBytes(9, 12));
}

// Three files match but there is one entry to fill. Taking them all would leave the last one found
// in it, with nothing to tell the user.
TEST(BigImport, WithAnEntryNameOnlyTheFirstFileFound) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
    WriteFileBytes("p1.dat", PatternBytes(6, 21));
    WriteFileBytes("p2.dat", PatternBytes(6, 22));
    WriteFileBytes("p3.dat", PatternBytes(6, 23));
    CReportCapture report(g_bigReport);
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("p*.dat", "mid.dat"));
    big.Close();
    // Which file comes first is the file system's order; exactly one of them is taken.
    ASSERT_EQ(report.Printed().size(), 1u);
    const std::vector<unsigned char> after = ReadFileBytes("a.big");
    const std::vector<unsigned char> got = Slice(after, 132, 6);
    const bool isOne = got == PatternBytes(6, 21) || got == PatternBytes(6, 22) || got == PatternBytes(6, 23);
    EXPECT_TRUE(isOne);
    EXPECT_EQ(DecodeBig(after).entries.size(), 4u);
}

// A source's folder part is kept: the file of the same name in the current folder must not be read instead.
TEST(BigImport, SourceWithAFolderPart) {
    for (const char* sep : {"\\", "/"}) {
        CTempDir dir;
        EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
        PlatMakeDir("src");
        WriteFileBytes("src/mid.dat", PatternBytes(7, 31));
        WriteFileBytes("src/fresh.dat", PatternBytes(7, 32));
        WriteFileBytes("mid.dat", PatternBytes(7, 33));
        WriteFileBytes("fresh.dat", PatternBytes(7, 34));
        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_TRUE(big.Open("a.big", 3));
        ASSERT_TRUE(big.Import((std::string("src") + sep + "*.dat").c_str(), nullptr));
        // The explicit entry name overrides the file's own, so mid.dat from src ends up in two
        // entries.
        ASSERT_TRUE(big.Import((std::string("src") + sep + "mid.dat").c_str(), "first.dat"));
        big.Close();
        const std::vector<unsigned char> after = ReadFileBytes("a.big");
        const DecodedBig decoded = DecodeBig(after);
        ASSERT_EQ(decoded.entries.size(), 5u) << sep;
        EXPECT_EQ(decoded.DataOf(after, 0), PatternBytes(7, 31)) << sep;  // mid.dat
        EXPECT_EQ(decoded.DataOf(after, 2), PatternBytes(7, 31)) << sep;  // first.dat
        // The folder part serves to find the file and does not become part of the entry name.
        EXPECT_EQ(decoded.entries[4].name, "fresh.dat") << sep;
        EXPECT_EQ(decoded.DataOf(after, 4), PatternBytes(7, 32)) << sep;
    }
}

// Runs through the failures on one object and then compares the log as a whole. A null source is
// refused without a line of its own, and the error from before Open still counts, because opening
// does not reset the counter.
TEST(BigImport, FailuresAreFlagged) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
    WriteFileBytes("new.dat", PatternBytes(3, 1));
    CReportCapture report(g_bigReport);
    CBigFile big;
    EXPECT_FALSE(big.Import("new.dat", nullptr));
    ASSERT_TRUE(big.Open("a.big", 3));
    EXPECT_FALSE(big.Import(nullptr, nullptr));
    // A pattern without a match is flagged although the call returns true, so the result alone
    // does not tell whether something was imported.
    EXPECT_TRUE(big.Import("none*.dat", nullptr));
    // One character more than the longest name that is accepted, 259.
    EXPECT_FALSE(big.Import("new.dat", std::string(260, 'n').c_str()));
    EXPECT_FALSE(big.Import("new.dat", ""));
#ifdef _WIN32
    // Windows refuses to delete an archive held open to be changed, so it cannot vanish under the import.
    EXPECT_FALSE(PlatDeleteFile("a.big"));
    big.Close();
    EXPECT_EQ(report.Logged(), (std::vector<std::string>{"File not open", "Error: none*.dat no such file",
                                                         "Error: " + std::string(260, 'n') + " is not a valid entry name",
                                                         "Error:  is not a valid entry name"}));
    EXPECT_EQ(big.GetErrorCount(), 4);
#else
    // Here an open file can be deleted by name. The next import has to notice that the archive is
    // gone and be refused rather than queued.
    PlatDeleteFile("a.big");
    EXPECT_FALSE(big.Import("new.dat", nullptr));
    big.Close();
    EXPECT_EQ(report.Logged(), (std::vector<std::string>{"File not open", "Error: none*.dat no such file",
                                                         "Error: " + std::string(260, 'n') + " is not a valid entry name",
                                                         "Error:  is not a valid entry name",
                                                         "Can't open a.big for writing"}));
    // The four errors that Windows sees as well, plus the vanished archive.
    EXPECT_EQ(big.GetErrorCount(), 5);
#endif
}

// A name of 259 characters is the longest allowed. It has no entry yet, so it passes through the
// queue and the rebuild, and the read back shows that it was not cut; the 100-character name next
// to it checks the copying of an existing entry.
TEST(BigImport, LongestNameIsKeptThroughTheRebuild) {
    CTempDir dir;
    const std::string longest(259, 'L');
    BigFixture f;
    f.Add(std::string(100, 'o'), PatternBytes(4, 1));
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    WriteFileBytes("new.dat", PatternBytes(5, 2));
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("new.dat", longest.c_str()));
    big.Close();
    ASSERT_TRUE(big.Open("a.big", 1));
    ASSERT_EQ(big.GetEntryCount(), 2);
    EXPECT_EQ(big.GetEntry(0)->m_szName, std::string(100, 'o'));
    EXPECT_EQ(big.GetEntry(1)->m_szName, longest);
}

// The user's last command for a name is the one that counts, even when it would fit in place.
TEST(BigImport, LaterImportOfANameWins) {
    CTempDir dir;
    EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
    WriteFileBytes("large.dat", PatternBytes(40, 41));
    WriteFileBytes("small.dat", PatternBytes(4, 42));
    WriteFileBytes("x1.dat", PatternBytes(4, 43));
    WriteFileBytes("x2.dat", PatternBytes(5, 44));
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("large.dat", "mid.dat"));
    ASSERT_TRUE(big.Import("small.dat", "MID.DAT"));
    ASSERT_TRUE(big.Import("x1.dat", "new.dat"));
    // Differs in case only, so it replaces the queued file instead of adding a second entry. The
    // entry keeps the spelling of the first import and gets the data of the second.
    ASSERT_TRUE(big.Import("x2.dat", "New.Dat"));
    big.Close();
    const std::vector<unsigned char> after = ReadFileBytes("a.big");
    const DecodedBig decoded = DecodeBig(after);
    ASSERT_EQ(decoded.entries.size(), 5u);
    EXPECT_EQ(decoded.DataOf(after, 0), PatternBytes(4, 42));
    EXPECT_EQ(decoded.entries[4].name, "new.dat");
    EXPECT_EQ(decoded.DataOf(after, 4), PatternBytes(5, 44));
}

// Writing in place over data that another entry or the directory owns would damage them.
TEST(BigImport, EntrySharingDataIsRebuiltNotOverwritten) {
    CTempDir dir;
    BigFixture f;
    f.Add("whole.dat", PatternBytes(40, 51), 100).Add("inner.dat", {}, 110).Add("next.dat", PatternBytes(8, 52), 200);
    // Added without data, so that the fixture writes nothing over whole.dat; the size set here
    // makes the entry cover bytes 110 to 119 of it.
    f.entries[1].sizeField = 10;  // inner.dat lies inside whole.dat
    EXPECT_TRUE(WriteBigFixture("a.big", f));
    WriteFileBytes("new.dat", PatternBytes(10, 53));
    CBigFile big;
    ASSERT_TRUE(big.Open("a.big", 3));
    ASSERT_TRUE(big.Import("new.dat", "inner.dat"));
    big.Close();
    const std::vector<unsigned char> after = ReadFileBytes("a.big");
    const DecodedBig decoded = DecodeBig(after);
    EXPECT_EQ(decoded.DataOf(after, 0), PatternBytes(40, 51));
    EXPECT_EQ(decoded.DataOf(after, 1), PatternBytes(10, 53));
    EXPECT_EQ(decoded.DataOf(after, 2), PatternBytes(8, 52));
}

// A source of 4 GiB or more: sizes are 32-bit, and both the search and a 32-bit ftell give only the low bits of
// its size. The file is only given its length, which file systems keep sparse.
TEST(BigImport, SourceOf4GiBOrMoreIsRefusedNotCut) {
    struct Case {
        const char* what;
        uint64_t size;
        std::string line;
    };
    const Case cases[] = {
        {"low bits within the room: refused in place", (uint64_t{1} << 32) + 5,
         "Importing huge.dat (5 bytes) to mid.dat...error while importing"},
        {"low bits above the room: queued, then refused by the rebuild", (uint64_t{1} << 32) + 40,
         "Error importing mid.dat"},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        EXPECT_TRUE(WriteBigFixture("a.big", RoomFixture()));
        // resize_file works on an existing file, so an empty one is made first.
        WriteFileBytes("huge.dat", {});
        std::error_code ec;
        std::filesystem::resize_file("huge.dat", c.size, ec);
        if (ec) GTEST_SKIP() << "no file of 4 GiB can be made here: " << ec.message();
        CReportCapture report(g_bigReport);
        CBigFile big;
        ASSERT_TRUE(big.Open("a.big", 3)) << c.what;
        // True in both cases: the refusal is told by the log, in the first case during this call
        // and in the second at Close.
        ASSERT_TRUE(big.Import("huge.dat", "mid.dat")) << c.what;
        big.Close();
        EXPECT_EQ(ReadFileBytes("a.big"), RoomFixture().Build()) << c.what;
        EXPECT_EQ(report.Logged(), std::vector<std::string>{c.line}) << c.what;
    }
}

}  // namespace
