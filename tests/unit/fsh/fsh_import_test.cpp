/*
 * Checks how files, or parts of files, get into an FSH archive. A picture that fits is written
 * into its place at once; a larger or new one waits in a queue until Close, the destructor or
 * another Open builds a new archive in its stead. Many tests therefore keep the archive object in
 * an inner block and compare the file and the report after it. Packed gives an archive as the
 * fixture writes it and RebuiltLayout one after a rebuild; their different padding shows which way
 * was taken.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Pictures = std::vector<std::pair<std::string, FshBytes>>;

// What a rebuild must write, built independently: header, directory, each picture followed by 1 to 8 zero
// bytes up to the next multiple of 8, "GIMX".
FshBytes RebuiltLayout(const Pictures& pictures) {
    // 16 header bytes and 8 for each directory entry, all zero at first, so an ID shorter than
    // four characters ends in zero bytes.
    FshBytes out(16 + 8 * pictures.size(), 0);
    std::memcpy(out.data(), "SHPI", 4);
    std::memcpy(out.data() + 12, "GIMX", 4);
    FshPutLe32(out, 8, static_cast<uint32_t>(pictures.size()));
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::memcpy(out.data() + 16 + 8 * i, pictures[i].first.data(), std::min<size_t>(4, pictures[i].first.size()));
        // Taken before the picture is appended, so the current size is the picture's start. Entry
        // i holds its ID at 16 + 8i and this offset at 20 + 8i.
        FshPutLe32(out, 20 + 8 * i, static_cast<uint32_t>(out.size()));
        out.insert(out.end(), pictures[i].second.begin(), pictures[i].second.end());
        // A size already on a multiple of 8 still grows by 8: 48 becomes 56, while 61 becomes 64.
        out.resize(out.size() + 8 - out.size() % 8, 0);
    }
    // The total size is known only after the last picture, so this header field is filled last.
    FshPutLe32(out, 4, static_cast<uint32_t>(out.size()));
    return out;
}

// The empty braces leave the offsets to BuildFsh, which sets the pictures back to back without
// padding; other tests give offsets by hand.
FshBytes Packed(const Pictures& pictures) {
    FshFixture f;
    for (const auto& p : pictures) f.entries.push_back({p.first, {}, p.second});
    return BuildFsh(f);
}

FshBytes Zeros(size_t n) {
    return FshBytes(n, 0);
}

// The first argument is a copy, so the constants passed in stay unchanged. Together with Zeros it
// describes a room that holds a shorter picture and zero bytes up to its end.
FshBytes Join(FshBytes a, const FshBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The folder is put directly before the pattern, so it must be empty or end in a separator:
// "sub\\" searches for sub\ar*.tmp.
bool AnyTempFileIn(const std::string& folder) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles((folder + "ar*.tmp").c_str(), found);
    return !found.empty();
}

// These sizes are the rooms in most of the archives below: a file of up to 16 bytes fits the
// first, one of up to 8 the second.
const FshBytes kOld1 = FshPicture(16, 1);
const FshBytes kOld2 = FshPicture(8, 2);

TEST(FshImport, FittingFilesAreWrittenInPlace) {
    struct Case {
        size_t nFileSize;
        FshBytes picture;  // what the picture's room holds afterwards
    };
    const FshBytes exact = FshPicture(16, 9);
    const FshBytes shorter = FshPicture(5, 9);
    // A full room, a shorter file with 5 + 11 = 16 bytes, and an empty file that clears the whole
    // room.
    const Case cases[] = {{16, exact}, {5, Join(shorter, Zeros(11))}, {0, Zeros(16)}};
    for (const Case& c : cases) {
        CTempDir dir;
        ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"abcd", kOld1}, {"efgh", kOld2}})));
        WriteFileBytes("abcd", FshPicture(c.nFileSize, 9));
        CReportCapture capture(g_fshReport);
        {
            CFshFile fsh;
            ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
            EXPECT_TRUE(fsh.Import("abcd", nullptr));
            // No queue means that the bytes are already in the archive, so the end of the block
            // must neither rebuild nor report anything.
            EXPECT_EQ(fsh.GetQueue(), nullptr);
        }
        // Comparing the whole archive also shows that the directory and the neighbour efgh were
        // not touched.
        EXPECT_EQ(ReadFileBytes("a.fsh"), Packed({{"abcd", c.picture}, {"efgh", kOld2}})) << c.nFileSize;
        EXPECT_EQ(capture.Text(), "Importing abcd (" + std::to_string(c.nFileSize) + " bytes) to abcd...success\r\n");
    }
}

TEST(FshImport, LargerFileIsQueuedAndRebuiltInPlaceOfThePicture) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"abcd", kOld1}, {"efgh", kOld2}})));
    // One byte more than the room of 16, the smallest size that cannot be written in place.
    const FshBytes bigger = FshPicture(17, 9);
    WriteFileBytes("abcd", bigger);
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
    EXPECT_TRUE(fsh.Import("abcd", nullptr));
    ASSERT_NE(fsh.GetQueue(), nullptr);
    EXPECT_EQ(ReadFileBytes("a.fsh"), Packed({{"abcd", kOld1}, {"efgh", kOld2}})) << "nothing before Close";
    fsh.Close();
    // The later picture moves: abcd now ends at 32 + 17 = 49 and is padded to 56, so efgh starts
    // at 56 instead of 48, and its directory entry must follow.
    EXPECT_EQ(ReadFileBytes("a.fsh"), RebuiltLayout({{"abcd", bigger}, {"efgh", kOld2}}));
    EXPECT_EQ(capture.Text(),
              "Queueing abcd (17 bytes)...\r\n"
              "Rebuilding file...\r\n"
              "Imported abcd from abcd...\r\n");
    EXPECT_FALSE(AnyTempFileIn(""));
}

TEST(FshImport, IdsComeFromTheNamesWhereThePatternStands) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"abcd", kOld1}, {"efgh", kOld2}})));
    ASSERT_TRUE(PlatMakeDir("pics"));
    const FshBytes pAbcd = FshPicture(4, 3), pNew1 = FshPicture(9, 4), pNew2 = FshPicture(8, 5), pXy = FshPicture(1, 6);
    WriteFileBytes("pics\\abcd.bmp", pAbcd);
    WriteFileBytes("pics\\NEW1.bmp", pNew1);
    WriteFileBytes("pics\\new2.bmp", pNew2);
    WriteFileBytes("pics\\xy.bmp", pXy);
    // A folder whose name matches the search pattern; it must not be taken for a picture.
    ASSERT_TRUE(PlatMakeDir("pics\\dir.bmp"));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // The ID pattern stands at the start of "*.bmp", so the ID is read from the start of each
        // file name, at most four characters: NEW1.bmp gives NEW1, and xy.bmp gives "xy.b" with
        // the dot.
        EXPECT_TRUE(fsh.Import("pics\\*.bmp", "*"));
    }
    // New IDs follow the archive's own, spelled as in the names, in the order the search returns the files
    // (name order on Linux, the file system's order on Windows).
    Pictures expected = {{"abcd", Join(pAbcd, Zeros(12))}, {"efgh", kOld2}};
    const std::map<std::string, std::pair<std::string, FshBytes>> newOnes = {
        {"NEW1.bmp", {"NEW1", pNew1}}, {"new2.bmp", {"new2", pNew2}}, {"xy.bmp", {"xy.b", pXy}}};
    std::vector<PlatFoundFile> found;
    // Asks the search itself for the order instead of assuming one. Names that are not in newOnes,
    // such as abcd.bmp, add no picture.
    PlatFindFiles("pics\\*.bmp", found);
    for (const PlatFoundFile& file : found)
        if (newOnes.count(file.szName)) expected.push_back(newOnes.at(file.szName));
    // Two old and three new pictures. A smaller number means that the search missed a file, and
    // the comparison below would mislead.
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(ReadFileBytes("a.fsh"), RebuiltLayout(expected));
    const std::string text = capture.Text();
    EXPECT_NE(text.find("Importing pics\\abcd.bmp (4 bytes) to abcd...success\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Queueing pics\\xy.bmp (1 bytes)...\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("dir.bmp"), std::string::npos) << "folders are skipped";
}

TEST(FshImport, PatternWithoutTheIdAndPatternThatFindsNothing) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"abcd", kOld1}, {"efgh", kOld2}})));
    WriteFileBytes("new.bmp", FshPicture(3, 7));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // "efghXY" does not occur in the file pattern, so it is itself the ID, cut to four
        // characters: efgh.
        EXPECT_TRUE(fsh.Import("new.bmp", "efghXY"));
        // A pattern that finds no file is not a failure: the call returns true and reports
        // nothing.
        EXPECT_TRUE(fsh.Import("nothing*.bmp", "*"));
        EXPECT_EQ(fsh.GetQueue(), nullptr);
    }
    // The packing is still the fixture's, so no rebuild took place; the 3 bytes and 5 zeros fill
    // the room of 8.
    EXPECT_EQ(ReadFileBytes("a.fsh"), Packed({{"abcd", kOld1}, {"efgh", Join(FshPicture(3, 7), Zeros(5))}}));
    EXPECT_EQ(capture.Text(), "Importing new.bmp (3 bytes) to efgh...success\r\n");
}

TEST(FshImport, FirstQueuedItemWinsAndDuplicateIdsKeepTheirOwnData) {
    CTempDir dir;
    const FshBytes dupA = FshPicture(8, 1), dupB = FshPicture(13, 2), other = FshPicture(3, 3);
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"dup", dupA}, {"xx", other}, {"DUP", dupB}})));
    const FshBytes first = FshPicture(20, 8), second = FshPicture(30, 9);
    WriteFileBytes("first.bin", first);
    WriteFileBytes("second.bin", second);
    WriteFileBytes("n1.bin", FshPicture(2, 4));
    WriteFileBytes("n2.bin", FshPicture(7, 5));
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // The last two arguments are the start and the number of bytes in the source file. IDs
        // match without regard to case, so both items suit both entries. The first item goes to
        // the first entry, the second item is dropped, and the second entry keeps its own 13
        // bytes.
        EXPECT_TRUE(fsh.QueueImport("dup", "first.bin", 0, 20));
        EXPECT_TRUE(fsh.QueueImport("DUP", "second.bin", 0, 30));
        // The same new ID twice gives one new picture, from the first item.
        EXPECT_TRUE(fsh.QueueImport("new", "n1.bin", 0, 2));
        EXPECT_TRUE(fsh.QueueImport("NEW", "n2.bin", 0, 7));
        // An empty ID is refused and adds nothing to the queue.
        EXPECT_FALSE(fsh.QueueImport("", "n2.bin", 0, 7));
    }
    EXPECT_EQ(ReadFileBytes("a.fsh"),
              RebuiltLayout({{"dup", first}, {"xx", other}, {"DUP", dupB}, {"new", FshPicture(2, 4)}}));
}

TEST(FshRebuild, LayoutPadsEveryPictureToEightBytes) {
    CTempDir dir;
    // 3 entries: the directory ends at 40. Pictures of 8, 5 and (replaced) 6 bytes take 8, 3 and 2 zero bytes.
    FshFixture f;
    // The offsets follow from the sizes: 40 + 8 = 48 and 48 + 5 = 53, where the data ends, so p0
    // starts out empty.
    f.entries = {{"p8", 40, FshPicture(8, 1)}, {"p5", 48, FshPicture(5, 2)}, {"p0", 53, {}}};
    ASSERT_TRUE(WriteFshBytes("a.fsh", BuildFsh(f)));
    WriteFileBytes("q.bin", FshPicture(11, 3));
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // Takes 6 bytes from position 2 on, so the rebuild must read a part of q.bin and not the
        // whole of it.
        fsh.QueueImport("p0", "q.bin", 2, 6);
    }
    const FshBytes rebuilt = ReadFileBytes("a.fsh");
    const FshBytes q = FshPicture(11, 3);
    EXPECT_EQ(rebuilt, RebuiltLayout({{"p8", FshPicture(8, 1)}, {"p5", FshPicture(5, 2)},
                                      {"p0", FshBytes(q.begin() + 2, q.begin() + 8)}}));
    // Worked through by hand, apart from RebuiltLayout: 40 + 8 + 8 = 56, 56 + 5 + 3 = 64, and 64 +
    // 6 + 2 = 72, the total size in the header.
    EXPECT_EQ(FshGetLe32(rebuilt, 20), 40u);
    EXPECT_EQ(FshGetLe32(rebuilt, 28), 56u);
    EXPECT_EQ(FshGetLe32(rebuilt, 36), 64u);
    EXPECT_EQ(FshGetLe32(rebuilt, 4), 72u);
}

TEST(FshRebuild, TemporaryFileStaysBesideTheArchive) {
    CTempDir dir;
    ASSERT_TRUE(PlatMakeDir("sub"));
    ASSERT_TRUE(WriteFshBytes("sub\\a.fsh", Packed({{"abcd", kOld1}})));
    WriteFileBytes("sub\\new", FshPicture(4, 4));
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("sub\\a.fsh", kFshModeModify));
        EXPECT_TRUE(fsh.Import("sub\\new", "new"));
    }
    EXPECT_EQ(ReadFileBytes("sub\\a.fsh"), RebuiltLayout({{"abcd", kOld1}, {"new", FshPicture(4, 4)}}));
    // Neither the current folder nor the archive's own may keep a temporary file after the
    // rebuild.
    EXPECT_FALSE(AnyTempFileIn(""));
    EXPECT_FALSE(AnyTempFileIn("sub\\"));
}

TEST(FshRebuild, FailedCopyLeavesTheArchiveUntouched) {
    CTempDir dir;
    const FshBytes original = Packed({{"abcd", kOld1}, {"efgh", kOld2}});
    ASSERT_TRUE(WriteFshBytes("a.fsh", original));
    WriteFileBytes("abcd", FshPicture(40, 1));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // True, because the 40 bytes are only queued here. The file is read at Close, so its loss
        // shows only in the report lines.
        EXPECT_TRUE(fsh.Import("abcd", nullptr));
        // The queued file vanishes before Close.
        ASSERT_TRUE(PlatDeleteFile("abcd"));
    }
    EXPECT_EQ(ReadFileBytes("a.fsh"), original);
    EXPECT_FALSE(AnyTempFileIn(""));
    EXPECT_EQ(capture.Text(),
              "Queueing abcd (40 bytes)...\r\n"
              "Rebuilding file...\r\n"
              "ERROR: Error importing abcd\r\n"
              "ERROR: Rebuild failed: a.fsh was left unchanged\r\n");
}

TEST(FshRebuild, UnusableEntryOfTheArchiveStopsTheReplace) {
    CTempDir dir;
    // A negative offset cannot be copied: the picture would be lost, so the archive stays.
    FshFixture f;
    // The entry keeps its offset of -5 in the directory, while "good" is placed as usual.
    f.entries = {{"good", {}, FshPicture(8, 1)}, {"bad", -5, {}}};
    const FshBytes original = BuildFsh(f);
    ASSERT_TRUE(WriteFshBytes("a.fsh", original));
    WriteFileBytes("new", FshPicture(3, 2));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // The import does not concern the bad entry. It fails later, in the rebuild, which has to
        // copy each old picture that is not replaced.
        EXPECT_TRUE(fsh.Import("new", nullptr));
    }
    EXPECT_EQ(ReadFileBytes("a.fsh"), original);
    EXPECT_NE(capture.Text().find("ERROR: Error importing bad\r\n"), std::string::npos) << capture.Text();
    EXPECT_FALSE(AnyTempFileIn(""));
}

TEST(FshRebuild, NoTemporaryFileIsAnError) {
    CTempDir dir;
    ASSERT_TRUE(PlatMakeDir("sub"));
    ASSERT_TRUE(WriteFshBytes("sub\\a.fsh", Packed({{"abcd", kOld1}})));
    // Lies outside sub, so removing that folder later does not take the queued source with it.
    WriteFileBytes("new", FshPicture(4, 4));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("sub\\a.fsh", kFshModeModify));
        // No entry has this ID, so the bytes are queued and the temporary file is first needed at
        // Close.
        EXPECT_TRUE(fsh.CopyFrom("new", "new", 0, 4));
#ifdef _WIN32
        // Windows refuses to delete an archive held open to be changed: its folder cannot go either.
        EXPECT_FALSE(PlatDeleteFile("sub\\a.fsh"));
        // The skip returns from the test, and the archive object is still closed on the way out,
        // before the capture and the directory go.
        GTEST_SKIP() << "a held archive and its folder cannot be removed on Windows";
#endif
        // The archive's folder is gone before Close: there is nowhere to build the new archive.
        ASSERT_TRUE(PlatDeleteFile("sub\\a.fsh"));
        ASSERT_TRUE(PlatRemoveDir("sub"));
    }
    EXPECT_EQ(capture.Text(),
              "Queueing new from new...\r\n"
              "ERROR: Can't create a temporary file to rebuild sub\\a.fsh: queued pictures not imported\r\n");
}

// A picture whose offset lies before the file or inside the header and directory cannot take bytes in place
// without damaging them: it is queued, and the rebuild gives it a place of its own.
TEST(FshImport, PictureOverlappingTheDirectoryGoesThroughTheRebuild) {
    // With two entries the directory ends at 16 + 2 * 8 = 32. The offsets lie before the file, at
    // the header, at the first directory entry and at the second.
    for (int32_t offset : {-8, 0, 16, 24}) {
        SCOPED_TRACE(offset);
        CTempDir dir;
        FshFixture f;
        f.entries = {{"bad", offset, {}}, {"ok", 32, FshPicture(8, 1)}};
        const FshBytes original = BuildFsh(f);
        ASSERT_TRUE(WriteFshBytes("a.fsh", original));
        WriteFileBytes("bad", FshPicture(4, 2));
        CReportCapture capture(g_fshReport);
        {
            CFshFile fsh;
            ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
            ASSERT_GE(fsh.GetRoom(0), 4);  // it would fit, so only the overlap sends it to the queue
            EXPECT_TRUE(fsh.Import("bad", nullptr));
            // Compared while the archive is still open: a write into the header or directory would
            // show here, before a rebuild could cover it up.
            EXPECT_EQ(ReadFileBytes("a.fsh"), original);
        }
        // "bad" now starts at 32, behind the directory, and "ok" moves from 32 to 40.
        EXPECT_EQ(ReadFileBytes("a.fsh"), RebuiltLayout({{"bad", FshPicture(4, 2)}, {"ok", FshPicture(8, 1)}}));
        EXPECT_EQ(capture.Text(),
                  "Queueing bad (4 bytes)...\r\n"
                  "Rebuilding file...\r\n"
                  "Imported bad from bad...\r\n");
    }
}

TEST(FshImport, RefusalsAreFlagged) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"abcd", kOld1}})));
    // The search "a*b" finds this name with nothing in place of the star. The ID pattern "b"
    // stands at index 2 of "a*b", but the last index of "ab" is 1.
    WriteFileBytes("ab", FshPicture(3, 1));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    // Both calls come before Open, which gives the first two report lines.
    EXPECT_FALSE(fsh.Import("abcd", nullptr));
    EXPECT_FALSE(fsh.CopyFrom("a.fsh", "abcd", 0, 4));
    ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
    // A null file pattern is refused without a report line, like a null ID pattern in Export.
    EXPECT_FALSE(fsh.Import(nullptr, "abcd"));
    // The ID would start after the end of the name: nothing to queue under.
    EXPECT_TRUE(fsh.Import("a*b", "b"));
    // The file without an ID was reported as an error but not queued, so Close has nothing to
    // rebuild.
    EXPECT_EQ(fsh.GetQueue(), nullptr);
#ifdef _WIN32
    // Windows refuses to delete an archive held open to be changed, so it cannot vanish under the import.
    EXPECT_FALSE(PlatDeleteFile("a.fsh"));
    fsh.Close();
    EXPECT_EQ(capture.Text(),
              "ERROR: File not open\r\n"
              "ERROR: File not open\r\n"
              "ERROR: Queueing ab (3 bytes)...no picture ID in the name\r\n");
#else
    ASSERT_TRUE(PlatDeleteFile("a.fsh"));
    // The 3 bytes fit abcd, so the import goes in place and needs the archive for writing. The
    // deleted file cannot be opened, and the call itself fails.
    EXPECT_FALSE(fsh.Import("ab", "abcd"));
    fsh.Close();
    EXPECT_EQ(capture.Text(),
              "ERROR: File not open\r\n"
              "ERROR: File not open\r\n"
              "ERROR: Queueing ab (3 bytes)...no picture ID in the name\r\n"
              "ERROR: Can't open a.fsh for writing\r\n");
#endif
}

// The file search reports only the low 32 bits of a size: a file of 4 GiB + 5 bytes must not pass for a
// 5-byte picture. The files are sparse, so they cost no disk space.
TEST(FshImport, RefusesFilesOfTwoGiBOrMore) {
    // 2^31 is the first size that a signed 32-bit number cannot hold. The low 32 bits of the
    // second size are 5, which would fit the room of 16.
    for (uintmax_t size : {uintmax_t{1} << 31, (uintmax_t{1} << 32) + 5}) {
        SCOPED_TRACE(size);
        CTempDir dir;
        const FshBytes original = Packed({{"abcd", kOld1}});
        ASSERT_TRUE(WriteFshBytes("a.fsh", original));
        // resize_file needs a file that already exists.
        WriteFileBytes("abcd", {});
        std::error_code ec;
        std::filesystem::resize_file("abcd", size, ec);
        // Leaves the whole test, not only this size.
        if (ec) GTEST_SKIP() << "cannot make a sparse file: " << ec.message();
        CReportCapture capture(g_fshReport);
        {
            CFshFile fsh;
            ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
            // A file that is too large does not make the call fail; only the report line tells of
            // it.
            EXPECT_TRUE(fsh.Import("abcd", nullptr));
            EXPECT_EQ(fsh.GetQueue(), nullptr);
        }
        EXPECT_EQ(ReadFileBytes("a.fsh"), original);
        EXPECT_EQ(capture.Text(), "ERROR: abcd is too large for an FSH file\r\n");
    }
}

TEST(FshCopyFrom, InPlaceQueuedAndRefused) {
    CTempDir dir;
    const FshBytes src1 = FshPicture(6, 5), src2 = FshPicture(24, 6);
    // Without padding, s1 starts at 16 + 2 * 8 = 32 and s2 at 32 + 6 = 38, the offsets passed to
    // CopyFrom below.
    ASSERT_TRUE(WriteFshBytes("src.fsh", Packed({{"s1", src1}, {"s2", src2}})));
    ASSERT_TRUE(WriteFshBytes("dst.fsh", Packed({{"abcd", kOld1}, {"efgh", kOld2}})));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("dst.fsh", kFshModeModify));
        // A size of 0 and a null source are both refused without a report line.
        EXPECT_FALSE(fsh.CopyFrom("src.fsh", "abcd", 32, 0));
        EXPECT_FALSE(fsh.CopyFrom(nullptr, "abcd", 32, 6));
        // The ID is cut to ABCD and finds abcd. The report shows the caller's spelling, but the
        // directory keeps its own.
        EXPECT_TRUE(fsh.CopyFrom("src.fsh", "ABCDxy", 32, 6));
        EXPECT_EQ(ReadFileBytes("dst.fsh"), Packed({{"abcd", Join(src1, Zeros(10))}, {"efgh", kOld2}}));
        // 24 bytes do not fit the room of 8, so this copy waits for the rebuild.
        EXPECT_TRUE(fsh.CopyFrom("src.fsh", "efgh", 38, 24));
    }
    // The rebuild copies the whole room of abcd, so the 10 zero bytes after its 6 new ones are
    // kept.
    EXPECT_EQ(ReadFileBytes("dst.fsh"), RebuiltLayout({{"abcd", Join(src1, Zeros(10))}, {"efgh", src2}}));
    EXPECT_EQ(capture.Text(),
              "Importing ABCD from src.fsh...success\r\n"
              "Queueing efgh from src.fsh...\r\n"
              "Rebuilding file...\r\n"
              "Imported efgh from src.fsh...\r\n");
}

TEST(FshCopyFrom, FailedCopyIntoPlaceIsAnError) {
    CTempDir dir;
    const FshBytes original = Packed({{"abcd", kOld1}});
    ASSERT_TRUE(WriteFshBytes("dst.fsh", original));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("dst.fsh", kFshModeModify));
        // 4 bytes fit, so the copy is tried at once. The source does not exist, yet the call
        // returns true; the failure shows only in the report and in the unchanged archive.
        EXPECT_TRUE(fsh.CopyFrom("gone.fsh", "abcd", 0, 4));
    }
    EXPECT_EQ(ReadFileBytes("dst.fsh"), original);
    EXPECT_EQ(capture.Text(), "ERROR: Importing abcd from gone.fsh...error while importing\r\n");
}

// Reopening by the object's own stored path must not read it after Close has released it.
TEST(FshOpen, ReopenByItsOwnPathAppliesTheQueue) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"old1", kOld1}})));
    WriteFileBytes("new", FshPicture(4, 9));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
    EXPECT_TRUE(fsh.Import("new", nullptr));
    // Open first closes the archive, which applies the queue, and then reads the rebuilt file. The
    // path passed in belongs to the object that is being closed.
    ASSERT_TRUE(fsh.Open(fsh.GetPath(), kFshModeRead));
    EXPECT_STREQ(fsh.GetPath(), "a.fsh");
    // Two entries prove that the file was read after the rebuild; the new picture stands behind
    // the old one, at index 1.
    EXPECT_EQ(fsh.GetCount(), 2);
    EXPECT_EQ(fsh.FindId("new"), 1);
}

TEST(FshOpen, SecondOpenAppliesTheFirstArchivesQueue) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"abcd", kOld1}})));
    ASSERT_TRUE(WriteFshBytes("b.fsh", Packed({{"efgh", kOld2}})));
    WriteFileBytes("new", FshPicture(5, 5));
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
    EXPECT_TRUE(fsh.Import("new", nullptr));
    // Opening b.fsh closes a.fsh first. The queue must be empty afterwards, or pictures meant for
    // a.fsh would end up in b.fsh.
    ASSERT_TRUE(fsh.Open("b.fsh", kFshModeRead));
    EXPECT_EQ(fsh.GetQueue(), nullptr);
    EXPECT_STREQ(fsh.GetPath(), "b.fsh");
    // Checked while b.fsh is still open, so the rebuild was done by the second Open and not by the
    // destructor.
    EXPECT_EQ(ReadFileBytes("a.fsh"), RebuiltLayout({{"abcd", kOld1}, {"new", FshPicture(5, 5)}}));
}

}  // namespace

// One file imported under the name the user knows it by: the same steps and lines as Import, the shown name in
// them; the rebuild reads the file itself.
TEST(FshImportFileAs, NamesTheShownFileInPlaceAndQueued) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("a.fsh", Packed({{"ab12", kOld1}, {"cd34", kOld2}})));
    WriteFileBytes("made.tmp", FshPicture(16, 5));
    WriteFileBytes("bigger.tmp", FshPicture(12, 6));
    CReportCapture capture(g_fshReport);
    {
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("a.fsh", kFshModeModify));
        // 16 bytes fill the room of ab12 exactly, so this one goes in place; the ID is cut to
        // AB12.
        EXPECT_TRUE(fsh.ImportFileAs("made.tmp", "kit.png", "AB12xx"));
        // 12 bytes are too many for the room of 8 and wait for the rebuild.
        EXPECT_TRUE(fsh.ImportFileAs("bigger.tmp", "other.png", "cd34"));
        // A file that cannot be read is refused at once, so its error line comes before those of
        // the rebuild.
        EXPECT_FALSE(fsh.ImportFileAs("none.tmp", "none.png", "cd34"));
    }
    // The last line names bigger.tmp: the rebuild reports the file that it reads, not the shown
    // name.
    EXPECT_EQ(capture.Printed(),
              (std::vector<std::string>{"Importing kit.png (16 bytes) to AB12...success",
                                        "Queueing other.png (12 bytes)...", "ERROR: Can't read none.png",
                                        "Rebuilding file...", "Imported cd34 from bigger.tmp..."}));
    EXPECT_EQ(ReadFileBytes("a.fsh"), RebuiltLayout({{"ab12", FshPicture(16, 5)}, {"cd34", FshPicture(12, 6)}}));
}
