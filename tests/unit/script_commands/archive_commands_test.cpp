// Pictor and Arcon lines in scripts: which archive operations run, on which words, and what reaches the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/script_scenario.h"

namespace {

using Lines = std::vector<std::string>;

// Runs Pictor and Arcon lines through the script engine and compares archives, exported files and
// log lines with what is expected. A test writes a small archive into its temporary folder, passes
// a script to Run, and reads the result back through Picture or BigEntryData. Run also fails the
// test if a program was started, which shows that the engine does the work of both tools itself.
// Report styles and log pointers are globals, so the fixture sets them before each test and clears
// the pointers afterwards.
std::string Str(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// The bytes of one picture as the archive object sees them, "<missing>" when the ID is not there.
std::string Picture(const std::string& archive, const char* pszId) {
    CFshFile fsh;
    // The two failure texts differ, so a broken archive is not mistaken for one that merely lacks
    // the ID.
    if (!fsh.Open(archive.c_str(), kFshModeRead)) return "<no archive>";
    const int nIndex = fsh.FindId(pszId);
    if (nIndex < 0) return "<missing>";
    const FshEntry* pEntry = fsh.GetEntry(nIndex);
    const std::string bytes = ReadFileString(archive);
    // The archive object supplies only offset and size; the bytes are cut from the file itself, so
    // the comparison covers what is really on disk.
    return bytes.substr(static_cast<size_t>(pEntry->m_nOffset), static_cast<size_t>(pEntry->m_nSize));
}

// Decodes the file with the fixture's decoder instead of an archive object. Names must match
// exactly, including case, and the first match counts.
std::string BigEntryData(const std::string& archive, const std::string& name) {
    const std::vector<unsigned char> file = ReadFileBytes(archive);
    const DecodedBig big = DecodeBig(file);
    for (size_t i = 0; i < big.entries.size(); ++i)
        if (big.entries[i].name == name) return Str(big.DataOf(file, i));
    return "<missing>";
}

// Each picture has its own content, so a comparison tells which one landed in an entry. The source
// archive also uses the ID cd34, but with other bytes than the cd34 of WriteFaces.
const std::string kAb12 = Str(FshPicture(16, 1));
const std::string kCd34 = Str(FshPicture(16, 2));
const std::string kSrcCd34 = Str(FshPicture(16, 7));
const std::string kNew16 = Str(FshPicture(16, 9));

// Two 16-byte pictures, ab12 then cd34, right behind the directory.
void WriteFaces(const std::string& path) {
    FshFixture fixture;
    // There are no gaps: ab12 fills bytes 32 to 47 and cd34 starts at 48. A picture of more than
    // 16 bytes therefore cannot replace ab12 in place.
    fixture.entries = {{"ab12", 32, FshPicture(16, 1)}, {"cd34", 48, FshPicture(16, 2)}};
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(WriteFshBytes(path, BuildFsh(fixture)));
}

void WriteSource(const std::string& path) {
    FshFixture fixture;
    // With one directory entry instead of two, the data starts 8 bytes earlier than in WriteFaces,
    // at 24.
    fixture.entries = {{"cd34", 24, FshPicture(16, 7)}};
    ASSERT_TRUE(WriteFshBytes(path, BuildFsh(fixture)));
}

class ArchiveCommands : public ::testing::Test {
protected:
    void SetUp() override {
        g_fshReport.SetStyle(ReportStyle::LogList);
        g_bigReport.SetStyle(ReportStyle::LogList);
        // The commands must point the archives at the engine's log themselves.
        g_pFshLog = nullptr;
        g_pBigLog = nullptr;
    }
    // The logs used by the commands belong to harnesses that are gone once Run returns, so no
    // pointer to one may reach the next test.
    void TearDown() override {
        g_pFshLog = nullptr;
        g_pBigLog = nullptr;
    }

    // Each call gets a new engine and log, so the lines returned belong to this script alone.
    // Files stay in the temporary folder and carry over to the next call.
    Lines Run(const std::string& script) {
        CScriptHarness harness;
        EXPECT_TRUE(harness.RunText(script));
        EXPECT_TRUE(harness.m_starter.m_starts.empty()) << "no tool may be started";
        return harness.m_log.m_lines;
    }

    // As a fixture member it exists before SetUp and until after TearDown, so relative names mean
    // the same folder throughout a test.
    CTempDir m_dir;
};

TEST_F(ArchiveCommands, PictorImportForms) {
    PlatMakeDir("data");
    PlatMakeDir("work");
    WriteFaces("data\\faces.fsh");
    WriteFileText("work\\ab12.fsh", kNew16);
    // Both file names are valid only from inside work, which shows that the archive commands
    // follow an earlier CD. The closing CD .. matters for the checks below, whose paths start from
    // the first folder.
    EXPECT_EQ(Run("CD work\r\nPictor /i ..\\data\\faces.fsh ab12 ab12.fsh\r\nCD ..\r\n"), Lines{});
    EXPECT_EQ(Picture("data\\faces.fsh", "ab12"), kNew16);
    EXPECT_EQ(Picture("data\\faces.fsh", "cd34"), kCd34);

    // Four words: the one word is the file pattern and the ID pattern both.
    WriteFaces("faces.fsh");
    WriteFileText("cd34", kNew16);
    EXPECT_EQ(Run("Pictor /I faces.fsh cd34\r\n"), Lines{});
    EXPECT_EQ(Picture("faces.fsh", "cd34"), kNew16);
    EXPECT_EQ(Picture("faces.fsh", "ab12"), kAb12);
}

TEST_F(ArchiveCommands, PictorImportThatDoesNotFitIsRebuiltBeforeTheLineEnds) {
    WriteFaces("faces.fsh");
    // 40 bytes do not fit into the 16 that lie between ab12 and cd34.
    const std::string big = Str(FshPicture(40, 5));
    WriteFileText("new.bin", big);
    EXPECT_EQ(Run("Pictor /i faces.fsh ab12 new.bin\r\nPictor /e faces.fsh ab12 out.bin\r\n"), Lines{});
    // The export on the next line already sees the rebuilt archive.
    const std::string exported = ReadFileString("out.bin");
    // The entry may be longer than the picture after a rebuild, so only the leading bytes are
    // compared.
    ASSERT_GE(exported.size(), big.size());
    EXPECT_EQ(exported.substr(0, big.size()), big);
    EXPECT_EQ(Picture("faces.fsh", "cd34").substr(0, 16), kCd34);
}

TEST_F(ArchiveCommands, PictorExportForms) {
    WriteFaces("faces.fsh");
    PlatMakeDir("tools");
    // The second line is recognised by its file name, whatever its folder, case or extension; no
    // such file exists in tools. With * each picture is written under its ID. The third line has
    // no ID and does nothing.
    EXPECT_EQ(Run("Pictor /e faces.fsh ab12 one.bin\r\n"
                  "tools\\PICTOR.EXE /E faces.fsh *\r\n"
                  "Pictor /e faces.fsh\r\n"),
              Lines{});
    EXPECT_EQ(ReadFileString("one.bin"), kAb12);
    EXPECT_EQ(ReadFileString("ab12"), kAb12);
    EXPECT_EQ(ReadFileString("cd34"), kCd34);
}

TEST_F(ArchiveCommands, PictorCopyInBothWordOrders) {
    // With /c the destination comes first; without a switch the source comes first, so both spell
    // the same copy. Further words are ignored, and the source ID is found whatever its case.
    for (const char* pszLine : {"Pictor /c dst.fsh ab12 src.fsh cd34 extra\r\n", "Pictor cd34 src.fsh ab12 dst.fsh\r\n",
                                "pictor.exe /C dst.fsh ab12 src.fsh CD34\r\n"}) {
        SCOPED_TRACE(pszLine);
        WriteFaces("dst.fsh");
        WriteSource("src.fsh");
        EXPECT_EQ(Run(pszLine), Lines{});
        EXPECT_EQ(Picture("dst.fsh", "ab12"), kSrcCd34);
        // The cd34 of the destination keeps its own bytes, so the copied picture came from src.fsh
        // and went only into ab12.
        EXPECT_EQ(Picture("dst.fsh", "cd34"), kCd34);
        EXPECT_EQ(Picture("src.fsh", "cd34"), kSrcCd34);
    }
}

TEST_F(ArchiveCommands, PictorLinesThatLogOrDoNothing) {
    struct Case {
        const char* pszScript;
        Lines lines;
    };
    const std::string unknown = "Pictor Error: Unknown syntax - maybe old version?";
    // The word count decides between silence and an error: "Pictor /e" alone is unknown syntax,
    // while "Pictor /e dst.fsh" has a known switch and is dropped without a line. The "not in"
    // message carries its own CR LF into the log, the others do not.
    const Case cases[] = {
        {"Pictor /c dst.fsh ab12 src.fsh zzzz\r\n", {"Error: zzzz not in src.fsh\r\n"}},
        {"Pictor zzzz src.fsh ab12 dst.fsh\r\n", {"Error: zzzz not in src.fsh\r\n"}},
        {"Pictor /x dst.fsh b\r\n", {unknown}},
        {"Pictor\r\n", {unknown}},
        {"Pictor /e\r\n", {unknown}},
        // Old order whose destination cannot be opened says so and falls through to the switch test.
        {"Pictor cd34 src.fsh ab12 missing.fsh\r\n", {"Error: Archive not found: missing.fsh", unknown}},
        // A known switch with too few words is silent.
        {"Pictor /e dst.fsh\r\n", {}},
        {"Pictor /c dst.fsh ab12 src.fsh\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszScript);
        WriteFaces("dst.fsh");
        WriteSource("src.fsh");
        WriteFileText("src.bat", "not an archive");
        // The whole file is compared, so a line that fails must not alter even one byte of the
        // destination.
        const std::string before = ReadFileString("dst.fsh");
        EXPECT_EQ(Run(c.pszScript), c.lines);
        EXPECT_EQ(ReadFileString("dst.fsh"), before);
    }
}

TEST_F(ArchiveCommands, PictorErrorsOfTheArchiveReachTheEngineLog) {
    WriteFaces("faces.fsh");
    // The folder nofolder does not exist, so the output file cannot be created. The progress text
    // and the error reach the log joined as one line.
    EXPECT_EQ(Run("Pictor /e faces.fsh ab12 nofolder\\x.bin\r\n"),
              Lines{"Exporting nofolder\\x.bin... (16 Bytes)Can't open FSH file"});
}

void WriteData(const std::string& path) {
    BigFixture fixture;
    // Entries a.dat and b.dat hold 8 bytes each. The third one has a folder in its name, which the
    // export error case below relies on.
    fixture.Add("a.dat", PatternBytes(8, 1)).Add("b.dat", PatternBytes(8, 2)).Add("sub\\x.dat", PatternBytes(4, 3));
    EXPECT_TRUE(WriteBigFixture(path, fixture));
}

TEST_F(ArchiveCommands, ArconImportForms) {
    const std::string newData = Str(PatternBytes(8, 9));
    const std::string longer = Str(PatternBytes(30, 8));
    WriteFileText("new.dat", newData);
    WriteFileText("a.dat", longer);
    WriteFileText("c.dat", newData);

    WriteData("data.big");
    // With /is the first file supplies the data and each further word names an entry that receives
    // it, so no entry called new.dat appears.
    EXPECT_EQ(Run("Arcon /is data.big new.dat a.dat b.dat\r\n"), Lines{});
    EXPECT_EQ(BigEntryData("data.big", "a.dat"), newData);
    EXPECT_EQ(BigEntryData("data.big", "b.dat"), newData);
    EXPECT_EQ(BigEntryData("data.big", "new.dat"), "<missing>");

    // Each file under its own name: one that fits, one that needs the rebuild, one that is new.
    WriteData("data.big");
    // Here a.dat brings 30 bytes for an entry of 8, and c.dat has no entry yet.
    EXPECT_EQ(Run("ARCON.EXE /I data.big a.dat c.dat\r\n"), Lines{});
    EXPECT_EQ(BigEntryData("data.big", "a.dat"), longer);
    EXPECT_EQ(BigEntryData("data.big", "c.dat"), newData);
    EXPECT_EQ(BigEntryData("data.big", "b.dat"), Str(PatternBytes(8, 2)));
}

TEST_F(ArchiveCommands, ArconExportEachPatternInOrder) {
    WriteData("data.big");
    // Each word after the archive is a pattern of its own, and the files are written under their
    // entry names.
    EXPECT_EQ(Run("Arcon /e data.big b.dat a*\r\n"), Lines{});
    EXPECT_EQ(ReadFileString("a.dat"), Str(PatternBytes(8, 1)));
    EXPECT_EQ(ReadFileString("b.dat"), Str(PatternBytes(8, 2)));
}

TEST_F(ArchiveCommands, ArconLinesThatLogOrDoNothing) {
    struct Case {
        const char* pszScript;
        Lines lines;
    };
    // As with Pictor, a known switch with too few words is silent once the archive is named. /l
    // logs nothing with or without a pattern. The last case fails because the folder sub does not
    // exist on disk.
    const Case cases[] = {
        {"Arcon /l data.big\r\n", {}},
        {"Arcon /L data.big a.dat\r\n", {}},
        {"Arcon /x data.big a\r\n", {"Arcon Error: Unknown syntax"}},
        {"Arcon /e\r\n", {"Arcon Error: Unknown syntax"}},
        {"Arcon\r\n", {"Arcon Error: Unknown syntax"}},
        {"Arcon /e data.big\r\n", {}},
        {"Arcon /is data.big new.dat\r\n", {}},
        // Errors of the archive itself are flagged and shown.
        {"Arcon /e data.big sub\\x.dat\r\n", {"Exporting sub\\x.dat... (4 Bytes)Can't open BIG file"}},
    };
    WriteFileText("new.dat", Str(PatternBytes(30, 9)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszScript);
        WriteData("data.big");
        const std::string before = ReadFileString("data.big");
        EXPECT_EQ(Run(c.pszScript), c.lines);
        EXPECT_EQ(ReadFileString("data.big"), before);
        // None of these lines may export anything, and a.dat would be the first entry to show up.
        EXPECT_FALSE(FileExistsAt("a.dat"));
    }
}

// Each line holds its archive only while it runs: the next line, in the same process, may change it again.
TEST_F(ArchiveCommands, LinesOneAfterTheOtherChangeTheSameArchive) {
    WriteFaces("faces.fsh");
    WriteFileText("new1", kNew16);
    WriteFileText("ab12", kSrcCd34);
    // The first line adds an entry that did not exist, the second replaces one, and the third
    // copies inside one archive, which is source and destination at once.
    EXPECT_EQ(Run("Pictor /i faces.fsh new1\r\n"
                  "Pictor /i faces.fsh ab12\r\n"
                  "Pictor /c faces.fsh cd34 faces.fsh new1\r\n"),
              Lines{});
    EXPECT_EQ(Picture("faces.fsh", "new1").substr(0, 16), kNew16);
    EXPECT_EQ(Picture("faces.fsh", "ab12").substr(0, 16), kSrcCd34);
    EXPECT_EQ(Picture("faces.fsh", "cd34").substr(0, 16), kNew16);

    BigFixture fixture;
    fixture.Add("a.dat", PatternBytes(8, 1));
    EXPECT_TRUE(WriteBigFixture("data.big", fixture));
    WriteFileText("b.dat", Str(PatternBytes(12, 2)));
    WriteFileText("a.dat", Str(PatternBytes(4, 3)));
    // The first line adds b.dat and the second shrinks a.dat from 8 to 4 bytes. The third shows
    // that /is also creates an entry that is not there yet.
    EXPECT_EQ(Run("Arcon /i data.big b.dat\r\nArcon /i data.big a.dat\r\nArcon /is data.big b.dat c.dat\r\n"), Lines{});
    EXPECT_EQ(BigEntryData("data.big", "a.dat"), Str(PatternBytes(4, 3)));
    EXPECT_EQ(BigEntryData("data.big", "b.dat"), Str(PatternBytes(12, 2)));
    EXPECT_EQ(BigEntryData("data.big", "c.dat"), Str(PatternBytes(12, 2)));
}

}  // namespace
