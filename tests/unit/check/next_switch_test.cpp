// The next switch told dry: what the check says the next save would run is what a real switch then runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patch_check.h"
#include "lang/lang.h"
#include "tests/support/patch_world.h"
#include "tests/support/switch_report_lines.h"

namespace {

using Lines = std::vector<std::string>;

// One situation: the installed names, the names in the save slot, and what must follow from them.
// The test takes both expectations from the same world, so the preview and the real switch are
// checked against each other.
struct NextSwitchCase {
    const char* pszWhat;
    // Home, away, division, in the order SetInstalled takes them.
    const char* aszInstalled[3];
    CSlotNames slot;
    Lines told;    // the preview's lines after the one with the names read
    Lines echoes;  // what the real switch's scripts then echo
};

// The first case shows the order: cleanups go away, home, division, and installs go back the other
// way. Alpha moves from away to home, so both its cleanup-a and its install-h run. In the second
// case Beta and Liga1 stay and have no lines, and Gamma's missing script is told but echoes
// nothing.
const NextSwitchCase kCases[] = {
    {"teams and division, Neutral standing in for a team without a folder",
     {"Beta", "Alpha", "Liga2"},
     {"Alpha", "Bradford", "Liga1"},
     {"Next switch runs: Teams\\Alpha\\cleanup-a.bat", "Next switch runs: Teams\\Beta\\cleanup-h.bat",
      "Next switch runs: _Liga2\\cleanup.bat", "Next switch runs: _Liga1\\install.bat",
      "Next switch runs: Teams\\Alpha\\install-h.bat",
      "Next switch runs: Teams\\Neutral\\install-a.bat (Neutral stands in for Bradford)"},
     {"Alpha cleanup-a", "Beta cleanup-h", "Liga2 cleanup", "Liga1 install", "Alpha install-h", "Neutral install-a"}},
    {"home only, a script missing in its folder",
     {"Gamma", "Beta", "Liga1"},
     {"Alpha", "Beta", "Liga1"},
     {"Next switch runs: Teams\\Gamma\\cleanup-h.bat (which does not exist)",
      "Next switch runs: Teams\\Alpha\\install-h.bat"},
     {"Alpha install-h"}},
    {"nothing changed, letter case aside",
     {"ALPHA", "beta", "liga1"},
     {"Alpha", "Beta", "Liga1"},
     {"Next switch changes nothing: these patches are installed"},
     {}},
};

TEST(NextSwitch, TellsTheScriptsTheSwitchThenRuns) {
    for (const NextSwitchCase& c : kCases) {
        CPatchWorld w;
        for (const char* pszTeam : {"Alpha", "Beta", "Neutral"}) w.AddTeam(pszTeam);
        // cleanup-h is left out, which the second case needs.
        w.AddTeam("Gamma", {"install-h", "install-a", "cleanup-a"});
        for (const char* pszDivision : {"Liga1", "Liga2"}) w.AddDivision(pszDivision);
        // The first three slots stay empty, so the names can be read from the fourth alone.
        w.WriteUserFile({{}, {}, {}, c.slot});
        w.AddSaveGame(1, 100);
        // Of the two saves this one must be chosen. Slots count from 0 here and from 1 in the
        // report, so 3 becomes "save slot 4".
        w.AddSaveGame(3, 10);
        w.SetInstalled(c.aszInstalled[0], c.aszInstalled[1], c.aszInstalled[2]);

        CCheckSetup setup;
        setup.appDir = w.m_prog;
        setup.gameDir = w.m_game;
        setup.installed = w.m_settings.GetInstalledNames();
        CLogRecorder told;
        // The preview has to come before the real switch, while the names in setup are still the
        // installed ones.
        ReportNextSwitch(setup, told);
        ASSERT_FALSE(told.m_lines.empty()) << c.pszWhat;
        EXPECT_EQ(told.m_lines[0], "Next match, from save slot 4: \"" + c.slot.home + "\" - \"" + c.slot.away +
                                       "\", Division: \"" + c.slot.division + "\"")
            << c.pszWhat;
        // The line with the names was compared above and is skipped here.
        EXPECT_EQ(Lines(told.m_lines.begin() + 1, told.m_lines.end()), c.told) << c.pszWhat;

        // Runs the scripts for real in the same world. If the preview had changed anything there,
        // the echoes would be likely to differ.
        w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
        Lines echoes;
        // Keeps the echoes of the scripts and drops the switch's own messages, such as those about
        // a script that cannot be opened.
        for (const std::string& line : WithoutSwitchReport(w.Echoes()))
            if (line.rfind("Error while opening", 0) != 0) echoes.push_back(line);
        EXPECT_EQ(echoes, c.echoes) << c.pszWhat;
    }
}

// Adds one missing piece at a time to the same setup, so each call gets one step further before it
// gives up. Each has its own recorder, because the whole output must be that one line.
TEST(NextSwitch, SaysWhyItCannotBeTold) {
    SetLanguage(kLangEnglish);
    CPatchWorld w;
    CCheckSetup setup;
    setup.appDir = w.m_prog;
    CLogRecorder noGame;
    ReportNextSwitch(setup, noGame);
    EXPECT_EQ(noGame.m_lines, Lines{"The game was not found: the next switch is not known"});

    // The game folder is now known but holds no save.
    setup.gameDir = w.m_game;
    CLogRecorder noSave;
    ReportNextSwitch(setup, noSave);
    EXPECT_EQ(noSave.m_lines, Lines{"No save game found: the next switch is not known"});

    // A save without a user file: the slot is known, its names are not.
    w.AddSaveGame(0, 10);
    CLogRecorder noUserFile;
    ReportNextSwitch(setup, noUserFile);
    EXPECT_EQ(noUserFile.m_lines, Lines{"The game's user file cannot be read: the next switch does nothing"});
}

}  // namespace
