// The script runner: its own log lines and the built-in interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patcher.h"
#include "lang/lang.h"
#include "tests/support/patch_world.h"

namespace {
using Lines = std::vector<std::string>;

// The script's three lines give two log lines after the heading: @ECHO OFF itself leaves nothing
// in the log, and each later ECHO adds its text without the command word.
TEST(ScriptRunnerTest, BuiltInRunLogsExecutingThenTheScriptsOwnLines) {
    CPatchWorld w;
    const std::string folder = w.m_prog + "\\Teams\\Alpha";
    ASSERT_TRUE(PlatMakeDir(folder.c_str()));
    WriteFileText(folder + "\\install-h.bat", "@ECHO OFF\r\nECHO first\r\nECHO second\r\n");
    w.m_patcher.RunScript("install-h.bat", folder.c_str());
    EXPECT_EQ(w.m_log.m_lines, (Lines{"Executing: " + folder + "\\install-h.bat", "first", "second"}));
}

// The folder exists and only the script is missing. The error then stands alone: no "Executing"
// line comes before it.
TEST(ScriptRunnerTest, MissingScriptGivesOneLineWithTwoBlanks) {
    CPatchWorld w;
    const std::string folder = w.m_prog + "\\Teams\\Neutral";
    ASSERT_TRUE(PlatMakeDir(folder.c_str()));
    w.m_patcher.RunScript("install-h.bat", folder.c_str());
    EXPECT_EQ(w.m_log.m_lines, Lines{"Error while opening  " + folder + "\\install-h.bat"});
}

TEST(ScriptRunnerTest, LinesFollowTheLanguageShown) {
    CPatchWorld w;
    SetLanguage(kLangGerman);
    const std::string folder = w.m_prog + "\\Teams\\Alpha";
    ASSERT_TRUE(PlatMakeDir(folder.c_str()));
    // An empty script still counts as run: it logs its heading and nothing else.
    WriteFileText(folder + "\\install-h.bat", "");
    w.m_patcher.RunScript("install-h.bat", folder.c_str());
    w.m_patcher.RunScript("install-a.bat", folder.c_str());
    // The language is shared by the whole process, so it goes back to English before the check.
    SetLanguage(kLangEnglish);
    // The second literal is split after \xD6 because a hex escape takes every hex digit that
    // follows it, and the two f's would become part of the number.
    EXPECT_EQ(w.m_log.m_lines, (Lines{"F\xFChre Patch aus: " + folder + "\\install-h.bat",
                                      "Fehler beim \xD6" "ffnen von:  " + folder + "\\install-a.bat"}));
}

// A missing folder is silent, unlike a missing script in a folder that exists, which logs an
// error. An empty and a null script name are silent too, even with a valid folder.
TEST(ScriptRunnerTest, NoFolderOrNoNameRunsNothingSilently) {
    CPatchWorld w;
    w.m_patcher.RunScript("install-h.bat", (w.m_prog + "\\Teams\\Missing").c_str());
    w.m_patcher.RunScript("", w.m_prog.c_str());
    w.m_patcher.RunScript(nullptr, w.m_prog.c_str());
    EXPECT_TRUE(w.m_log.m_lines.empty());
}

TEST(ScriptRunnerTest, BothLogEntryPointsNeedRecordListAndText) {
    CPatcher lonely;
    lonely.Log("dropped");
    // LogLine finds its list through this global record, while CPatcher::Log uses the patcher's
    // own one. Each is tried without a record, then with an empty and a null text, then without a
    // list.
    g_pSettings = nullptr;
    LogLine("dropped");
    CPatchWorld w;
    g_pSettings = &w.m_settings;
    for (const char* pszText : {"", static_cast<const char*>(nullptr)}) {
        w.m_patcher.Log(pszText);
        LogLine(pszText);
    }
    w.m_patcher.Log("kept");
    LogLine("kept too");
    w.m_settings.m_pLogList = nullptr;
    w.m_patcher.Log("dropped");
    LogLine("dropped");
    // The global must not keep pointing at the record inside w, which ends with this test.
    g_pSettings = nullptr;
    EXPECT_EQ(w.m_log.m_lines, (Lines{"kept", "kept too"}));
}
}  // namespace
