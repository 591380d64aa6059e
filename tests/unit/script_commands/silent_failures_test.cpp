// Script lines that used to fail without a word: each now gives its error line, in the language shown, and
// counts as an error of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/script_scenario.h"

namespace {

using Lines = std::vector<std::string>;

// One expected line: a language entry, a blank and the name the script wrote.
struct CExpectedLine {
    // A pointer to member rather than the text itself: the table is built once, while the text has
    // to be looked up again after each SetLanguage.
    const char* CLanguageTable::*entry;
    const char* pszName;
};

struct CSilentCase {
    const char* pszWhat;
    const char* pszScript;
    std::vector<CExpectedLine> lines;
};

constexpr auto kMissing = &CLanguageTable::m_pszErrorArchiveMissing;
constexpr auto kUnreadable = &CLanguageTable::m_pszErrorArchiveUnreadable;
constexpr auto kNoFile = &CLanguageTable::m_pszErrorNoFileMatches;

// A name that is absent or is a folder counts as missing; a file that exists but does not open as
// an archive counts as unreadable. The archive is reported before the other file: pic.png does not
// exist either, yet only missing.fsh gets a line. With a single word after the archive, as in
// zz99, that word is looked up as the file name.
const CSilentCase kCases[] = {
    // The game's default place, unquoted: the archive word ends at the first blank.
    {"unquoted path with blanks",
     "Pictor /i C:\\Program Files (x86)\\EA SPORTS\\FIFA 2001\\data\\kits.fsh kh01 kh01.fsh",
     {{kMissing, "C:\\Program"}}},
    {"FSH import, archive missing", "Pictor /i missing.fsh ab12 new.fsh", {{kMissing, "missing.fsh"}}},
    {"FSH import, no archive", "Pictor /i text.fsh ab12 new.fsh", {{kUnreadable, "text.fsh"}}},
    {"FSH import, compressed archive", "Pictor /i packed.fsh ab12 new.fsh", {{kUnreadable, "packed.fsh"}}},
    {"FSH import, a folder for an archive", "Pictor /i sub ab12 new.fsh", {{kMissing, "sub"}}},
    {"FSH export, archive missing", "Pictor /e missing.fsh ab12", {{kMissing, "missing.fsh"}}},
    {"FSH picture put, archive missing", "Pictor /p missing.fsh ab12 pic.png", {{kMissing, "missing.fsh"}}},
    {"FSH copy, destination missing", "Pictor /c missing.fsh ab12 faces.fsh ab12", {{kMissing, "missing.fsh"}}},
    {"FSH copy, source missing", "Pictor /c faces.fsh ab12 missing.fsh ab12", {{kMissing, "missing.fsh"}}},
    {"FSH import, picture file missing", "Pictor /i faces.fsh ab12 gone.fsh", {{kNoFile, "gone.fsh"}}},
    {"FSH import, pattern matches nothing", "Pictor /i faces.fsh * pics\\*.fsh", {{kNoFile, "pics\\*.fsh"}}},
    {"FSH import, one word for file and ID", "Pictor /i faces.fsh zz99", {{kNoFile, "zz99"}}},
    {"FSH import, pattern matches a folder only", "Pictor /i faces.fsh ab12 su?", {{kNoFile, "su?"}}},
    {"BIG import, archive missing", "Arcon /i missing.big new.dat", {{kMissing, "missing.big"}}},
    {"BIG export, no archive", "Arcon /e text.fsh a.dat", {{kUnreadable, "text.fsh"}}},
    {"BIG import of one file, no archive", "Arcon /is text.fsh new.dat a.dat", {{kUnreadable, "text.fsh"}}},
    {"BIG import, pattern matches a folder only", "Arcon /i data.big su?", {{kNoFile, "su?"}}},
};

class SilentFailures : public ::testing::Test {
protected:
    // m_dir is a member and so is constructed before SetUp runs, which is why the relative names
    // here land in the temporary folder.
    void SetUp() override {
        g_fshReport.SetStyle(ReportStyle::LogList);
        g_bigReport.SetStyle(ReportStyle::LogList);
        // The folder serves two kinds of case: named directly as an archive, and as the only match
        // of su?, which must not count as a file.
        PlatMakeDir("sub");
        FshFixture faces;
        faces.entries = {{"ab12", 32, FshPicture(16, 1)}};
        ASSERT_TRUE(WriteFshBytes("faces.fsh", BuildFsh(faces)));
        BigFixture data;
        data.Add("a.dat", PatternBytes(8, 1));
        ASSERT_TRUE(WriteBigFixture("data.big", data));
        // new.fsh and new.dat do exist, so the cases that import them can fail only because of the
        // archive.
        WriteFileText("new.fsh", std::string(16, 'n'));
        WriteFileText("new.dat", std::string(8, 'n'));
        WriteFileText("text.fsh", "plain text, not an archive");
        // A compressed FSH begins with the packer's signature, not with "SHPI".
        WriteFileText("packed.fsh", std::string("\x10\xFB\x00\x01\x00SHPI", 9));
    }
    // The language is global and the last pass of the first test leaves it on Spanish, while the
    // tests below compare with English text. The log pointers are cleared because each test's
    // harness is a local that is already destroyed by now.
    void TearDown() override {
        SetLanguage(kLangEnglish);
        g_pFshLog = nullptr;
        g_pBigLog = nullptr;
    }

