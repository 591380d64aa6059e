// COPY, MOVE, DEL, MD and CD as scripts use them: log lines byte for byte and the files afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "tests/support/script_scenario.h"

namespace {

// Runs the file commands in a temporary folder and compares log lines and files with what is
// expected. Most cases are rows of a ScriptScenario, which hold in this order the name, the
// script, the files beforehand, the log lines, the files expected afterwards, the names that must
// be absent and, where needed, folders to make first. Tests that list a folder or need an unusual
// file drive the harness directly. The language is global and one test switches it to German, so
// the fixture sets English before and after each test.
class FileCommands : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(kLangEnglish); }
    void TearDown() override { SetLanguage(kLangEnglish); }
};

// The length is given because the text contains a zero byte that would otherwise end it. The other
// bytes, such as CR LF and 0x1A, would be changed or cut off by a copy in text mode.
const std::string kBinary("A\0\r\n\x1A\xFF", 6);

void RunAll(const std::vector<ScriptScenario>& scenarios) {
    // EXPECT lets the remaining rows run after a failure, and the name tells which row it was.
    for (const ScriptScenario& scenario : scenarios) EXPECT_TRUE(RunScenario(scenario)) << scenario.name;
}

TEST_F(FileCommands, CopyJoinsSkipsSwitchesAndReportsMissingSources) {
    // In these rows the last word is the destination and the words before it are sources, with
    // switches left out and one leading plus removed. A missing source is logged as typed and
    // again in parentheses without the plus, then skipped: a, +gone and +c give 13. A destination
    // that cannot be made is logged without parentheses and ends the command. It is not touched
    // until a source was found, so a copy without one neither empties nor creates it.
    RunAll({
        {"missing source leaves the destination alone", "COPY a.txt b.txt\r\n", {{"b.txt", "old"}},
         {"Error coping a.txt (a.txt)"}, {{"b.txt", "old"}}, {}},
        {"plus joins", "COPY x.dat +y.dat z.dat\r\n", {{"x.dat", "XX"}, {"y.dat", "yyy"}}, {},
         {{"z.dat", "XXyyy"}, {"x.dat", "XX"}, {"y.dat", "yyy"}}, {}},
        {"switches are skipped, bytes kept", "COPY /B a.dat /Y b.dat\r\n", {{"a.dat", kBinary}}, {}, {{"b.dat", kBinary}},
         {}},
        {"two words do nothing", "COPY a.dat\r\n", {{"a.dat", "A"}}, {}, {{"a.dat", "A"}}, {}},
        {"an existing destination is emptied first", "COPY a b\r\n", {{"a", "new"}, {"b", "much older text"}}, {},
         {{"b", "new"}}, {}},
        {"wildcards are not expanded", "COPY *.fsh backup\r\n", {{"x.fsh", "F"}}, {"Error coping *.fsh (*.fsh)"},
         {}, {"backup"}},
        {"a missing middle source is skipped", "COPY a +gone +c out\r\n", {{"a", "1"}, {"c", "3"}},
         {"Error coping +gone (gone)"}, {{"out", "13"}}, {}},
        {"a plus inside a word belongs to the name", "COPY a+b out\r\n", {{"a", "1"}, {"b", "2"}},
         {"Error coping a+b (a+b)"}, {}, {"out"}},
        {"a lone plus names nothing", "COPY a + out\r\n", {{"a", "1"}}, {"Error coping + ()"}, {{"out", "1"}}, {}},
        {"a destination that cannot be created ends the command", "COPY a +c nofolder\\out\r\n",
         {{"a", "1"}, {"c", "3"}}, {"Error coping a"}, {}, {"nofolder\\out"}},
        {"a folder is never a destination", "COPY a sub\r\n", {{"a", "1"}}, {"Error coping a"}, {}, {},
         {"sub"}},
        {"empty source gives an empty copy", "COPY empty out\r\n", {{"empty", ""}}, {}, {{"out", ""}}, {}},
        // Read as a file a folder would give a copy of nothing but filler bytes.
        {"a folder is never a source", "COPY a +sub out\r\n", {{"a", "1"}}, {"Error coping +sub (sub)"},
         {{"out", "1"}}, {}, {"sub"}},
    });
}

