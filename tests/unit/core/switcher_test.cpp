// The team and division switch: which scripts run in which order, what is recorded, shown and saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "lang/lang.h"
#include "tests/support/patch_world.h"
#include "tests/support/switch_report_lines.h"

namespace {
using Lines = std::vector<std::string>;

class SwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* pszTeam : {"Alpha", "Beta", "Gamma", "Delta", "Neutral"}) w.AddTeam(pszTeam);
        for (const char* pszDivision : {"Liga1", "Liga2", "Neutral", "X"}) w.AddDivision(pszDivision);
    }
    CPatchWorld w;
};

struct SwitchCase {
    const char* pszWhat;
    const char* aszInstalled[3];
    const char* aszNew[3];
    Lines echoes;
    const char* aszAfter[3];
};

const SwitchCase kSwitchCases[] = {
    {"nothing changed", {"Alpha", "Beta", "Liga1"}, {"Alpha", "Beta", "Liga1"}, {}, {"Alpha", "Beta", "Liga1"}},
    {"case-only differences", {"ALPHA", "beta", "LIGA1"}, {"Alpha", "Beta", "Liga1"}, {}, {"ALPHA", "beta", "LIGA1"}},
    {"home only",
     {"Alpha", "Beta", "Liga1"},
     {"Gamma", "Beta", "Liga1"},
     {"Alpha cleanup-h", "Gamma install-h"},
     {"Gamma", "Beta", "Liga1"}},
    {"away only",
     {"Alpha", "Beta", "Liga1"},
     {"Alpha", "Gamma", "Liga1"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Alpha install-h", "Gamma install-a"},
     {"Alpha", "Gamma", "Liga1"}},
    {"home and away",
     {"Alpha", "Beta", "Liga1"},
     {"Gamma", "Delta", "Liga1"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Gamma install-h", "Delta install-a"},
     {"Gamma", "Delta", "Liga1"}},
    {"division only",
     {"Alpha", "Beta", "Liga1"},
     {"Alpha", "Beta", "Liga2"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Liga1 cleanup", "Liga2 install", "Alpha install-h", "Beta install-a"},
     {"Alpha", "Beta", "Liga2"}},
    {"division and teams",
     {"Alpha", "Beta", "Liga1"},
     {"Gamma", "Delta", "Liga2"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Liga1 cleanup", "Liga2 install", "Gamma install-h", "Delta install-a"},
     {"Gamma", "Delta", "Liga2"}},
    {"nothing installed yet",
     {"", "", ""},
     {"Alpha", "Beta", "Liga1"},
     {"Liga1 install", "Alpha install-h", "Beta install-a"},
     {"Alpha", "Beta", "Liga1"}},
    {"teams and division without a folder fall back to Neutral",
     {"Alpha", "Beta", "Liga1"},
     {"Nobody", "Beta", "Nowhere"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Liga1 cleanup", "Neutral install", "Neutral install-h",
      "Beta install-a"},
     {"Neutral", "Beta", "Neutral"}},
    {"a one-character division runs no division script but is recorded",
     {"Alpha", "Beta", ""},
     {"Alpha", "Beta", "X"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Alpha install-h", "Beta install-a"},
     {"Alpha", "Beta", "X"}},
    {"names that would lead out of the patch folders count as missing",
     {"Alpha", "Beta", "Liga1"},
     {"..", "..\\..\\Escape", "..\\Teams\\Alpha"},
     {"Beta cleanup-a", "Alpha cleanup-h", "Liga1 cleanup", "Neutral install", "Neutral install-h",
      "Neutral install-a"},
     {"Neutral", "Neutral", "Neutral"}},
    {"cleanup with home and division installed",
     {"Alpha", "", "Liga1"},
     {"", "", ""},
     {"Alpha cleanup-h", "Liga1 cleanup"},
     {"", "", ""}},
    {"cleanup with nothing installed", {"", "", ""}, {"", "", ""}, {}, {"", "", ""}},
};

TEST_F(SwitcherTest, RunsTheScriptsOfWhatChangedInOrder) {
    // Scripts that must never run: they lie where a name with ".." would lead.
    WriteFileText(w.m_prog + "\\install-h.bat", "ECHO escaped\r\n");
    WriteFileText(w.m_prog + "\\Teams\\install-h.bat", "ECHO escaped\r\n");
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.pszWhat);
        w.SetInstalled(c.aszInstalled[0], c.aszInstalled[1], c.aszInstalled[2]);
        w.m_log.m_lines.clear();
        const size_t nSounds = w.m_sound.m_waves.size() + static_cast<size_t>(w.m_sound.m_nBeeps);

        w.m_patcher.Switch(c.aszNew[0], c.aszNew[1], c.aszNew[2], true);

        EXPECT_EQ(WithoutSwitchReport(w.Echoes()), c.echoes);
        EXPECT_STREQ(w.m_settings.m_szHome, c.aszAfter[0]);
        EXPECT_STREQ(w.m_settings.m_szAway, c.aszAfter[1]);
        EXPECT_STREQ(w.m_settings.m_szDivision, c.aszAfter[2]);
        const bool bChanged = std::string(c.aszInstalled[0]) != c.aszAfter[0] ||
                              std::string(c.aszInstalled[1]) != c.aszAfter[1] ||
                              std::string(c.aszInstalled[2]) != c.aszAfter[2];
        EXPECT_EQ(w.m_sound.m_waves.size() + static_cast<size_t>(w.m_sound.m_nBeeps), nSounds + (bChanged ? 1 : 0));
    }
}

// A save holding ". ." names the team ". "; Windows reads "Teams\. " as Teams itself, so the team has no patch
// folder and Neutral's scripts run, never a script that lies in Teams.
TEST_F(SwitcherTest, ATeamOfDotsAndBlanksFallsBackToNeutral) {
    WriteFileText(w.m_prog + "\\Teams\\install-h.bat", "ECHO escaped\r\n");
    w.SetInstalled("Alpha", "Beta", "Liga1");
    w.m_log.m_lines.clear();
    w.m_patcher.Switch(". ", "Beta", "Liga1", true);
    EXPECT_EQ(WithoutSwitchReport(w.Echoes()), (Lines{"Alpha cleanup-h", "Neutral install-h"}));
    EXPECT_STREQ(w.m_settings.m_szHome, "Neutral");
}

TEST_F(SwitcherTest, MissingScriptIsReportedAndTheSwitchGoesOn) {
    w.AddTeam("Sparse", {"install-a"});
    w.m_patcher.Switch("Sparse", "Sparse", "", true);
    const std::string folder = w.m_prog + "\\Teams\\Sparse";
    EXPECT_EQ(WithoutSwitchReport(w.m_log.m_lines),
              (Lines{"Error while opening  " + folder + "\\install-h.bat", "Executing: " + folder + "\\install-a.bat",
                     "Sparse install-a"}));
    EXPECT_STREQ(w.m_settings.m_szHome, "Sparse");
    EXPECT_STREQ(w.m_settings.m_szAway, "Sparse");
}

TEST_F(SwitcherTest, LabelsButtonSettingsAndSoundFollowTheSwitch) {
    w.m_patcher.Switch("Alpha", "Nobody", "Liga1", true);
    EXPECT_EQ(w.m_homeLabel.m_texts, Lines{"Alpha"});
    EXPECT_EQ(w.m_awayLabel.m_texts, Lines{"Neutral"});
    EXPECT_EQ(w.m_divisionLabel.m_texts, Lines{"Liga1"});
    EXPECT_EQ(w.m_cleanupButton.m_enables, std::vector<bool>{true});
    EXPECT_EQ(w.m_sound.m_nBeeps + static_cast<int>(w.m_sound.m_waves.size()), 1);

    CSettings saved;
    SafeCopy(saved.m_szAppDir, sizeof(saved.m_szAppDir), w.m_prog.c_str());
    saved.Load();
    EXPECT_TRUE(saved.m_bConfigFound);
    EXPECT_STREQ(saved.m_szHome, "Alpha");
    EXPECT_STREQ(saved.m_szAway, "Neutral");
    EXPECT_STREQ(saved.m_szDivision, "Liga1");

    // Only Neutral patches left: nothing that Cleanup could remove. The comparison respects case.
    w.m_patcher.Switch("Nobody", "Nobody", "", true);
    EXPECT_EQ(w.m_cleanupButton.m_enables, (std::vector<bool>{true, false}));
    // The division changed, so the away patch was installed again and its label set anew.
    EXPECT_EQ(w.m_homeLabel.m_texts, (Lines{"Alpha", "Neutral"}));
    EXPECT_EQ(w.m_awayLabel.m_texts, (Lines{"Neutral", "Neutral"}));
    EXPECT_EQ(w.m_divisionLabel.m_texts, (Lines{"Liga1", ""}));

    w.m_patcher.Switch("", "", "", true);
    EXPECT_EQ(w.m_cleanupButton.m_enables, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w.m_sound.m_nBeeps + static_cast<int>(w.m_sound.m_waves.size()), 3);
}

TEST_F(SwitcherTest, NothingChangedSavesNothingAndLeavesTheProgramFolderCurrent) {
    w.SetInstalled("ALPHA", "beta", "LIGA1");
    w.m_patcher.Switch("Alpha", "Beta", "Liga1", true);
    EXPECT_FALSE(FileExistsAt(w.m_prog + "\\Kickora.cfg"));
    EXPECT_TRUE(w.m_cleanupButton.m_enables.empty());
    // A relative name now means the program folder.
    WriteFileText("probe.txt", "x");
    EXPECT_TRUE(FileExistsAt(w.m_prog + "\\probe.txt"));
}

TEST_F(SwitcherTest, NamesChosenByHandAreCutAt19Characters) {
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    w.AddTeam(longName.substr(0, 19));
    w.m_patcher.Switch(longName.c_str(), longName.c_str(), longName.c_str(), true);
    EXPECT_STREQ(w.m_settings.m_szHome, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(w.m_settings.m_szAway, "ABCDEFGHIJKLMNOPQRS");
    // No folder "_ABC...": the Neutral division.
    EXPECT_STREQ(w.m_settings.m_szDivision, "Neutral");
    EXPECT_EQ(WithoutSwitchReport(w.Echoes()),
              (Lines{"Neutral install", "ABCDEFGHIJKLMNOPQRS install-h", "ABCDEFGHIJKLMNOPQRS install-a"}));
}

TEST_F(SwitcherTest, ReadsTheTeamsOfTheNewestSaveSlot) {
    std::vector<CSlotNames> slots(6, CSlotNames{"Alpha", "Alpha", "Liga1"});
    // Blanks and a full stop at the end of a stored name are dropped.
    slots[4] = CSlotNames{"Gamma", "Delta.   ", "Liga2 "};
    w.WriteUserFile(slots);
    w.AddSaveGame(1, 100);
    w.AddSaveGame(4, 10);
    w.AddSaveGame(5, 50);

    w.m_patcher.Switch(nullptr, nullptr, nullptr, false);

    ASSERT_FALSE(w.m_log.m_lines.empty());
    EXPECT_EQ(WithoutSwitchReport(w.m_log.m_lines)[0], "Last savegame: Slot 5");
    EXPECT_EQ(WithoutSwitchReport(w.Echoes()), (Lines{"Liga2 install", "Gamma install-h", "Delta install-a"}));
    EXPECT_STREQ(w.m_settings.m_szAway, "Delta");
}

TEST_F(SwitcherTest, SwitchFromSaveGameEndsEarlyWithoutSavesOrUserFile) {
    w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(w.m_log.m_lines.empty());

    w.AddSaveGame(2, 10);
    w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
    // The user file that cannot be read is an error of the switch, which then ends.
    EXPECT_EQ(
        WithoutSwitchReport(w.m_log.m_lines),
        (Lines{"Last savegame: Slot 3", "Error: Can't read the game's user file: " + w.m_game + "\\user\\Fifa01"}));
    EXPECT_EQ(w.m_sound.m_nBeeps + static_cast<int>(w.m_sound.m_waves.size()), 0);
}

TEST_F(SwitcherTest, FindNewestSlot) {
    EXPECT_EQ(w.m_patcher.FindNewestSlot(), -1);
    w.AddSaveGame(29, 30);
    EXPECT_EQ(w.m_patcher.FindNewestSlot(), 29);
    // Of equal times the lowest slot counts.
    w.AddSaveGame(7, 20);
    w.AddSaveGame(3, 20);
    EXPECT_EQ(w.m_patcher.FindNewestSlot(), 3);
    w.AddSaveGame(12, 19);
    EXPECT_EQ(w.m_patcher.FindNewestSlot(), 12);
}

// The slot's own record is read, names are cut at 19 characters and lose trailing blanks only; a record past the
// file's end gives empty names, a missing user file or slot none at all.
TEST_F(SwitcherTest, ReadSlotNamesReadsTheSlotsOwnRecord) {
    CMatchNames names{};
    EXPECT_FALSE(w.m_patcher.ReadSlotNames(0, names)) << "no user file yet";
    w.WriteUserFile({{"Home0", "Away0", "Div0"}, {"Bayern  ", "Name of twenty chars", " Liga."}});
    ASSERT_TRUE(w.m_patcher.ReadSlotNames(1, names));
    EXPECT_STREQ(names.m_szHome, "Bayern");
    EXPECT_STREQ(names.m_szAway, "Name of twenty char");
    EXPECT_STREQ(names.m_szDivision, " Liga.");
    ASSERT_TRUE(w.m_patcher.ReadSlotNames(0, names));
    EXPECT_STREQ(names.m_szHome, "Home0");
    EXPECT_TRUE(w.m_patcher.ReadSlotNames(5, names));
    EXPECT_STREQ(names.m_szHome, "");
    EXPECT_STREQ(names.m_szDivision, "");
    EXPECT_FALSE(w.m_patcher.ReadSlotNames(-1, names));
    EXPECT_FALSE(w.m_patcher.ReadSlotNames(kSaveSlots, names));
}

TEST_F(SwitcherTest, ASwitchAskedForWhileOneRunsIsRefusedWithoutWaiting) {
    // The log line arrives while the switch runs, as a window message would; a switch asked for from there
    // must return at once (a blocking lock would hang this thread for good).
    int nInner = 0;
    w.m_log.m_onLine = [this, &nInner](const std::string&) {
        if (nInner++ == 0) w.m_patcher.Switch("Gamma", "Delta", "Liga2", true);
    };
    w.m_patcher.Switch("Alpha", "Beta", "Liga1", true);
    w.m_log.m_onLine = nullptr;

    ASSERT_GE(w.m_log.m_lines.size(), 2u);
    EXPECT_EQ(w.m_log.m_lines[1], Lang().m_pszSwitchRunning);
    EXPECT_EQ(WithoutSwitchReport(w.Echoes()),
              (Lines{Lang().m_pszSwitchRunning, "Liga1 install", "Alpha install-h", "Beta install-a"}));
    EXPECT_STREQ(w.m_settings.m_szHome, "Alpha");

    // Once it has ended, the next switch runs.
    w.m_patcher.Switch("Gamma", "Beta", "Liga1", true);
    EXPECT_STREQ(w.m_settings.m_szHome, "Gamma");
}
}  // namespace
