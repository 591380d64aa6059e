// A script line naming a batch file: the shell runs it with its command interpreter, and the engine waits
// for the interpreter as for any program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "platform/process.h"
#include "tests/support/script_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs one batch file in two ways, as a line of a script and directly through the platform's shell
// start. The fixture puts the record's path into the environment, which child processes inherit,
// and writes run.bat before each test; ReadLines then splits the record for comparison.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    const std::string text = ReadFileString(path);
    size_t nStart = 0;
    for (size_t nLf; (nLf = text.find('\n', nStart)) != std::string::npos; nStart = nLf + 1)
        lines.push_back(text.substr(nStart, nLf - nStart));
    return lines;
}

class BatchFile : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(kLangEnglish);
        m_record = (fs::path(m_dir.Path()) / "record.txt").string();
        _putenv(("KICKORA_RECORD=" + m_record).c_str());
        _putenv("KICKORA_RECORD_DELAY_MS=200");
        // The batch file passes its parameters on and ends with a code of its own.
        WriteFileText("run.bat", std::string("@echo off\r\n\"") + KICKORA_RECORD_ARGS + "\" %1 %2\r\nexit /b 4\r\n");
    }
    void TearDown() override {
        // An empty value removes the variable, so programs started by later tests don't inherit
        // it.
        _putenv("KICKORA_RECORD=");
        _putenv("KICKORA_RECORD_DELAY_MS=");
    }

    CTempDir m_dir;
    std::string m_record;
};

TEST_F(BatchFile, RunsThroughTheShellAndIsWaitedFor) {
    CScriptHarness harness(true);
    // The IF line tests the wait: had the engine gone on at once, record.txt could still be
    // missing and "recorded" would not be logged.
    EXPECT_TRUE(harness.RunText("run.bat alpha \"beta gamma\"\r\nIF EXIST record.txt ECHO recorded\r\n"));
    const std::vector<std::string> lines = ReadLines(m_record);
    ASSERT_EQ(lines.size(), 4u) << ReadFileString(m_record);
    std::error_code ec;
    EXPECT_TRUE(fs::equivalent(lines[0].substr(4), m_dir.Path(), ec)) << lines[0];
    EXPECT_EQ(lines[1], "arg alpha");
    EXPECT_EQ(lines[2], "arg beta gamma");
    // %2 keeps its quotes inside the batch file, so the two words arrive as one argument.
    EXPECT_EQ(lines[3], "exit 0");
    EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{"recorded"});
}

TEST_F(BatchFile, TheBackendReportsTheInterpretersExitCode) {
    PlatProcess* pProcess = PlatShellStart("run.bat", "x", nullptr, kShowHide);
    ASSERT_NE(pProcess, nullptr);
    uint32_t nExitCode = kStillActive;
    // Polls for at most 400 x 50 ms = 20 s; on a timeout the code stays kStillActive and the check
    // below fails.
    for (int i = 0; i < 400 && nExitCode == kStillActive; ++i) {
        PlatSleep(50);
        nExitCode = PlatGetExitCode(pProcess);
    }
    PlatCloseProcess(pProcess);
    EXPECT_EQ(nExitCode, 4u);
}

}  // namespace