// A destination name that the system refuses is found out when the destination is made, before a later source is
// tried, not at the final replace.
TEST_F(FileCommands, ADestinationNameTheSystemRefusesEndsTheCommandAtOnce) {
    // 300 characters exceed the 255 that common file systems allow for one name.
    const std::string refused(300, 'n');
    // Had the command gone on, +gone would have added a second error line.
    ScriptScenario scenario{
        "refused name", "COPY a +gone " + refused + "\r\n", {{"a", "1"}}, {"Error coping a"}, {{"a", "1"}}, {refused}};
    EXPECT_TRUE(RunScenario(scenario));
}

// A destination that is also one of the sources is read before it is replaced.
TEST_F(FileCommands, CopyOntoOneOfItsSourcesKeepsTheSource) {
    // If the destination were emptied at the start, COPY a +b a would leave bb instead of AAbb. In
    // the last row a+b is one name that does not exist, so no source is found and the old file
    // stays.
    RunAll({
        {"copy onto itself", "COPY a a\r\n", {{"a", "keep me"}}, {}, {{"a", "keep me"}}, {}},
        {"append onto the first source", "COPY a +b a\r\n", {{"a", "AA"}, {"b", "bb"}}, {}, {{"a", "AAbb"}}, {}},
        {"prepend onto the last source", "COPY /B b +a a\r\n", {{"a", "AA"}, {"b", "bb"}}, {}, {{"a", "bbAA"}}, {}},
        {"same file under another spelling", "COPY a +b .\\a\r\n", {{"a", "AA"}, {"b", "bb"}}, {},
         {{"a", "AAbb"}}, {}},
        {"a plus word that does not exist leaves the destination", "COPY /B a+b a\r\n", {{"a", "AA"}},
         {"Error coping a+b (a+b)"}, {{"a", "AA"}}, {}},
    });
}

TEST_F(FileCommands, CopyAndMoveLeaveNoTemporaryFilesBehind) {
    CTempDir dir;
    PlatMakeDir("sub");
    PlatMakeDir("moved");
    WriteFileText("a", "AA");
    WriteFileText("b", "bb");
    WriteFileText("f", "f");
    CScriptHarness harness;
    // Covers each way a temporary file could be left over: joining onto a source, a plain copy, a
    // copy refused because the target is a folder, a missing source, and a folder that takes the
    // place of a file.
    ASSERT_TRUE(harness.RunText("COPY a +b a\r\nCOPY a sub\\c\r\nCOPY a sub\r\nCOPY gone x\r\nMOVE moved f\r\n", "t.bat"));
    EXPECT_EQ(harness.m_log.m_lines, (std::vector<std::string>{"Error coping a", "Error coping gone (gone)"}));
    std::vector<std::string> names;
    // Both folders are searched because copies were written into each of them.
    for (const char* pattern : {"*", "sub\\*"}) {
        std::vector<PlatFoundFile> found;
        PlatFindFiles(pattern, found);
        for (const PlatFoundFile& f : found) names.push_back(f.szName);
    }
    // The order in which a folder is listed is not fixed.
    std::sort(names.begin(), names.end());
    // The full list is compared, so a leftover under whatever name fails the test. The folder
    // moved is gone because it now bears the name f, and x was never created.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "f", "sub", "t.bat"}));
    EXPECT_EQ(ReadFileString("sub\\c"), "AAbb");
    EXPECT_TRUE(PlatIsDirectory("f"));
}

