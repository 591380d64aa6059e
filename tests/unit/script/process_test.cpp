// Real programs started by scripts through the platform backend (posix here, the Windows shell under Wine):
// parameters, current folder, the wait, the stop request and programs that cannot be started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "lang/lang.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tests/support/script_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// An empty value removes the variable. On Windows _putenv does this itself when nothing follows
// the equals sign; elsewhere it takes unsetenv, since setenv would leave an empty variable behind.
void SetEnv(const char* pszName, const std::string& value) {
#ifdef _WIN32
    _putenv((std::string(pszName) + "=" + value).c_str());
#else
    if (value.empty()) unsetenv(pszName);
    else setenv(pszName, value.c_str(), 1);
#endif
}

// Returns the lines that end in LF and leaves out an unfinished last one. The record is read while
// a program may still be writing to it, so a half-written line must not count.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::string text = ReadFileString(path);
    size_t nStart = 0;
    for (size_t nLf; (nLf = text.find('\n', nStart)) != std::string::npos; nStart = nLf + 1)
        lines.push_back(text.substr(nStart, nLf - nStart));
    return lines;
}

// Reads the whole file again about every 10 ms until the line appears or the time is up. The
// steady clock keeps the limit right if the system time is changed meanwhile.
bool WaitForLine(const std::string& path, const std::string& line, int nSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const std::string& l : ReadLines(path))
            if (l == line) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Started programs inherit these variables, which tell the recording program where to write, how
// long to wait before its exit line and which code to return.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(kLangEnglish);
        // The folder is part of the path because a program may be started in another folder and
        // must still write to this file.
        m_record = (fs::path(m_dir.Path()) / "record.txt").string();
        SetEnv("KICKORA_RECORD", m_record);
        SetEnv("KICKORA_RECORD_DELAY_MS", "");
        SetEnv("KICKORA_RECORD_EXIT", "");
    }
    // The variables belong to the test process and would otherwise reach the tests that follow.
    void TearDown() override {
        SetEnv("KICKORA_RECORD", "");
        SetEnv("KICKORA_RECORD_DELAY_MS", "");
        SetEnv("KICKORA_RECORD_EXIT", "");
    }

    // Checks a "cwd" line against the folder the script ran in.
    void ExpectRanHere(const std::string& line) {
        // Must stop here on a shorter line, since substr(4) below would throw.
        ASSERT_EQ(line.compare(0, 4, "cwd "), 0) << line;
        std::error_code ec;
        // Compares the folders themselves, so another spelling of the same path passes. With ec a
        // missing folder gives false and not an exception.
        EXPECT_TRUE(fs::equivalent(line.substr(4), m_dir.Path(), ec)) << line;
    }

    CTempDir m_dir;
    std::string m_record;
};

TEST_F(ProgramStart, ParametersAsWrittenInTheCurrentFolderOneAfterTheOther) {
    SetEnv("KICKORA_RECORD_DELAY_MS", "200");
    SetEnv("KICKORA_RECORD_EXIT", "3");
    // Quoted because the path may contain blanks.
    const std::string program = std::string("\"") + KICKORA_RECORD_ARGS + "\"";
    CScriptHarness harness(true);
    EXPECT_TRUE(harness.RunText(program + " one \"two words\"  three\r\n" + program + " second\r\nECHO after\r\n"));
    const std::vector<std::string> lines = ReadLines(m_record);
    // The second program starts only after the first has written its last line: the engine waited.
    ASSERT_EQ(lines.size(), 8u) << ReadFileString(m_record);
    ExpectRanHere(lines[0]);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5),
              (std::vector<std::string>{"arg one", "arg two words", "arg three", "exit 3"}));
    ExpectRanHere(lines[5]);
    EXPECT_EQ(lines[6], "arg second");
    EXPECT_EQ(lines[7], "exit 3");
    EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{"after"});
}

TEST_F(ProgramStart, AQuotedProgramPathWithBlanks) {
    ASSERT_TRUE(PlatMakeDir("My Tools"));
    const std::string name = fs::path(KICKORA_RECORD_ARGS).filename().string();
    fs::copy_file(KICKORA_RECORD_ARGS, fs::path("My Tools") / name);
    CScriptHarness harness(true);
    EXPECT_TRUE(harness.RunText("\"My Tools\\" + name + "\" /s\r\n"));
    const std::vector<std::string> lines = ReadLines(m_record);
    // Folder, one argument and exit: the blank in the folder name did not split the path.
    ASSERT_EQ(lines.size(), 3u) << ReadFileString(m_record);
    EXPECT_EQ(lines[1], "arg /s");
    EXPECT_TRUE(harness.m_log.m_lines.empty());
}

