// The save-game watcher: which changes of the user file's time count as a save, the game's priority around the
// switch, and what a close or another switch asked for during the watcher's switch does. The clock is fake:
// each poll's sleep moves it by 500 ms and lets the test change the file at that moment.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/activity.h"
#include "lang/lang.h"
#include "platform/priority.h"
#include "tests/support/patch_world.h"
#include "tests/support/switch_report_lines.h"
#include "tests/unit/core/activity_fakes.h"

namespace {
using Lines = std::vector<std::string>;
using Time = std::optional<int64_t>;

struct CWatchBench {
    CWatchBench() : activity(w.m_patcher, window, system) {
        g_bStopWatch = false;
        g_bStopKey = false;
        w.m_settings.m_bStartGame = false;
        userFile = w.m_settings.m_szUserFile;
    }
    ~CWatchBench() { system.JoinAll(); }

    void SetTime(const Time& time) {
        if (time) {
            system.SetFileTime(userFile, *time);
        } else {
            system.RemoveFile(userFile);
        }
    }
    // The polls (0 is the first, right after activation) at which the game was put at idle priority.
    std::vector<int> SwitchPolls() const {
        std::vector<int> polls;
        for (const auto& call : system.m_priorityCalls)
            if (call.nClass == kPriorityIdle) polls.push_back(static_cast<int>(call.nAtMs / kActivityPollMs));
        return polls;
    }
    // Activates, then runs the watcher in this thread through the polls; onPoll acts in the sleep before a
    // poll (1 for the second poll), and the watcher is stopped after nPolls polls.
    void Watch(int nPolls, const std::function<void(int)>& onPoll) {
        system.m_onSleep = [nPolls, onPoll](int nSleeps) {
            if (nSleeps == nPolls) {
                g_bStopWatch = true;
            } else if (onPoll) {
                onPoll(nSleeps);
            }
        };
        activity.OnActivate();
        system.RunNext();
    }

    CPatchWorld w;
    CFakeActivityWindow window;
    CFakeActivitySystem system;
    CActivity activity;
    std::string userFile;
};

// Poll 0 follows the reading of the last seen time at once, so it sees what was there at activation; the
// times listed are what polls 1, 2, ... find.
TEST(Watcher, OnlyAStrictlyLaterTimeOfTheUserFileIsASave) {
    struct {
        const char* pszWhat;
        Time atActivation;
        std::vector<Time> polls;
        std::vector<int> switchPolls;
    } const cases[] = {
        {"unchanged: activating does not switch", 100, {100, 100}, {}},
        {"a later time switches once", 100, {100, 200, 200}, {2}},
        {"each later time switches", 100, {150, 200, 300}, {1, 2, 3}},
        {"missing at activation: its first appearance is a save", std::nullopt, {std::nullopt, 50, 50}, {2}},
        {"a time that goes back is ignored until one passes the last seen", 100, {300, 200, 250, 300, 301}, {1, 5}},
        {"a failed read keeps the last values", 100, {200, std::nullopt, 200, 210}, {1, 4}},
        {"gone, then back with an older time", 100, {std::nullopt, 90, 100, 101}, {4}},
    };
    for (const auto& c : cases) {
        CWatchBench b;
        b.SetTime(c.atActivation);
        const std::vector<Time>& polls = c.polls;
        b.Watch(static_cast<int>(polls.size()) + 1, [&b, &polls](int nSleeps) { b.SetTime(polls[nSleeps - 1]); });
        EXPECT_EQ(b.SwitchPolls(), c.switchPolls) << c.pszWhat;
        EXPECT_EQ(b.system.m_nSleeps, static_cast<int>(polls.size()) + 1) << c.pszWhat;
        EXPECT_EQ(b.window.Pending(), std::vector<int>{kThreadWatch}) << c.pszWhat;
    }
}
TEST(Watcher, TheGameIdlesDuringTheSwitchAndGetsItsPriorityBack) {
    struct {
        int nOld;
        std::vector<int> calls;
    } const cases[] = {
        {0x20, {kPriorityIdle, 0x20}},
        {0x80, {kPriorityIdle, 0x80}},
        {0, {kPriorityIdle, 0}},     // the old class could not be read: 0 is given back as it came
        {-1, {kPriorityIdle}},      // the game does not run: nothing to give back
    };
    for (const auto& c : cases) {
        CWatchBench b;
        b.system.m_nOldPriority = c.nOld;
        b.SetTime(100);
        b.Watch(2, [&b](int) { b.SetTime(200); });
        std::vector<int> calls;
        for (const auto& call : b.system.m_priorityCalls) calls.push_back(call.nClass);
        EXPECT_EQ(calls, c.calls) << "old class " << c.nOld;
    }
}

class WatcherSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* pszTeam : {"Alpha", "Beta"}) b.w.AddTeam(pszTeam);
        b.w.AddDivision("Liga1");
        b.system.m_pLog = &b.w.m_log;
        WriteFileText(b.w.m_prog + "\\Teams\\Alpha\\install-h.bat",
                      "@ECHO OFF\r\nECHO Alpha one\r\nECHO Alpha two\r\n");
    }
    // What the game does when it saves: the save game, the user file with its names, a later time.
    void GameSaves(int64_t nTime) {
        b.w.WriteUserFile({{"Alpha", "Beta", "Liga1"}});
        b.w.AddSaveGame(0, 5);
        b.SetTime(nTime);
    }
    CWatchBench b;
};