TEST_F(FileCommands, MoveRenamesAndReplacesFilesButNeverFolders) {
    // REN, RENAME and MOVE behave alike. The destination does not inherit the folder of the
    // source, so sub\a.txt renamed to b.txt leaves sub. In the row with /Y the file goes to the
    // last word, and the word between is neither read nor created. When a rename fails, source and
    // destination both keep their content.
    RunAll({
        {"rename", "REN old.txt new.txt\r\n", {{"old.txt", "o"}}, {}, {{"new.txt", "o"}}, {"old.txt"}},
        {"an existing file is replaced", "MOVE old.big new.big\r\n", {{"old.big", "new data"}, {"new.big", "old"}},
         {}, {{"new.big", "new data"}}, {"old.big"}},
        {"a folder destination is an error and stays", "MOVE a.txt sub\r\n", {{"a.txt", "a"}, {"sub\\k", "k"}},
         {"Error renaming a.txt"}, {{"a.txt", "a"}, {"sub\\k", "k"}}, {}, {"sub"}},
        {"a missing source costs the destination nothing", "MOVE gone.txt b.txt\r\n", {{"b.txt", "b"}},
         {"Error renaming gone.txt"}, {{"b.txt", "b"}}, {}},
        {"the destination is taken from the current folder", "RENAME sub\\a.txt b.txt\r\n", {{"sub\\a.txt", "a"}},
         {}, {{"b.txt", "a"}}, {"sub\\a.txt"}, {"sub"}},
        {"a leading switch moves the source to word two", "MOVE /Y a.txt ignored b.txt\r\n", {{"a.txt", "a"}}, {},
         {{"b.txt", "a"}}, {"a.txt", "ignored"}},
        {"a file moved onto itself survives", "MOVE a.txt .\\a.txt\r\n", {{"a.txt", "a"}}, {}, {{"a.txt", "a"}}, {}},
        {"a folder is renamed", "MOVE sub other\r\n", {{"sub\\k", "k"}}, {}, {{"other\\k", "k"}}, {"sub\\k"},
         {"sub"}},
        // A folder cannot replace a file in one step: the file is set aside, then removed once the move worked.
        {"a folder replaces a file", "MOVE sub f.txt\r\n", {{"sub\\k", "k"}, {"f.txt", "f"}}, {},
         {{"f.txt\\k", "k"}}, {"sub\\k"}, {"sub"}},
        {"two words do nothing", "MOVE a.txt\r\n", {{"a.txt", "a"}}, {}, {{"a.txt", "a"}}, {}},
    });
}

TEST_F(FileCommands, DeleteSkipsSwitchesAndReportsEachFailure) {
    // Each word is deleted by itself, so a failure is logged and the next word is still tried:
    // gone1 and gone2 give two lines and a.txt between them is removed. Names are taken literally,
    // which makes *.txt a file that does not exist.
    RunAll({
        {"files and a switch", "DEL a.txt /Q b.txt\r\n", {{"a.txt", "a"}, {"b.txt", "b"}}, {}, {}, {"a.txt", "b.txt"}},
        {"each failure is one line", "DELETE gone1 a.txt gone2\r\n", {{"a.txt", "a"}},
         {"Error deleting gone1", "Error deleting gone2"}, {}, {"a.txt"}},
        {"a folder is not a file", "DEL sub\r\n", {}, {"Error deleting sub"}, {}, {}, {"sub"}},
        {"no wildcards", "DEL *.txt\r\n", {{"a.txt", "a"}}, {"Error deleting *.txt"}, {{"a.txt", "a"}}, {}},
    });
}

TEST_F(FileCommands, MakeDirAndChangeDir) {
    // MD and CD look at the first word only, and unlike COPY and DEL they do not skip switches,
    // hence the attempt to enter /D. MD does not create missing parent folders. After a failed CD
    // the script stays where it was, so the COPY on the next line still finds a.txt.
    RunAll({
        {"make a folder and use it", "MD sub\r\nCD sub\r\nCOPY ..\\a.txt b.txt\r\nCD ..\r\n", {{"a.txt", "a"}}, {},
         {{"sub\\b.txt", "a"}}, {}},
        {"an existing folder is an error", "MKDIR sub\r\n", {}, {"Error: Can't create directory: sub"}, {}, {},
         {"sub"}},
        {"one level only", "MD x\\y\r\n", {}, {"Error: Can't create directory: x\\y"}, {}, {"x"}},
        {"further words are ignored", "MD one two\r\n", {}, {}, {}, {"two"}},
        {"a missing folder", "CHDIR gone\r\nCOPY a.txt b.txt\r\n", {{"a.txt", "a"}},
         {"Error: Can't change to gone"}, {{"b.txt", "a"}}, {}},
        {"CD /D tries the folder /D", "CD /D sub\r\n", {}, {"Error: Can't change to /D"}, {}, {}, {"sub"}},
        {"CD alone does nothing", "CD\r\nCOPY a.txt b.txt\r\n", {{"a.txt", "a"}}, {}, {{"b.txt", "a"}}, {}},
    });
}

