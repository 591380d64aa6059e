// Words that name no command: what is handed to the shell, the wait, the stop request and failed starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/lang.h"
#include "tests/support/script_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs short scripts through the engine and checks what becomes of words that name no command. The
// harness supplies a starter that records each start, exit code query and close, and a log that
// keeps its lines, so a test can follow a program from start through polling to close without
// running one. Two tests put in their own starter or log, whose callback sets m_bStop while
// RunText is still working; that is how a stop request arrives in the middle of a run.
class RunProgram : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage(kLangEnglish); }
};

TEST_F(RunProgram, HandsTheWordAndTheRestOfTheLineAsWritten) {
    struct Case {
        const char* pszLine;
        const char* pszFile;
        const char* pszParams;
    };
    // One separator after the word is dropped and the rest stays untouched: three blanks after
    // tool.exe leave two in front of a. Names are matched as whole words, so CD.. and ECHO.hello
    // go to the shell, and so do GOTO, SET and EXIT.
    const Case cases[] = {
        {"\"C:\\Program Files\\Tool\\tool.exe\" /s", "C:\\Program Files\\Tool\\tool.exe", "/s"},
        {"tool.exe   a  \"b c\" [x]", "tool.exe", "  a  \"b c\" [x]"},
        {"tool", "tool", ""},
        {"  tool\targ", "tool", "arg"},
        {"GOTO end", "GOTO", "end"},
        {"SET x=1", "SET", "x=1"},
        {":label", ":label", ""},
        {"CD..", "CD..", ""},
        {"ECHO.hello", "ECHO.hello", ""},
        {"EXIT", "EXIT", ""},
        {"MyPictorViewer.exe x", "MyPictorViewer.exe", "x"},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        // A new harness for each line keeps the counts of starts and closes at one.
        CScriptHarness harness;
        harness.m_engine.m_nShowMode = 5;
        EXPECT_TRUE(harness.RunText(std::string(c.pszLine) + "\r\n"));
        ASSERT_EQ(harness.m_starter.m_starts.size(), 1u) << c.pszLine;
        EXPECT_EQ(harness.m_starter.m_starts[0].file, c.pszFile) << c.pszLine;
        EXPECT_EQ(harness.m_starter.m_starts[0].params, c.pszParams) << c.pszLine;
        EXPECT_EQ(harness.m_starter.m_starts[0].nShowMode, 5);
        EXPECT_EQ(harness.m_starter.m_nClosed, 1);
        EXPECT_TRUE(harness.m_log.m_lines.empty()) << c.pszLine;
    }
}

TEST_F(RunProgram, WaitsUntilTheProgramEnds) {
    CTempDir dir;
    CScriptHarness harness;
    harness.m_starter.m_nPolls = 3;
    harness.m_starter.m_nExitCode = 7;
    EXPECT_TRUE(harness.RunText("tool\r\nECHO after\r\n"));
    // Three answers "still running", then the exit code; nothing after it.
    EXPECT_EQ(harness.m_starter.m_nQueries, 4);
    EXPECT_EQ(harness.m_starter.m_nClosed, 1);
    // The exit code 7 is neither logged nor treated as a failure of the script.
    EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{"after"});
}

TEST_F(RunProgram, AFailedStartIsOneLineAndTheScriptGoesOn) {
    CTempDir dir;
    CScriptHarness harness;
    harness.m_starter.m_bFailStart = true;
    EXPECT_TRUE(harness.RunText("\"missing tool.exe\" /x\r\nECHO after\r\n"));
    // The message names the program without its quotes and without its parameters.
    EXPECT_EQ(harness.m_log.m_lines,
              (std::vector<std::string>{std::string(Lang().m_pszErrorStartProgram) + " missing tool.exe", "after"}));
    // A failed start yields no process, so there is nothing to poll or to close.
    EXPECT_EQ(harness.m_starter.m_nQueries, 0);
    EXPECT_EQ(harness.m_starter.m_nClosed, 0);
}

// A program that never ends; the user asks to stop while the engine waits for it.
class CStopDuringWait : public CRecordingStarter {
public:
    explicit CStopDuringWait(CScriptEngine& engine) : m_engine(engine) {}
    uint32_t GetExitCode(PlatProcess*) override {
        // This override replaces the recording one, so it has to count by itself. It goes on
        // answering "still running" after the third query, which leaves the stop flag as the only
        // way out of the wait.
        if (++m_nQueries == 3) m_engine.m_bStop = 1;
        return kStillActive;
    }
    CScriptEngine& m_engine;
};

TEST_F(RunProgram, AStopRequestEndsTheWaitAndTheRun) {
    CTempDir dir;
    CScriptHarness harness;
    CStopDuringWait starter(harness.m_engine);
    harness.m_engine.m_pStarter = &starter;
    EXPECT_FALSE(harness.RunText("forever\r\nECHO after\r\nsecond\r\n"));
    // The flag set during the third query is seen before a fourth one is made.
    EXPECT_EQ(starter.m_nQueries, 3);
    // The process is closed although it has not ended.
    EXPECT_EQ(starter.m_nClosed, 1);
    EXPECT_EQ(starter.m_starts.size(), 1u);
    EXPECT_TRUE(harness.m_log.m_lines.empty());
}

// Asks to stop when the script logs "stop".
class CStoppingLog : public ILogList {
public:
    void AddLine(const char* pszText) override {
        m_lines.emplace_back(pszText);
        // The line is stored before the flag is set, so "stop" itself still appears in the log.
        if (m_lines.back() == "stop") m_pEngine->m_bStop = 1;
    }
    CScriptEngine* m_pEngine = nullptr;
    std::vector<std::string> m_lines;
};

TEST_F(RunProgram, AStopRequestIsHonouredBeforeTheNextLineAndClearedByTheNextRun) {
    CTempDir dir;
    CScriptHarness harness;
    CStoppingLog log;
    log.m_pEngine = &harness.m_engine;
    harness.m_engine.m_pLogList = &log;
    // The third ECHO and the program start are both dropped, and RunText returns false for a run
    // that was stopped.
    EXPECT_FALSE(harness.RunText("ECHO one\r\nECHO stop\r\nECHO never\r\ntool\r\n"));
    EXPECT_TRUE(harness.m_starter.m_starts.empty());
    // A stop request left over from before does not stop the next script.
    harness.m_engine.m_bStop = 1;
    EXPECT_TRUE(harness.RunText("ECHO two\r\n"));
    // Both runs write to the same log, so the list holds the lines of the two scripts together.
    EXPECT_EQ(log.m_lines, (std::vector<std::string>{"one", "stop", "two"}));
}

}  // namespace
