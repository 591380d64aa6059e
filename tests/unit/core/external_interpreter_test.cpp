// The external command interpreter: started with "/C <script>" in the patch folder, waited for, and
// neither waited for nor started again once a stop is requested.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/text.h"
#include "core/patcher.h"
#include "lang/lang.h"
#include "platform/process.h"
#include "tests/support/patch_world.h"
#include "tests/support/switch_report_lines.h"

namespace {
using Lines = std::vector<std::string>;

// record_args stands in for the interpreter: it appends "cwd" and "arg" lines to the record file when it
// starts and an "exit" line when it ends.
class ExternalInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.AddTeam("Alpha");
        w.AddTeam("Beta");
        w.m_settings.m_bInternal = false;
        SafeCopy(w.m_settings.m_szShell, sizeof(w.m_settings.m_szShell), ProgramPath(RECORD_ARGS_EXE).c_str());
        m_record = w.m_temp.Path() + "\\record.txt";
        SetEnv("KICKORA_RECORD", FsPath(m_record));
        SetEnv("KICKORA_RECORD_DELAY_MS", "0");
    }
    void TearDown() override {
        SetEnv("KICKORA_RECORD", "");
        SetEnv("KICKORA_RECORD_DELAY_MS", "");
    }
    Lines Record() const {
        Lines lines;
        std::string text;
        for (unsigned char c : ReadFileBytes(m_record)) text += static_cast<char>(c);
        size_t nStart = 0;
        for (size_t nEnd; (nEnd = text.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1) {
            std::string line = text.substr(nStart, nEnd - nStart);
            if (line.rfind("cwd ", 0) == 0) line = "cwd " + FsPath(line.substr(4));
            lines.push_back(line);
        }
        return lines;
    }
    std::string Folder(const char* pszTeam) const { return w.m_prog + "\\Teams\\" + pszTeam; }

    CPatchWorld w;
    std::string m_record;
};

TEST_F(ExternalInterpreterTest, StartsTheInterpreterWithTheScriptInThePatchFolder) {
    w.m_patcher.RunScript("install-h.bat", Folder("Alpha").c_str());
    EXPECT_EQ(Record(), (Lines{"cwd " + FsPath(Folder("Alpha")), "arg /C", "arg install-h.bat", "exit 0"}));
    EXPECT_EQ(w.m_log.m_lines, Lines{"Executing: " + Folder("Alpha") + "\\install-h.bat"});
}

TEST_F(ExternalInterpreterTest, WaitsForTheInterpreterToEnd) {
    SetEnv("KICKORA_RECORD_DELAY_MS", "500");
    w.m_patcher.Switch("Alpha", "Beta", "", true);
    // Each interpreter has ended ("exit") before the next one starts.
    EXPECT_EQ(Record(), (Lines{"cwd " + FsPath(Folder("Alpha")), "arg /C", "arg install-h.bat", "exit 0",
                               "cwd " + FsPath(Folder("Beta")), "arg /C", "arg install-a.bat", "exit 0"}));
}

TEST_F(ExternalInterpreterTest, StopEndsTheWaitAndTheRestOfTheSwitchStartsNothing) {
    SetEnv("KICKORA_RECORD_DELAY_MS", "3000");
    // Stop once the first interpreter is known to run, as a user pressing Deactivate would.
    std::thread stopper([this] {
        for (int i = 0; i < 2000 && !FileExistsAt(m_record); ++i) PlatSleep(10);
        w.m_patcher.RequestStop();
    });
    w.m_patcher.Switch("Alpha", "Beta", "", true);
    stopper.join();

    // Returned while the interpreter still runs (no "exit" yet), and started no second one.
    EXPECT_EQ(Record(), (Lines{"cwd " + FsPath(Folder("Alpha")), "arg /C", "arg install-h.bat"}));
    EXPECT_EQ(WithoutSwitchReport(w.m_log.m_lines),
              (Lines{"Executing: " + Folder("Alpha") + "\\install-h.bat", "Stopped: remaining scripts skipped"}));
    // The switch still records what it was asked to install.
    EXPECT_STREQ(w.m_settings.m_szAway, "Beta");
    // The stopped interpreter goes on by itself and ends; let it, before its folder is removed.
    for (int i = 0; i < 2000 && Record().size() < 4; ++i) PlatSleep(10);
    EXPECT_EQ(Record().size(), 4u);
}

TEST_F(ExternalInterpreterTest, AStopLeftFromAnEarlierSwitchSkipsNothing) {
    w.m_patcher.RequestStop();
    w.m_patcher.Switch("Alpha", "Beta", "", true);
    EXPECT_EQ(Record(), (Lines{"cwd " + FsPath(Folder("Alpha")), "arg /C", "arg install-h.bat", "exit 0",
                               "cwd " + FsPath(Folder("Beta")), "arg /C", "arg install-a.bat", "exit 0"}));
}

TEST_F(ExternalInterpreterTest, AnInterpreterThatCannotStartIsReported) {
    // It exists, so the system's interpreter does not stand in for it, but it is no program.
    const std::string shell = w.m_temp.Path() + "\\broken-shell.exe";
    WriteFileText(shell, "not a program");
    SafeCopy(w.m_settings.m_szShell, sizeof(w.m_settings.m_szShell), shell.c_str());
    w.m_patcher.RunScript("install-h.bat", Folder("Alpha").c_str());
    EXPECT_EQ(w.m_log.m_lines, (Lines{"Executing: " + Folder("Alpha") + "\\install-h.bat",
                                      "Error: Can't start command interpreter: " + shell}));
}
// The default c:\command.com exists on no supported Windows: the system's interpreter (%ComSpec%, here the
// stand-in) runs the scripts instead, said once, and the setting stays as the user chose it.
TEST_F(ExternalInterpreterTest, AMissingInterpreterGivesWayToTheSystemsOnceReported) {
    const char* pszOld = std::getenv("ComSpec");
    const std::string oldComSpec = pszOld ? pszOld : "";
    const std::string system = ProgramPath(RECORD_ARGS_EXE);
    SetEnv("ComSpec", system);
    const std::string missing = w.m_temp.Path() + "\\command.com";
    SafeCopy(w.m_settings.m_szShell, sizeof(w.m_settings.m_szShell), missing.c_str());

    w.m_patcher.Switch("Alpha", "Beta", "", true);
    SetEnv("ComSpec", oldComSpec);

    EXPECT_EQ(Record(), (Lines{"cwd " + FsPath(Folder("Alpha")), "arg /C", "arg install-h.bat", "exit 0",
                               "cwd " + FsPath(Folder("Beta")), "arg /C", "arg install-a.bat", "exit 0"}));
    EXPECT_EQ(WithoutSwitchReport(w.m_log.m_lines),
              (Lines{"Executing: " + Folder("Alpha") + "\\install-h.bat",
                     "Command interpreter not found: " + missing + ", using " + system,
                     "Executing: " + Folder("Beta") + "\\install-a.bat"}));
    EXPECT_EQ(std::string(w.m_settings.m_szShell), missing);
}

}  // namespace