// Each command's error line in German, where every message differs from the English one.
TEST_F(FileCommands, ErrorLinesFollowTheLanguage) {
    struct Case {
        int32_t nLanguage;
        std::vector<std::string> lines;
    };
    // Each line fails exactly once, in the order of the expected messages: a missing source, a
    // destination in a missing folder, a missing file for MOVE and for DEL, a folder that already
    // exists, and one that does not.
    const std::string script =
        "COPY gone.txt x\r\nCOPY a.txt nofolder\\x\r\nMOVE gone.txt y\r\nDEL gone.txt\r\nMD sub\r\nCD gone\r\n";
    // The umlaut is the single byte 0xF6, not UTF-8. The escape ends before the s, as that is no
    // hex digit.
    for (const Case& c : {Case{kLangEnglish,
                               {"Error coping gone.txt (gone.txt)", "Error coping a.txt", "Error renaming gone.txt",
                                "Error deleting gone.txt", "Error: Can't create directory: sub",
                                "Error: Can't change to gone"}},
                          Case{kLangGerman,
                               {"Fehler beim Kopieren von gone.txt (gone.txt)", "Fehler beim Kopieren von a.txt",
                                "Fehler beim Umbewegen von gone.txt", "Fehler beim L\xF6schen von gone.txt",
                                "Kann folgendes Verzeichnis nicht erstellen: sub",
                                "Fehler beim Verzeichniswechsel nach gone"}}}) {
        SetLanguage(c.nLanguage);
        // The folder sub is made beforehand so that MD has something to fail on; a.txt exists so
        // that the second COPY gets as far as its destination.
        ScriptScenario scenario{"language", script, {{"a.txt", "a"}}, c.lines, {}, {}, {"sub"}};
        EXPECT_TRUE(RunScenario(scenario)) << c.nLanguage;
    }
}

// A source that cannot be copied whole after it was found (here one of 2 GiB, which no range reaches the end
// of) must not cost the destination: the copy is dropped and the old file stays. The file is sparse.
TEST_F(FileCommands, CopyWhoseSourceFailsKeepsTheOldDestination) {
    CTempDir dir;
    WriteFileText("b.txt", "old");
    WriteFileText("big.bin", "");
    std::error_code ec;
    // The shift is done in uintmax_t because 2,147,483,648 is one more than a signed 32-bit
    // integer can hold.
    std::filesystem::resize_file("big.bin", uintmax_t{1} << 31, ec);
    // A file system that cannot hold such a file says nothing about COPY, so the test is skipped
    // and does not fail.
    if (ec) GTEST_SKIP() << "cannot make a sparse file: " << ec.message();
    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText("COPY big.bin b.txt\r\n", "t.bat"));
    // There are no parentheses here, unlike for a missing source: the file was found and the copy
    // failed later.
    EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{"Error coping big.bin"});
    EXPECT_EQ(ReadFileString("b.txt"), "old");
    std::vector<PlatFoundFile> found;
    // The partly written copy must be removed as well.
    PlatFindFiles("*.tmp", found);
    EXPECT_TRUE(found.empty());
}

#ifndef _WIN32
// A device is written directly: it cannot be replaced by a temporary file, and must never be.
TEST_F(FileCommands, CopyToADeviceWritesIntoIt) {
    CTempDir dir;
    WriteFileText("a.txt", "data");
    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText("COPY a.txt /dev/null\r\n", "t.bat"));
    EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{});
    // The null device keeps no data that could be read back, so the check is that the path is
    // still a device and was not replaced by an ordinary file.
    EXPECT_TRUE(PlatIsDevice("/dev/null"));
    std::vector<PlatFoundFile> found;
    PlatFindFiles("*.tmp", found);
    EXPECT_TRUE(found.empty());
}
#endif

}  // namespace
