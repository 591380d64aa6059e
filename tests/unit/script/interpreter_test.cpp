// Running scripts: the command table, ignored lines, ECHO, option blocks, IF EXIST, line ends, long lines and
// the log switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "platform/files.h"
#include "script/shortcut_sink.h"
#include "tests/support/script_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

// The language is set before each test because some expected messages are spelled out in English.
class Interpreter : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(kLangEnglish); }
};

// The initialisers give, in order: name, script text, files before the run, expected log lines,
// files expected afterwards and paths that must not exist. A failed scenario does not stop the
// ones after it.
void RunAll(const std::vector<ScriptScenario>& scenarios) {
    for (const ScriptScenario& scenario : scenarios) EXPECT_TRUE(RunScenario(scenario)) << scenario.name;
}

// ECHO drops one separator and keeps the rest, so three blanks before the text leave two in the
// log. Lines that start with @ log nothing, which is why "@ECHO OFF" is silent while "ECHO OFF"
// logs "OFF".
TEST_F(Interpreter, EchoAndIgnoredLines) {
    RunAll({
        {"echo text after one separator", "ECHO hello world\r\nECHO   three blanks\r\necho lower\r\n", {},
         {"hello world", "  three blanks", "lower"}, {}, {}},
        {"batch noise is ignored", "@ECHO OFF\r\nCLS\r\nPAUSE\r\nECHO.\r\nEcho.\r\n@echo on\r\nECHO\r\nECHO \r\n", {},
         {}, {}, {}},
        {"ECHO OFF is a text", "ECHO OFF\r\n", {}, {"OFF"}, {}, {}},
        {"leading blanks and tabs", "   \tECHO indented\r\n", {}, {"indented"}, {}, {}},
        {"empty and blank lines", "\r\n   \r\nECHO x\r\n\r\n", {}, {"x"}, {}, {}},
        {"plain remarks and tags of other commands do nothing", "REM hello\r\nREM\r\nREM [MENU] [ID=\"a\"] t\r\n"
         "REM [TITLE] t\r\nREM [UNKNOWN] x\r\n", {}, {}, {}, {}},
    });
}

// Command words ignore case. The archive tools are recognised by file name after the folder and
// .exe are taken off, so C:\Tools\PICTOR.EXE gets the same built-in answer as a bare Pictor.
TEST_F(Interpreter, CommandWordsReachTheirHandlers) {
    const std::vector<ScriptScenario> scenarios = {
        {"copy", "copy a b\r\n", {{"a", "A"}}, {}, {{"b", "A"}}, {}},
        {"rename, ren and move", "RENAME a b\r\nren b c\r\nMove c d\r\n", {{"a", "A"}}, {}, {{"d", "A"}},
         {"a", "b", "c"}},
        {"del and delete", "DEL a\r\ndelete b\r\n", {{"a", "A"}, {"b", "B"}}, {}, {}, {"a", "b"}},
        // The files afterwards are looked at from the folder the script changed to.
        {"md, mkdir, cd and chdir", "MD one\r\nCD one\r\nmkdir two\r\nchdir two\r\nCOPY ..\\..\\a here\r\n",
         {{"a", "A"}}, {}, {{"here", "A"}, {"..\\..\\a", "A"}}, {}},
        {"archive tools by name, also behind a folder and with .exe",
         "Pictor\r\nC:\\Tools\\PICTOR.EXE /x a.fsh b\r\ntools\\Arcon.exe /x a.big c\r\narcon\r\n", {},
         {"Pictor Error: Unknown syntax - maybe old version?", "Pictor Error: Unknown syntax - maybe old version?",
          "Arcon Error: Unknown syntax", "Arcon Error: Unknown syntax"},
         {}, {}},
    };
    for (const ScriptScenario& scenario : scenarios) {
        // A fresh harness for each scenario, so m_starts shows what this one tried to launch. An
        // empty list proves that built-in handlers took the lines.
        CScriptHarness harness;
        EXPECT_TRUE(RunScenario(scenario, harness));
        EXPECT_TRUE(harness.m_starter.m_starts.empty()) << scenario.name;
    }
    // Words that only resemble a command are programs.
    CTempDir dir;
    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText("COPYX a b\r\nPictor.exe.bak x\r\nIFF x\r\n"));
    // Matching by prefix would take COPYX for COPY and IFF for IF and leave fewer than three
    // starts. This must be an ASSERT because the next line reads entry 1.
    ASSERT_EQ(harness.m_starter.m_starts.size(), 3u);
    EXPECT_EQ(harness.m_starter.m_starts[1].file, "Pictor.exe.bak");
}