    CTempDir m_dir;
};

TEST_F(SilentFailures, EachGivesItsErrorLineInTheLanguageShownAndCountsAsAnError) {
    // One copy of each archive is enough for all passes: no case may change them, so the state
    // before the first pass must still hold after the last.
    const std::string faces = ReadFileString("faces.fsh");
    const std::string data = ReadFileString("data.big");
    for (int32_t nLanguage : {kLangEnglish, kLangGerman, kLangSpanish}) {
        SetLanguage(nLanguage);
        for (const CSilentCase& c : kCases) {
            SCOPED_TRACE(std::string(c.pszWhat) + ", language " + std::to_string(nLanguage));
            // A new harness for each case starts with an empty log, so lines of an earlier case
            // can't mix in.
            CScriptHarness harness;
            ASSERT_TRUE(harness.RunText(std::string(c.pszScript) + "\r\n"));
            Lines expected;
            // For example, kMissing with missing.fsh gives the archive-missing text of the current
            // language, a blank and missing.fsh.
            for (const CExpectedLine& line : c.lines)
                expected.push_back(std::string(Lang().*line.entry) + " " + line.pszName);
            EXPECT_EQ(harness.m_log.m_lines, expected);
            EXPECT_EQ(harness.m_engine.m_nErrorLines, static_cast<int32_t>(expected.size()));
            EXPECT_EQ(ReadFileString("faces.fsh"), faces);
            EXPECT_EQ(ReadFileString("data.big"), data);
        }
    }
}

// Where an archive object already flags the cause, the line is not said twice.
TEST_F(SilentFailures, AFailureTheArchiveAlreadyFlagsHasOneLine) {
    CScriptHarness harness;
    ASSERT_TRUE(harness.RunText("Arcon /i data.big gone.dat\r\n"));
    // The line comes from the archive object, so it has its own wording with the name in the
    // middle, and no second line with the m_pszErrorNoFileMatches text may follow.
    EXPECT_EQ(harness.m_log.m_lines, Lines{"Error: gone.dat no such file"});
    EXPECT_EQ(harness.m_engine.m_nErrorLines, 1);
}

// Every line that reports a failure counts, the archives' flagged ones included; ECHO lines do not, and each
// run starts again at 0.
TEST_F(SilentFailures, ErrorLinesOfARunAreCountedAndEchoesAreNot) {
    CScriptHarness harness;
    // Makes the starter report failure, so the notaprogram.exe line of the script ends in an error
    // line.
    harness.m_starter.m_bFailStart = true;
    ASSERT_TRUE(
        harness.RunText("ECHO installing the home kit\r\n"
                        "COPY gone.fsh x.fsh\r\n"
                        "Pictor /c faces.fsh ab12 faces.fsh zz99\r\n"
                        "notaprogram.exe /s\r\n"
                        "Pictor /x\r\n"
                        "ECHO done\r\n"));
    // Six entries, of which the two ECHO texts are no errors, which leaves 4. That "done" appears
    // shows that the script runs on after each failure. The line for zz99 carries its own line
    // break inside the entry.
    EXPECT_EQ(harness.m_log.m_lines, (Lines{"installing the home kit", "Error coping gone.fsh (gone.fsh)",
                                            "Error: zz99 not in faces.fsh\r\n", "Error: Can't start notaprogram.exe",
                                            "Pictor Error: Unknown syntax - maybe old version?", "done"}));
    EXPECT_EQ(harness.m_engine.m_nErrorLines, 4);
    // The same harness is used again on purpose: its count stands at 4, so a 0 afterwards proves
    // that the run itself resets it.
    ASSERT_TRUE(harness.RunText("ECHO again\r\n"));
    EXPECT_EQ(harness.m_engine.m_nErrorLines, 0);
}

}  // namespace