TEST_F(WatcherSwitchTest, ASaveIsSwitchedAtTheNextPollWithTheGameIdle) {
    b.SetTime(1000);
    b.system.m_nOldPriority = 0x20;
    b.Watch(3, [this](int nSleeps) {
        if (nSleeps == 1) GameSaves(2000);
    });
    const Lines expected = {"\xDC" "berwache Datei: " + b.userFile,
                            "[priority 64]",
                            "Last savegame: Slot 1",
                            "Executing: " + b.w.m_prog + "\\_Liga1\\install.bat",
                            "Liga1 install",
                            "Executing: " + b.w.m_prog + "\\Teams\\Alpha\\install-h.bat",
                            "Alpha one",
                            "Alpha two",
                            "Executing: " + b.w.m_prog + "\\Teams\\Beta\\install-a.bat",
                            "Beta install-a",
                            "[priority 32]"};
    EXPECT_EQ(WithoutSwitchReport(b.w.m_log.m_lines), expected);
    // Saved during the first sleep, switched right after it: within one poll.
    ASSERT_EQ(b.system.m_priorityCalls.size(), 2u);
    EXPECT_EQ(b.system.m_priorityCalls[0].nAtMs, kActivityPollMs);
    EXPECT_EQ(b.w.m_homeLabel.m_texts, Lines{"Alpha"});
    EXPECT_EQ(b.w.m_sound.m_waves.size() + static_cast<size_t>(b.w.m_sound.m_nBeeps), 1u);
}

TEST_F(WatcherSwitchTest, AUserFileThatAppearsAfterActivationIsASave) {
    b.Watch(4, [this](int nSleeps) {
        if (nSleeps == 2) GameSaves(5);
    });
    EXPECT_EQ(b.SwitchPolls(), std::vector<int>{2});
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()),
              (Lines{"\xDC"
                     "berwache Datei: " +
                         b.userFile,
                     "[priority 64]", "Liga1 install", "Alpha one", "Alpha two", "Beta install-a", "[priority 32]"}));
    EXPECT_STREQ(b.w.m_settings.GetInstalledNames().m_szAway, "Beta");
}

TEST_F(WatcherSwitchTest, CleanupAndAByHandSwitchDuringTheWatchersSwitchAreRefusedWithTheirLine) {
    b.SetTime(1000);
    b.window.m_aszPicked[0] = "Beta";
    b.window.m_aszPicked[1] = "Alpha";
    // While the watcher's script shows a line, the user presses Cleanup, then picks teams; the by-hand
    // switch's thread runs at once.
    b.w.m_log.m_onLine = [this](const std::string& line) {
        if (line != "Alpha one") return;
        b.activity.OnCleanup();
        b.activity.OnSelectTeams();
        b.system.RunNext();
    };
    b.Watch(2, [this](int) { GameSaves(2000); });
    b.w.m_log.m_onLine = nullptr;

    const std::string refused = Lang().m_pszSwitchRunning;
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()), (Lines{"\xDC"
                                                        "berwache Datei: " +
                                                            b.userFile,
                                                        "[priority 64]", "Liga1 install", "Alpha one", refused, refused,
                                                        "Alpha two", "Beta install-a", "[priority 32]"}));
    EXPECT_STREQ(b.w.m_settings.GetInstalledNames().m_szHome, "Alpha");
    EXPECT_EQ(b.window.Pending(), (std::vector<int>{kThreadHandSwitch, kThreadWatch}));
}

TEST_F(WatcherSwitchTest, ACloseDuringTheWatchersSwitchWaitsForItsEnd) {
    b.SetTime(1000);
    b.activity.OnActivate();     // thread 0: the watcher
    b.activity.StartKeyWatch();  // thread 1: the key thread
    b.system.m_onSleep = [this](int nSleeps) {
        if (nSleeps == 1) GameSaves(2000);
    };
    // The close comes while the switch runs a script; the key thread ends meanwhile, and the window handles
    // its messages.
    b.w.m_log.m_onLine = [this](const std::string& line) {
        if (line != "Alpha one") return;
        b.activity.OnClose();
        b.system.Run(1);
        b.window.Pump(b.activity);
        EXPECT_TRUE(g_bStopWatch);
        EXPECT_FALSE(b.w.m_patcher.m_bStop) << "the watcher's switch is finished, not interrupted";
    };
    b.system.Run(0);
    b.w.m_log.m_onLine = nullptr;

    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()),
              (Lines{"\xDC"
                     "berwache Datei: " +
                         b.userFile,
                     "[priority 64]", "Liga1 install", "Alpha one", "Alpha two", "Beta install-a", "[priority 32]"}));
    EXPECT_EQ(b.window.m_nEnded, 0);
    EXPECT_EQ(b.window.Pump(b.activity), std::vector<int>{kThreadWatch});
    EXPECT_EQ(b.window.m_nEnded, 1);
    EXPECT_EQ(b.w.m_settings.m_pLogList, nullptr);
}

TEST_F(WatcherSwitchTest, DeactivatingDuringTheSwitchStopsTheRunningScriptOnly) {
    b.SetTime(1000);
    b.w.m_log.m_onLine = [this](const std::string& line) {
        if (line == "Alpha one") b.activity.OnActivate();
    };
    b.Watch(5, [this](int nSleeps) {
        if (nSleeps == 1) GameSaves(2000);
    });
    b.w.m_log.m_onLine = nullptr;
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()),
              (Lines{"\xDC"
                     "berwache Datei: " +
                         b.userFile,
                     "[priority 64]", "Liga1 install", "Alpha one", "Beta install-a", "[priority 32]"}));
    // The watcher stopped at its next look at the request, not after the test's last poll.
    EXPECT_EQ(b.system.m_nSleeps, 2);
    EXPECT_EQ(b.w.m_activateButton.m_enables, std::vector<bool>{false});
    b.window.Pump(b.activity);
    EXPECT_EQ(b.w.m_activateButton.m_enables, (std::vector<bool>{false, true}));
    EXPECT_EQ(b.w.m_activateButton.m_texts.back(), "&Activate");
}
}  // namespace