TEST_F(ProgramStart, AStopRequestEndsTheWaitButNotTheProgram) {
    SetEnv("KICKORA_RECORD_DELAY_MS", "3000");
    CScriptHarness harness(true);
    // The stop must come from another thread because RunText is still waiting for the program. It
    // is sent once the argument line shows that the program is running.
    std::thread stopper([&] {
        if (WaitForLine(m_record, "arg first", 20)) harness.m_engine.m_bStop = 1;
    });
    const std::string program = std::string("\"") + KICKORA_RECORD_ARGS + "\"";
    const bool bResult = harness.RunText(program + " first\r\nECHO after\r\n" + program + " second\r\n");
    // Read before the join and the checks, while the 3 second delay still holds back the exit
    // line. The two lines are the folder and "arg first".
    const std::vector<std::string> linesAtReturn = ReadLines(m_record);
    stopper.join();
    // A stopped run returns false, and neither ECHO nor the second program is reached.
    EXPECT_FALSE(bResult);
    EXPECT_TRUE(harness.m_log.m_lines.empty());
    // Run came back while the program was still waiting to write its exit line.
    EXPECT_EQ(linesAtReturn.size(), 2u) << ReadFileString(m_record);
    // The program goes on by itself; let it finish before its folder is removed.
    EXPECT_TRUE(WaitForLine(m_record, "exit 0", 20));
    // A second program would have added lines of its own.
    EXPECT_EQ(ReadLines(m_record).size(), 3u);
}

TEST_F(ProgramStart, AProgramThatCannotBeStartedIsReported) {
    CScriptHarness harness(true);
    EXPECT_TRUE(harness.RunText("no_such_program_kx arg\r\n\"missing folder\\tool.exe\"\r\nECHO after\r\n"));
    // The message names the program without its quotes or arguments, and the script goes on after
    // each failure.
    EXPECT_EQ(harness.m_log.m_lines,
              (std::vector<std::string>{std::string(Lang().m_pszErrorStartProgram) + " no_such_program_kx",
                                        std::string(Lang().m_pszErrorStartProgram) + " missing folder\\tool.exe",
                                        "after"}));
    EXPECT_FALSE(fs::exists(m_record));
}

TEST_F(ProgramStart, TheBackendStartsInAGivenFolderAndReportsTheExitCode) {
    ASSERT_TRUE(PlatMakeDir("work"));
    SetEnv("KICKORA_RECORD_EXIT", "42");
    SetEnv("KICKORA_RECORD_DELAY_MS", "100");
    PlatProcess* pProcess = PlatShellStart(KICKORA_RECORD_ARGS, "", "work", kShowHide);
    ASSERT_NE(pProcess, nullptr);
    // The 100 ms delay keeps the program alive long enough for this first question.
    EXPECT_EQ(PlatGetExitCode(pProcess), kStillActive);
    uint32_t nExitCode = kStillActive;
    // At most 400 rounds of 50 ms, about 20 seconds. kStillActive doubles as the mark for "not
    // finished yet".
    for (int i = 0; i < 400 && nExitCode == kStillActive; ++i) {
        PlatSleep(50);
        nExitCode = PlatGetExitCode(pProcess);
    }
    // Asked again, the code stays.
    EXPECT_EQ(PlatGetExitCode(pProcess), nExitCode);
    // Closed after the last question, since the handle can't be asked any more.
    PlatCloseProcess(pProcess);
    EXPECT_EQ(nExitCode, 42u);
    const std::vector<std::string> lines = ReadLines(m_record);
    // Without arguments the record holds just the folder and the exit line.
    ASSERT_EQ(lines.size(), 2u) << ReadFileString(m_record);
    std::error_code ec;
    EXPECT_TRUE(fs::equivalent(lines[0].substr(4), fs::path(m_dir.Path()) / "work", ec)) << lines[0];
    // A failed start returns null, so there is no process to close.
    EXPECT_EQ(PlatShellStart("no_such_program_kx", "", nullptr, kShowHide), nullptr);
    EXPECT_EQ(PlatShellStart("", "", nullptr, kShowHide), nullptr);
}

}  // namespace
