/*
 * Checks the export of pictures from an FSH archive into files: the names they get, the report
 * lines and the refusals. The tests write a small archive into a temporary directory, open it for
 * export, call Export with an ID pattern and an optional file name, then compare the files and the
 * captured report. Export returns true here when at least one picture was written, even if others
 * were refused. The capture is declared before the archive object, so it outlives it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// The first argument is the size in bytes. The three sizes differ, so a picture written under the
// wrong name is noticed, and they add up to the 28 bytes of the total line.
const FshBytes kAbcd = FshPicture(10, 1);
const FshBytes kAb = FshPicture(6, 2);
const FshBytes kAb12 = FshPicture(12, 3);

// ASSERT_TRUE leaves only this helper, not the calling test. The order of the entries is also the
// order of the report lines.
void WriteThreePictures() {
    FshFixture f;
    f.entries = {{"ABCD", {}, kAbcd}, {"ab", {}, kAb}, {"AB12", {}, kAb12}};
    ASSERT_TRUE(WriteFshBytes("three.fsh", BuildFsh(f)));
}

TEST(FshExport, NamesFilesFromThePattern) {
    struct Case {
        const char* idPattern;
        const char* fileName;  // null: the ID pattern names the files
        std::map<std::string, FshBytes> files;
        int nLines;  // pictures exported
    };
    const Case cases[] = {
        {"*", nullptr, {{"ABCD", kAbcd}, {"ab", kAb}, {"AB12", kAb12}}, 3},
        {"*", "*.bmp", {{"ABCD.bmp", kAbcd}, {"ab.bmp", kAb}, {"AB12.bmp", kAb12}}, 3},
        {"ab??", "out\\pic_ab??.raw",
         {{"out\\pic_ABCD.raw", kAbcd}, {"out\\pic_ab.raw", kAb}, {"out\\pic_AB12.raw", kAb12}}, 3},
        {"abcd", "picture.bin", {{"picture.bin", kAbcd}}, 1},
        // Several pictures, one fixed name: each is written in turn and the last remains.
        {"ab", "one.bin", {{"one.bin", kAb12}}, 3},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so that files of an earlier case cannot satisfy a later
        // one.
        CTempDir dir;
        WriteThreePictures();
        ASSERT_TRUE(PlatMakeDir("out"));
        CReportCapture capture(g_fshReport);
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("three.fsh", kFshModeExport));
        EXPECT_TRUE(fsh.Export(c.idPattern, c.fileName)) << c.idPattern;
        for (const auto& file : c.files) EXPECT_EQ(ReadFileBytes(file.first), file.second) << file.first;
        const std::string text = capture.Text();
        EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
        // The total counts pictures written, not files left: 3 for one.bin, although one file
        // remains.
        EXPECT_NE(text.find("Exported " + std::to_string(c.nLines) + " files"), std::string::npos) << text;
    }
}

TEST(FshExport, ReportsEachPictureAndTheTotal) {
    CTempDir dir;
    WriteThreePictures();
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("three.fsh", kFshModeExport));
    // The whole pattern "a*" is replaced inside "x_a*", which gives x_ABCD, x_ab and x_AB12.
    EXPECT_TRUE(fsh.Export("a*", "x_a*"));
    EXPECT_EQ(capture.Text(),
              "Exporting x_ABCD... (10 Bytes)\r\n"
              "Exporting x_ab... (6 Bytes)\r\n"
              "Exporting x_AB12... (12 Bytes)\r\n"
              "Exported 3 files with 28 bytes\r\n");
}

TEST(FshExport, FailuresAreFlaggedAndNotCounted) {
    CTempDir dir;
    WriteThreePictures();
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    EXPECT_FALSE(fsh.Export("*", nullptr));
    ASSERT_TRUE(fsh.Open("three.fsh", kFshModeExport));
    // A null pattern is refused without a report line, so the wanted text has none for it.
    EXPECT_FALSE(fsh.Export(nullptr, "x"));
    // The folder does not exist, so creating the file fails. The ID has already replaced the
    // pattern by then, hence AB12 in the report.
    EXPECT_FALSE(fsh.Export("ab12", "nofolder\\ab12.raw"));
    // No picture matches: the call fails, but the total line is still printed.
    EXPECT_FALSE(fsh.Export("zz", nullptr));
    EXPECT_EQ(capture.Text(),
              "ERROR: File not open\r\n"
              "ERROR: Exporting nofolder\\AB12.raw... (12 Bytes)Can't open FSH file\r\n"
              "Exported 0 files with 0 bytes\r\n"
              "Exported 0 files with 0 bytes\r\n");
}

// IDs come from the archive: none may lead a file out of the folder that the user named.
TEST(FshExport, RefusesIdsThatAreNotPlainNames) {
    CTempDir dir;
    FshFixture f;
    // The ID itself is judged, not the finished path: ".." would give the harmless-looking name
    // "...raw" and is still refused.
    f.entries = {{"..", {}, FshPicture(3, 1)}, {"a\\b", {}, FshPicture(3, 2)}, {"x/y", {}, FshPicture(3, 3)},
                 {"c:d", {}, FshPicture(3, 4)}, {".", {}, FshPicture(3, 5)},  {"ok", {}, FshPicture(3, 6)}};
    ASSERT_TRUE(WriteFshBytes("evil.fsh", BuildFsh(f)));
    ASSERT_TRUE(PlatMakeDir("pics"));
    // With these folders in place, a\b and x/y would lead to files that can be created. Without
    // them a missing folder could stop the export and hide a missing check.
    ASSERT_TRUE(PlatMakeDir("pics\\a"));
    ASSERT_TRUE(PlatMakeDir("pics\\x"));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("evil.fsh", kFshModeExport));
    EXPECT_TRUE(fsh.Export("*", "pics\\*.raw"));
    EXPECT_EQ(capture.Text(),
              "ERROR: Exporting pics\\...raw... (3 Bytes)Invalid file name\r\n"
              "ERROR: Exporting pics\\a\\b.raw... (3 Bytes)Invalid file name\r\n"
              "ERROR: Exporting pics\\x/y.raw... (3 Bytes)Invalid file name\r\n"
              "ERROR: Exporting pics\\c:d.raw... (3 Bytes)Invalid file name\r\n"
              "ERROR: Exporting pics\\..raw... (3 Bytes)Invalid file name\r\n"
              "Exporting pics\\ok.raw... (3 Bytes)\r\n"
              "Exported 1 files with 3 bytes\r\n");
    EXPECT_FALSE(FileExistsAt("pics\\a\\b.raw"));
    EXPECT_FALSE(FileExistsAt("pics\\x\\y.raw"));
    EXPECT_FALSE(FileExistsAt("..raw"));
    EXPECT_EQ(ReadFileBytes("pics\\ok.raw"), FshPicture(3, 6));
}

// Under Windows a file named after a device opens the device: such pictures are refused on every build.
TEST(FshExport, RefusesIdsThatNameADevice) {
    CTempDir dir;
    FshFixture f;
    // The refused IDs vary in letter case, and one ends in a space. COM0 shows that COM with a
    // digit is not refused as such.
    f.entries = {{"COM1", {}, FshPicture(3, 1)}, {"aux", {}, FshPicture(3, 2)}, {"Nul ", {}, FshPicture(3, 3)},
                 {"COM0", {}, FshPicture(3, 4)}};
    ASSERT_TRUE(WriteFshBytes("dev.fsh", BuildFsh(f)));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("dev.fsh", kFshModeExport));
    EXPECT_TRUE(fsh.Export("*", "*.raw"));
    EXPECT_EQ(capture.Text(),
              "ERROR: Exporting COM1.raw... (3 Bytes)Invalid file name\r\n"
              "ERROR: Exporting aux.raw... (3 Bytes)Invalid file name\r\n"
              "ERROR: Exporting Nul .raw... (3 Bytes)Invalid file name\r\n"
              "Exporting COM0.raw... (3 Bytes)\r\n"
              "Exported 1 files with 3 bytes\r\n");
    // Under Windows the device names exist anyway; only the listing tells that no file was made.
    EXPECT_EQ(ListedNames("*"), (std::set<std::string>{"COM0.raw", "dev.fsh"}));
    EXPECT_EQ(ReadFileBytes("COM0.raw"), FshPicture(3, 4));
}

// Creating the output would empty the archive it is read from, whatever spelling names it.
TEST(FshExport, NeverWritesIntoTheArchiveItself) {
    CTempDir dir;
    WriteThreePictures();
    const FshBytes original = ReadFileBytes("three.fsh");
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("three.fsh", kFshModeExport));
    EXPECT_FALSE(fsh.Export("AB12", "three.fsh"));
    // The same file by another spelling, which a plain comparison of the two path strings would
    // not catch.
    EXPECT_FALSE(fsh.Export("ABCD", ".\\three.fsh"));
    EXPECT_EQ(ReadFileBytes("three.fsh"), original);
    EXPECT_EQ(capture.Text(),
              "ERROR: Exporting three.fsh... (12 Bytes)Can't export into the archive itself\r\n"
              "Exported 0 files with 0 bytes\r\n"
              "ERROR: Exporting .\\three.fsh... (10 Bytes)Can't export into the archive itself\r\n"
              "Exported 0 files with 0 bytes\r\n");
}

// A write that fails (a full disk) is an error, not an exported picture.
TEST(FshExport, WriteErrorIsReported) {
    // Opening /dev/full succeeds and writing to it fails, so the test reaches the write error and
    // not the open error.
    if (!FileExistsAt("/dev/full")) GTEST_SKIP() << "no device that refuses writes";
    CTempDir dir;
    WriteThreePictures();
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("three.fsh", kFshModeExport));
    EXPECT_FALSE(fsh.Export("ab12", "/dev/full"));
    EXPECT_EQ(capture.Text(),
              "ERROR: Exporting /dev/full... (12 Bytes)Error while writing\r\n"
              "Exported 0 files with 0 bytes\r\n");
}

TEST(FshExport, EmptyPictureGivesAnEmptyFile) {
    CTempDir dir;
    FshFixture f;
    // The offset 37 is the end of the data: 16 header bytes, 2 directory entries of 8 and the 5
    // bytes of "full". That leaves no room for "none".
    f.entries = {{"full", {}, FshPicture(5, 1)}, {"none", 37, {}}};
    ASSERT_TRUE(WriteFshBytes("e.fsh", BuildFsh(f)));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("e.fsh", kFshModeExport));
    ASSERT_EQ(fsh.GetRoom(1), 0);
    // The old text must go: an empty picture still has to create or empty its file, and it counts
    // as exported.
    WriteFileText("none", "old");
    EXPECT_TRUE(fsh.Export("none", nullptr));
    EXPECT_TRUE(FileExistsAt("none"));
    EXPECT_TRUE(ReadFileBytes("none").empty());
    EXPECT_NE(capture.Text().find("Exported 1 files with 0 bytes"), std::string::npos);
}

}  // namespace