// An OPTION line opens a block that lasts until the next OPTION line, and its commands run while
// the named item is on. MENU lines are collected at load, so an item may be declared below its
// block. SET acts when the run reaches it and is skipped in an inactive block: that is why a stays
// on in the first scenario, and why later SET lines first return to GLOBAL.
TEST_F(Interpreter, OptionBlocks) {
    // In the SET scenario y is created switched on, so "y on" is logged. [false] turns it off and
    // hides "y off", [TRUE] brings it back for "y again", and [maybe] is no known state, so y
    // stays on and "unchanged" appears.
    RunAll({
        {"an undeclared option skips its block, ignored lines stay ignored, the next option line is obeyed",
         "REM [MENU] [ID=\"a\"] \"Option A\"\r\n"
         "REM [OPTION=\"a\"]\r\nECHO in a\r\n"
         "REM [OPTION=\"missing\"]\r\nECHO in missing\r\nCLS\r\nPAUSE\r\nECHO.\r\n@ECHO x\r\nDEL keep.txt\r\n"
         "REM [SET=\"a\"] [FALSE]\r\nREM [LINK] Name target.exe\r\n"
         "REM [OPTION=\"GLOBAL\"]\r\nECHO global\r\n"
         "REM [option=\"A\"]\r\nECHO a still on\r\n",
         {{"keep.txt", "k"}}, {"in a", "global", "a still on"}, {{"keep.txt", "k"}}, {}},
        {"SET declares, switches and keeps the state on other words",
         "REM [SET=\"x\"] [FALSE]\r\nREM [OPTION=\"x\"]\r\nECHO hidden\r\n"
         "REM [OPTION=\"GLOBAL\"]\r\nREM [SET=\"y\"]\r\nREM [OPTION=\"y\"]\r\nECHO y on\r\n"
         "REM [SET=\"Y\"] [false]\r\nREM [OPTION=\"y\"]\r\nECHO y off\r\n"
         "REM [OPTION=\"global\"]\r\nREM [SET=\"y\"] [TRUE]\r\nREM [OPTION=\"Y\"]\r\nECHO y again\r\n"
         "REM [SET=\"y\"] [maybe]\r\nREM [OPTION=\"y\"]\r\nECHO unchanged\r\n",
         {}, {"y on", "y again", "unchanged"}, {}, {}},
        {"GLOBAL runs even when an item of that name is off",
         "REM [SET=\"GLOBAL\"] [FALSE]\r\nREM [OPTION=\"GLOBAL\"]\r\nECHO on\r\n", {}, {"on"}, {}, {}},
        {"menu lines count wherever they stand",
         "REM [OPTION=\"late\"]\r\nECHO late on\r\nREM [MENU] [ID=\"late\"] \"Declared later\"\r\n", {}, {"late on"},
         {}, {}},
        {"an inactive block runs no command", "REM [OPTION=\"off\"]\r\nCOPY a b\r\nMD sub\r\nIF EXIST a ECHO x\r\n",
         {{"a", "A"}}, {}, {}, {"b", "sub"}},
        {"OPTION without a name, and one that names nothing, switch off",
         "REM [OPTION=\"]\r\nECHO one\r\nREM [OPTION=\"GLOBAL\"]\r\nREM [OPTION=\"\"]\r\nECHO two\r\n", {}, {}, {},
         {}},
    });
}

// Counts shortcuts instead of putting them on the desktop.
class CCountingSink : public IShortcutSink {
public:
    // "Desktop" needs seven characters and the closing NUL, so anything under 8 is refused. The
    // check also keeps a negative size away from the cast below.
    bool GetDesktopFolder(char* pszOut, int nSize) override {
        if (nSize < 8) return false;
        std::snprintf(pszOut, static_cast<size_t>(nSize), "Desktop");
        return true;
    }
    // Stores a copy of the link path and ignores the other two arguments. Success is reported each
    // time, so the engine sees no failure from here.
    bool CreateShortcut(const char* pszLinkPath, const char*, const char*) override {
        m_links.emplace_back(pszLinkPath);
        return true;
    }
    std::vector<std::string> m_links;
};

// REM itself counts as a word: "REM [LINK] Short" has three and is passed over, "REM [link] One
// one.exe" has the four it needs, and a fifth word as in the line for Three does no harm.
TEST_F(Interpreter, LinkLinesRunOnlyInActiveBlocksWithFourWords) {
    CCountingSink sink;
    SetShortcutSink(&sink);
    CTempDir dir;
    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText("REM [LINK] Short\r\nREM [link] One one.exe\r\nREM [OPTION=\"off\"]\r\n"
                                "REM [LINK] Two two.exe\r\nREM [OPTION=\"GLOBAL\"]\r\nREM [LINK] Three three.exe x\r\n"));
    // Withdraws the local sink before it goes out of scope, so later tests can't reach it.
    SetShortcutSink(nullptr);
    EXPECT_EQ(sink.m_links, (std::vector<std::string>{"Desktop\\One", "Desktop\\Three"}));
}

TEST_F(Interpreter, OptionsDoNotReachTheNextScript) {
    CTempDir dir;
    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText("REM [SET=\"x\"] [TRUE]\r\nREM [OPTION=\"x\"]\r\nECHO first\r\n", "a.bat"));
    // The same harness is used throughout. SET created x during a.bat, so if the table outlived
    // that script, "second" would be logged. It is skipped, and "third" then shows that the
    // skipped state was not carried over either.
    EXPECT_TRUE(harness.RunText("REM [OPTION=\"x\"]\r\nECHO second\r\n", "b.bat"));
    // Every run starts with the block active.
    EXPECT_TRUE(harness.RunText("ECHO third\r\n", "c.bat"));
    EXPECT_EQ(harness.m_log.m_lines, (std::vector<std::string>{"first", "third"}));
}

TEST_F(Interpreter, SetNamesTheTableCannotHold) {
    CTempDir dir;
    CScriptHarness harness;
    // A name over 255 characters must not switch the option whose name is its first 255.
    const std::string name(255, 'n');
    EXPECT_TRUE(harness.RunText("REM [SET=\"" + name + "\"] [TRUE]\r\nREM [SET=\"" + name + "x\"] [FALSE]\r\n" +
                                "REM [OPTION=\"" + name + "\"]\r\nECHO kept on\r\n"));
    // With the table full, SET creates nothing and the block stays skipped.
    std::string full;
    // MENU lines are read at load, so the table is already full when the first SET line runs.
    for (int i = 0; i < MAX_ITEMS; ++i) full += "REM [MENU] [ID=\"m" + std::to_string(i) + "\"] t\r\n";
    full += "REM [SET=\"extra\"] [TRUE]\r\nREM [OPTION=\"extra\"]\r\nECHO wrong\r\n";
    // GLOBAL makes the script active again, since a SET in the skipped block would do nothing.
    // Switching off m255 shows that existing items can still be changed when there is no room for
    // new ones.
    full += "REM [OPTION=\"GLOBAL\"]\r\nREM [SET=\"m255\"] [FALSE]\r\nREM [OPTION=\"m255\"]\r\nECHO wrong\r\n";
    EXPECT_TRUE(harness.RunText(full, "full.bat"));
    EXPECT_EQ(harness.m_log.m_lines, (std::vector<std::string>{"kept on"}));
}

TEST_F(Interpreter, IfExist) {
    // The file E has a name that is also the first letter of EXIST and ECHO. Looking for the
    // command by searching the line for the path's text would stop at the wrong place.
    const std::vector<ScriptFile> files = {{"present.txt", "p"}, {"My File.txt", "spaced"}, {"E", "e"},
                                           {"sub\\in.txt", "i"}};
    // EXIST is true for files and not for folders, so IF NOT EXIST sub runs its command although
    // sub is there. What follows the path is run as a command line of its own, with its blanks
    // kept, and may be another IF. In the last nested line absent.txt and gone.txt are missing and
    // E exists, so all three conditions hold and present.txt is deleted. One NOT is understood, a
    // second one makes the line do nothing.
    RunAll({
        {"files, negation and folders",
         "IF EXIST present.txt ECHO yes\r\nIF EXIST absent.txt ECHO wrong\r\nIF NOT EXIST absent.txt ECHO no\r\n"
         "IF NOT EXIST present.txt ECHO wrong\r\nIF EXIST sub ECHO wrong\r\nIF NOT EXIST sub ECHO folder missing\r\n"
         "if exist sub\\in.txt echo nested path\r\n",
         files, {"yes", "no", "folder missing", "nested path"}, {}, {}, {"sub"}},
        {"quoted paths and paths that look like words",
         "IF EXIST \"My File.txt\" COPY \"My File.txt\" copy.txt\r\nIF EXIST E ECHO path E\r\n"
         "IF EXIST present.txt ECHO  two blanks\r\n",
         files, {"path E", " two blanks"}, {{"copy.txt", "spaced"}}, {}, {"sub"}},
        {"conditions nest",
         "IF EXIST present.txt IF NOT EXIST absent.txt ECHO both\r\n"
         "IF EXIST present.txt IF EXIST absent.txt ECHO wrong\r\n"
         "IF NOT EXIST absent.txt IF NOT EXIST gone.txt IF EXIST E DEL present.txt\r\n",
         files, {"both"}, {}, {"present.txt"}, {"sub"}},
        {"other conditions and incomplete lines do nothing",
         "IF ERRORLEVEL 1 ECHO wrong\r\nIF \"a\"==\"a\" ECHO wrong\r\nIF EXIST present.txt\r\n"
         "IF EXIST present.txt \r\nIF NOT EXIST\r\nIF NOT NOT EXIST absent.txt ECHO wrong\r\nIF EXIST\r\n",
         files, {}, {}, {}, {"sub"}},
    });
}

// kit.fs is there to catch a reader that takes two characters off each line end: on an LF-only
// line DEL would then lose the h and remove the wrong file.
TEST_F(Interpreter, LineEnds) {
    // The text with the NUL is built with its length, 10 bytes for the first line and 8 for the
    // second, because a plain literal would end at the NUL.
    RunAll({
        {"LF-only scripts run as written", "ECHO one\nDEL kit.fsh\nECHO two", {{"kit.fsh", "k"}, {"kit.fs", "x"}},
         {"one", "two"}, {{"kit.fs", "x"}}, {"kit.fsh"}},
        {"a last line without line end runs", "ECHO one\r\nECHO last", {}, {"one", "last"}, {}, {}},
        {"a NUL byte ends the line it stands in", std::string("ECHO a\0b\r\nECHO c\r\n", 18), {}, {"a", "c"}, {}, {}},
    });
}

TEST_F(Interpreter, LinesTooLongForTheBufferDoNotRun) {
    CTempDir dir;
    WriteFileText("victim.txt", "v");
    // Cut to 1023 characters this line would delete victim.txt.
    const std::string tooLong = "DEL victim.txt" + std::string(LINE_MAX - 14, ' ') + "x";
    std::string fits = "ECHO ";
    // LINE_MAX - 1 characters is the longest line that still runs, as the closing NUL takes the
    // last place in the buffer.
    fits += std::string(LINE_MAX - 1 - fits.size(), 'f');
    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText(tooLong + "\r\n" + fits + "\n" + "ECHO after\r\n"));
    EXPECT_TRUE(PlatFileExists("victim.txt"));
    ASSERT_EQ(harness.m_log.m_lines.size(), 3u);
    const std::string prefix = std::string(Lang().m_pszErrorLineTooLong) + " DEL victim.txt";
    // The message quotes the refused line but must itself stay under LINE_MAX, so the quote can't
    // be complete and just its start is compared.
    EXPECT_EQ(harness.m_log.m_lines[0].compare(0, prefix.size(), prefix), 0) << harness.m_log.m_lines[0];
    EXPECT_LT(harness.m_log.m_lines[0].size(), static_cast<size_t>(LINE_MAX));
    EXPECT_EQ(harness.m_log.m_lines[1], fits.substr(5));
    EXPECT_EQ(harness.m_log.m_lines[2], "after");
}

TEST_F(Interpreter, LogWritesOnlyInModeOneWithAList) {
    struct Case {
        int32_t nLogMode;
        bool bList;
    };
    // Logging needs both mode 1 and a list; each row breaks one of the two conditions.
    const Case cases[] = {{0, true}, {2, true}, {-1, true}, {1, false}};
    for (const Case& c : cases) {
        CTempDir dir;
        WriteFileText("gone.txt", "g");
        CScriptHarness harness;
        harness.m_engine.m_nLogMode = c.nLogMode;
        // A null list means silence, not failure: the script must still reach its last line.
        if (!c.bList) harness.m_engine.m_pLogList = nullptr;
        // Makes noprogram fail to start, which would otherwise log an error, so the check covers
        // error reports as well as ECHO text.
        harness.m_starter.m_bFailStart = true;
        EXPECT_TRUE(harness.RunText("ECHO hidden\r\nDEL missing.txt\r\nnoprogram\r\nDEL gone.txt\r\n"));
        EXPECT_TRUE(harness.m_log.m_lines.empty()) << c.nLogMode;
        // The script itself ran.
        EXPECT_FALSE(PlatFileExists("gone.txt")) << c.nLogMode;
    }
}

TEST_F(Interpreter, RunNeedsALoadedScript) {
    CTempDir dir;
    CScriptHarness harness;
    // Without a loaded script Run reports failure and logs nothing.
    EXPECT_FALSE(harness.m_engine.Run());
    WriteFileText("s.bat", "ECHO x\r\n");
    ASSERT_TRUE(harness.m_engine.Load("s.bat"));
    EXPECT_TRUE(harness.m_engine.Run());
    // A script can run again while loaded, but not after Unload.
    EXPECT_TRUE(harness.m_engine.Run());
    harness.m_engine.Unload();
    EXPECT_FALSE(harness.m_engine.Run());
    // Two lines for the two runs that succeeded; the calls before Load and after Unload added
    // none.
    EXPECT_EQ(harness.m_log.m_lines, (std::vector<std::string>{"x", "x"}));
    WriteFileText("empty.bat", "");
    // An empty script still counts as loaded, so running it succeeds, unlike the calls without a
    // script above.
    EXPECT_TRUE(harness.RunText("", "empty.bat"));
}

}  // namespace
