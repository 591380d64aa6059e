// The main window's activities as state tables: activation, the by-hand switch, the close protocol, the texts
// that re-labelling shows, and the Force-Windows key thread. Threads run when the test says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "core/activity.h"
#include "lang/lang.h"
#include "platform/priority.h"
#include "platform/thread.h"
#include "tests/support/patch_world.h"
#include "tests/support/switch_report_lines.h"
#include "tests/unit/core/activity_fakes.h"

namespace {
using Lines = std::vector<std::string>;

// A main window's worth of activity: the world, the window, the system and the activities between them.
struct CBench {
    // Both stop flags are globals that outlive a test, so they are cleared here; a request left
    // over from an earlier test would otherwise end this one's loops at once. Starting the game is
    // off unless a test turns it on.
    CBench() : activity(w.m_patcher, window, system) {
        g_bStopWatch = false;
        g_bStopKey = false;
        w.m_settings.m_bStartGame = false;
        // The index decides the role: 0 is the home team, 1 the away team and 2 the division. The
        // by-hand switch therefore runs Alpha's install-h, Beta's install-a and Liga1's install.
        window.m_aszPicked[0] = "Alpha";
        window.m_aszPicked[1] = "Beta";
        window.m_aszPicked[2] = "Liga1";
    }
    // The body runs before the members are destroyed, so the threads are joined while the patcher,
    // the window and the activity they work on still exist.
    ~CBench() { system.JoinAll(); }

    // Flags, requests, the Activate button's last text and state, the two menu items (act: Activate, teams:
    // Select teams) and the threads started, in one line.
    std::string State() {
        std::string state;
        if (activity.m_bWatching) state += "watching ";
        if (activity.m_bHandSwitching) state += "hand ";
        if (activity.m_bKeyWatching) state += "key ";
        if (activity.m_bClosing) state += "closing ";
        if (state.empty()) state = "idle ";
        state += "| stop:";
        if (g_bStopWatch) state += " watch";
        if (g_bStopKey) state += " key";
        // A switch stop is held in two places, the patcher and its engine. Both set reads
        // "switch"; one without the other reads "half-switch", which no expected text contains, so
        // a stop that reaches only one of them fails the comparison.
        if (w.m_patcher.m_bStop && w.m_patcher.m_engine.m_bStop) state += " switch";
        if (w.m_patcher.m_bStop != (w.m_patcher.m_engine.m_bStop != 0)) state += " half-switch";
        state += " | button:";
        const CButtonRecorder& button = w.m_activateButton;
        // "-" means that the button was given no text yet. "enabled" or "disabled" appears only
        // after the first enable call, so the first activation shows a bare "&Deactivate" and the
        // one after a deactivation shows "&Deactivate enabled".
        state += button.m_texts.empty() ? "-" : button.m_texts.back();
        if (!button.m_enables.empty()) state += button.m_enables.back() ? " enabled" : " disabled";
        state += " | act:" + Menu(ActivityItem::Activate) + " teams:" + Menu(ActivityItem::SelectTeams);
        // Counts the threads started so far, not those still running: the number stays 1 when the
        // watcher has ended and becomes 2 with the next activation.
        state += " | threads:" + std::to_string(system.m_priorities.size());
        return state;
    }
    std::string Menu(ActivityItem item) {
        auto found = window.m_menu.find(item);
        return found == window.m_menu.end() ? "-" : found->second;
    }

    CPatchWorld w;
    CFakeActivityWindow window;
    CFakeActivitySystem system;
    // Declared last, so that it is built after the patcher, window and system it is given and
    // destroyed before them.
    CActivity activity;
};

// Ended0 and Ended1 are the end messages of the watcher and of the by-hand switch. The table hands
// them to the activity directly and runs no thread body first, so only the window's side of the
// protocol is at work.
enum class EEvent { Activate, SelectTeams, SelectTeamsCancelled, Ended0, Ended1, Close };

// The state is the full line from State() after the event, so a step also fails on a side effect
// in a part it is not about.
struct CStep {
    EEvent event;
    const char* pszState;
};

// The steps share one bench and build on each other; inserting or dropping one changes what the
// later ones must expect.
struct CScenario {
    const char* pszWhat;
    std::vector<CStep> steps;
};

// Stop requests stay set when a thread ends and are cleared by the next start: "stop: watch
// switch" is still there after Ended0 and gone after the following Activate. Deactivating asks
// both the watcher and a running switch to stop, while a close asks only the watcher at first.
const CScenario kScenarios[] = {
    {"idle, activated, deactivating, idle, activated again",
     {{EEvent::Activate, "watching | stop: | button:&Deactivate | act:&Deactivate teams:- | threads:1"},
      {EEvent::Activate,
       "watching | stop: watch switch | button:&Deactivate disabled | act:&Deactivate teams:- | threads:1"},
      // Pressed again while deactivating (the menu item stays usable): only the requests again.
      {EEvent::Activate,
       "watching | stop: watch switch | button:&Deactivate disabled | act:&Deactivate teams:- | threads:1"},
      {EEvent::Ended0, "idle | stop: watch switch | button:&Activate enabled | act:&Activate teams:- | threads:1"},
      {EEvent::Activate, "watching | stop: | button:&Deactivate enabled | act:&Deactivate teams:- | threads:2"}}},
    {"by-hand switch, its cancel and its end",
     {{EEvent::SelectTeams, "hand | stop: | button:- | act:- teams:Cancel | threads:1"},
      {EEvent::SelectTeams, "hand | stop: switch | button:- | act:- teams:Cancel | threads:1"},
      {EEvent::Ended1, "idle | stop: switch | button:- | act:- teams:Select &teams | threads:1"},
      {EEvent::SelectTeams, "hand | stop: | button:- | act:- teams:Cancel | threads:2"}}},
    {"team dialog cancelled: nothing happens",
     {{EEvent::SelectTeamsCancelled, "idle | stop: | button:- | act:- teams:- | threads:0"}}},
    {"watcher and by-hand switch side by side",
     {{EEvent::Activate, "watching | stop: | button:&Deactivate | act:&Deactivate teams:- | threads:1"},
      {EEvent::SelectTeams, "watching hand | stop: | button:&Deactivate | act:&Deactivate teams:Cancel | threads:2"},
      {EEvent::Ended1, "watching | stop: | button:&Deactivate | act:&Deactivate teams:Select &teams | threads:2"},
      {EEvent::Activate,
       "watching | stop: watch switch | button:&Deactivate disabled | act:&Deactivate teams:Select &teams | "
       "threads:2"}}},
    {"a close while activated stops only the watcher, and nothing new starts meanwhile",
     {{EEvent::Activate, "watching | stop: | button:&Deactivate | act:&Deactivate teams:- | threads:1"},
      {EEvent::Close, "watching closing | stop: watch | button:&Deactivate | act:&Deactivate teams:- | threads:1"},
      {EEvent::SelectTeams,
       "watching closing | stop: watch | button:&Deactivate | act:&Deactivate teams:- | threads:1"}}},
};

TEST(Activity, StateTables) {
    for (const CScenario& scenario : kScenarios) {
        CBench b;
        int nStep = 0;
        for (const CStep& step : scenario.steps) {
            ++nStep;
            switch (step.event) {
            case EEvent::Activate: b.activity.OnActivate(); break;
            // The flag is the fake team dialog's answer. It matters only when a switch is to
            // start; with one running, the same call means Cancel and asks no dialog.
            case EEvent::SelectTeams: b.window.m_bDialogOk = true; b.activity.OnSelectTeams(); break;
            case EEvent::SelectTeamsCancelled: b.window.m_bDialogOk = false; b.activity.OnSelectTeams(); break;
            case EEvent::Ended0: b.activity.OnThreadEnded(kThreadWatch); break;
            case EEvent::Ended1: b.activity.OnThreadEnded(kThreadHandSwitch); break;
            case EEvent::Close: b.activity.OnClose(); break;
            }
            EXPECT_EQ(b.State(), step.pszState) << scenario.pszWhat << ", step " << nStep;
        }
        // Holds for the close scenario too: its watcher never reports its end, so the window has
        // to stay.
        EXPECT_EQ(b.window.m_nEnded, 0) << scenario.pszWhat;
    }
}
// The three threads are started in the order key, watcher, by-hand switch, and the recorded
// priorities and the posted numbers are compared in that same order. Only the by-hand switch runs
// at normal priority.
TEST(Activity, ThreadsStartAtTheirPrioritiesAndEachPostsItsNumber) {
    CBench b;
    b.activity.StartKeyWatch();
    b.activity.OnActivate();
    b.activity.OnSelectTeams();
    EXPECT_EQ(b.system.m_priorities,
              (std::vector<int>{kThreadPriorityBelowNormal, kThreadPriorityBelowNormal, kThreadPriorityNormal}));
    EXPECT_TRUE(b.activity.m_bKeyWatching);

    // Set before the threads run, because the key and watch loops end only on their flags. They
    // are set directly, so the patcher gets no stop request and the by-hand switch runs through;
    // the final state shows no "switch".
    g_bStopKey = true;
    g_bStopWatch = true;
    b.system.RunNext();  // key
    b.system.RunNext();  // watcher
    b.system.RunNext();  // by-hand switch
    // A thread only posts its number. The activity's flags and labels change when the window
    // handles the message, which is what the pump below does.
    EXPECT_EQ(b.window.Pending(), (std::vector<int>{kThreadKey, kThreadWatch, kThreadHandSwitch}));
    // A stop asked for before the first poll ends the loops without a poll.
    EXPECT_TRUE(b.system.m_keysAsked.empty());
    EXPECT_EQ(b.system.m_nFileQueries, 1);  // the last seen time only
    b.window.Pump(b.activity);
    EXPECT_EQ(b.State(), "idle | stop: watch key | button:&Activate enabled | act:&Activate teams:Select &teams | "
                         "threads:3");
}

// A failed start has to take back the running flag. If it stayed set, a close would wait for an
// end message that no thread will ever post; here OnClose ends the window at once, without a pump.
TEST(Activity, AThreadThatCannotStartLeavesNothingToWaitFor) {
    CBench b;
    b.system.m_bThreadsStart = false;
    b.activity.StartKeyWatch();
    b.activity.OnActivate();
    b.activity.OnSelectTeams();
    EXPECT_EQ(b.State(), "idle | stop: | button:&Activate | act:&Activate teams:Select &teams | threads:0");
    b.activity.OnClose();
    EXPECT_EQ(b.window.m_nEnded, 1);
}

// The game is started only in the one case of four where it is not running and the setting asks
// for it: {false, true} gives 1, the others 0.
TEST(Activity, ActivationStartsTheGameOnlyWhenAskedAndNotRunning) {
    struct {
        bool bRunning;
        bool bStartGame;
        int nStarts;
    } const cases[] = {{false, true, 1}, {true, true, 0}, {false, false, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        CBench b;
        b.system.m_bGameRunning = c.bRunning;
        b.w.m_settings.m_bStartGame = c.bStartGame;
        b.activity.OnActivate();
        EXPECT_EQ(b.system.m_nGameStarts, c.nStarts) << "running " << c.bRunning << ", start " << c.bStartGame;
        // Deactivating starts nothing.
        b.activity.OnActivate();
        EXPECT_EQ(b.system.m_nGameStarts, c.nStarts);
    }
}

TEST(Activity, RelabellingShowsTheRunningActivitiesInTheNewLanguage) {
    // The '&' marks the menu's access key and moves with the language, so it is part of the text
    // compared. In the German text the escape \xE4 ends before the 'h', which is no hexadecimal
    // digit.
    struct {
        int32_t nLanguage;
        bool bWatching;
        bool bHandSwitching;
        const char* pszActivate;
        const char* pszSelectTeams;
    } const cases[] = {
        {kLangEnglish, false, false, "&Activate", "Select &teams"},
        {kLangEnglish, true, true, "&Deactivate", "Cancel"},
        {kLangGerman, true, false, "Dea&ktivieren", "&Teams zum Patchen ausw\xE4hlen"},
        {kLangGerman, false, true, "&Aktivieren", "Abbrechen"},
        {kLangSpanish, false, true, "A&ctivar", "Cancelar"},
        {kLangSpanish, true, false, "&Desactivar", "Seleccionar &equipos"},
    };
    CBench b;
    for (const auto& c : cases) {
        SetLanguage(c.nLanguage);
        // The flags are set by hand because both texts are worked out from them and the current
        // language at the time of the call; no thread is needed.
        b.activity.m_bWatching = c.bWatching;
        b.activity.m_bHandSwitching = c.bHandSwitching;
        EXPECT_STREQ(b.activity.ActivateText(), c.pszActivate) << c.nLanguage;
        EXPECT_STREQ(b.activity.SelectTeamsText(), c.pszSelectTeams) << c.nLanguage;
    }
    // The language is global and outlives the bench. Later tests compare English texts such as
    // "&Activate" and would fail in Spanish, the last one set here.
    SetLanguage(kLangEnglish);
}

TEST(Activity, ByHandSwitchRunsThePickedTeamsAndShowsHiddenConsolesAfter) {
    CBench b;
    for (const char* pszTeam : {"Alpha", "Beta"}) b.w.AddTeam(pszTeam);
    b.w.AddDivision("Liga1");
    b.activity.OnSelectTeams();
    // The picks are already in the global array before the thread has run, which is where the
    // choice made in the window's thread is left for the by-hand switch.
    EXPECT_STREQ(g_aszHandTeams[0], "Alpha");
    EXPECT_STREQ(g_aszHandTeams[2], "Liga1");
    EXPECT_EQ(b.window.m_nConsolesShown, 0);

    b.system.RunNext();
    // The division goes first, then the home team, then the away team, whatever the order of the
    // picks.
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()), (Lines{"Liga1 install", "Alpha install-h", "Beta install-a"}));
    EXPECT_TRUE(b.system.m_priorityCalls.empty()) << "a by-hand switch leaves the game's priority alone";
    EXPECT_EQ(b.window.Pending(), std::vector<int>{kThreadHandSwitch});
    EXPECT_EQ(b.window.m_nConsolesShown, 0) << "consoles are shown by the window, after the end message";
    b.window.Pump(b.activity);
    EXPECT_EQ(b.window.m_nConsolesShown, 1);
    EXPECT_EQ(b.Menu(ActivityItem::SelectTeams), "Select &teams");
}

TEST(Activity, CancelStopsTheRunningScriptAndTheSwitchGoesOn) {
    CBench b;
    for (const char* pszTeam : {"Alpha", "Beta"}) b.w.AddTeam(pszTeam);
    b.w.AddDivision("Liga1");
    // Replaces Alpha's home script with one of two lines, so that there is a point in the middle
    // at which to cancel.
    WriteFileText(b.w.m_prog + "\\Teams\\Alpha\\install-h.bat", "@ECHO OFF\r\nECHO Alpha one\r\nECHO Alpha two\r\n");
    b.activity.OnSelectTeams();
    // "Cancel" is chosen while the script shows its first line.
    b.w.m_log.m_onLine = [&b](const std::string& line) {
        // Called from inside the running switch, so m_bHandSwitching is still set and the call is
        // taken as Cancel. The test on the text makes it happen once, at the first line.
        if (line == "Alpha one") b.activity.OnSelectTeams();
    };
    b.system.RunNext();
    b.w.m_log.m_onLine = nullptr;
    EXPECT_EQ(b.window.m_nDialogs, 1) << "Cancel opens no dialog";
    // "Alpha two" is missing because its script was stopped, yet Beta's script runs whole: the
    // stop applies to the script running at that moment, not to those after it. Beta is then
    // recorded as the away team as after an undisturbed switch.
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()), (Lines{"Liga1 install", "Alpha one", "Beta install-a"}));
    EXPECT_STREQ(b.w.m_settings.m_szAway, "Beta");
    b.window.Pump(b.activity);
    EXPECT_FALSE(b.activity.m_bHandSwitching);
    EXPECT_EQ(b.Menu(ActivityItem::SelectTeams), "Select &teams");
}

// Removal goes in the reverse order of installing: away team, home team, division. It is done when
// OnCleanup returns, so no thread is counted and no message needs pumping.
TEST(Activity, CleanupRemovesEveryPatchInTheCallersThread) {
    CBench b;
    for (const char* pszTeam : {"Alpha", "Beta"}) b.w.AddTeam(pszTeam);
    b.w.AddDivision("Liga1");
    b.w.SetInstalled("Alpha", "Beta", "Liga1");
    b.activity.OnCleanup();
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()), (Lines{"Beta cleanup-a", "Alpha cleanup-h", "Liga1 cleanup"}));
    const CInstalledNames names = b.w.m_settings.GetInstalledNames();
    EXPECT_STREQ(names.m_szHome, "");
    EXPECT_STREQ(names.m_szAway, "");
    EXPECT_STREQ(names.m_szDivision, "");
    // One call, and it disables: with the three names emptied there is nothing left to clean up.
    EXPECT_EQ(b.w.m_cleanupButton.m_enables, std::vector<bool>{false});
    EXPECT_TRUE(b.system.m_priorities.empty());
}

TEST(Activity, CleanupHasSomethingToRemoveOnlyWithARealPatch) {
    // One real name among the three is enough, in any place: {"Neutral", "Beta", ""} counts
    // because of the away team alone.
    struct {
        CInstalledNames names;
        bool bExpected;
    } const cases[] = {
        {{"", "", ""}, false},
        {{"Neutral", "Neutral", "Neutral"}, false},
        {{"neutral", "", ""}, true},  // only exactly "Neutral" stands for no patch
        {{"", "", "Liga1"}, true},
        {{"Neutral", "Beta", ""}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasPatchToRemove(c.names), c.bExpected)
            << c.names.m_szHome << "/" << c.names.m_szAway << "/" << c.names.m_szDivision;
}

TEST(Activity, SettingsChangedDuringASwitchCountFromItsNextScript) {
    CBench b;
    for (const char* pszTeam : {"Alpha", "Beta"}) b.w.AddTeam(pszTeam);
    b.w.AddDivision("Liga1");
    // A file that is there but no program: the system's interpreter does not stand in for it, and its start fails.
    const std::string shell = b.w.m_prog + "\\not_a_shell.exe";
    WriteFileText(shell, "not a program");
    // The settings dialog's OK, while the first script of a by-hand switch shows its line.
    b.w.m_log.m_onLine = [&b, &shell](const std::string& line) {
        // Only the first script's line triggers the change. That script was started with the old
        // options and finishes under them.
        if (line != "Liga1 install") return;
        // The options are read, changed and written back as one record, so the fields not touched
        // here keep their values.
        CRunOptions options = b.w.m_settings.GetRunOptions();
        options.m_bInternal = false;
        SafeCopy(options.m_szShell, sizeof(options.m_szShell), shell.c_str());
        b.w.m_settings.SetRunOptions(options);
    };
    b.activity.OnSelectTeams();
    b.system.RunNext();
    b.w.m_log.m_onLine = nullptr;
    const std::string refused = std::string(Lang().m_pszErrorStartInterpreter) + " " + shell;
    // The two team scripts start after the change, and each is refused by the new shell: two equal
    // lines. A refused start does not end the switch, or the second line would be missing.
    EXPECT_EQ(WithoutSwitchReport(b.w.Echoes()), (Lines{"Liga1 install", refused, refused}));
}

// Pointers of the settings record to the window's controls, null or not, in one line.
std::string Controls(const CSettings& settings) {
    // One character per control in this order, '+' for set and '0' for null, so "++++++" means
    // that none has been let go and "000000" that none is left.
    const void* const apControls[] = {settings.m_pLogList,       settings.m_pHomeLabel,
                                      settings.m_pAwayLabel,     settings.m_pDivisionLabel,
                                      settings.m_pActivateButton, settings.m_pCleanupButton};
    std::string out;
    for (const void* p : apControls) out += p ? '+' : '0';
    return out;
}

// The close asks one thread at a time. When an end message comes in while others still run, a
// close request is posted again, and handling it asks the next thread in line. Run takes the
// number of the start, so the threads can end in another order than they began.
TEST(Activity, CloseStopsKeyThreadThenWatcherThenByHandSwitchAndEndsWhenNoneRuns) {
    CBench b;
    b.activity.OnActivate();     // thread 0
    b.activity.StartKeyWatch();  // thread 1
    b.activity.OnSelectTeams();  // thread 2

    b.activity.OnClose();
    EXPECT_EQ(b.State(),
              "watching hand key closing | stop: key | button:&Deactivate | act:&Deactivate teams:Cancel | threads:3");
    // Nothing is posted until a thread ends: the close waits for messages and does not poll.
    EXPECT_TRUE(b.window.Pump(b.activity).empty());

    // The key thread ends first; then the watcher is asked to stop. Its switch, if one runs, is finished, not
    // interrupted: no switch stop yet.
    b.system.Run(1);
    EXPECT_EQ(b.window.Pump(b.activity), (std::vector<int>{kThreadKey, kPostedClose}));
    EXPECT_EQ(b.State(), "watching hand closing | stop: watch key | button:&Deactivate | act:&Deactivate "
                         "teams:Cancel | threads:3");

    b.system.Run(0);
    EXPECT_EQ(b.window.Pump(b.activity), (std::vector<int>{kThreadWatch, kPostedClose}));
    EXPECT_EQ(b.State(), "hand closing | stop: watch key switch | button:&Activate enabled | act:&Activate "
                         "teams:Cancel | threads:3");
    EXPECT_EQ(b.window.m_nEnded, 0);
    // The by-hand switch still runs and writes to the log list, so the controls may be cut off
    // only after its end message.
    EXPECT_EQ(Controls(b.w.m_settings), "++++++");

    // Nothing new starts while the close waits.
    b.activity.OnActivate();
    b.activity.OnSelectTeams();
    EXPECT_EQ(b.system.m_priorities.size(), 3u);
    // Still the one dialog from the start of the switch: during a close, choosing teams neither
    // opens another nor starts a thread.
    EXPECT_EQ(b.window.m_nDialogs, 1);

    b.system.Run(2);
    // No further close request follows the last end message; the window has ended with it.
    EXPECT_EQ(b.window.Pump(b.activity), std::vector<int>{kThreadHandSwitch});
    EXPECT_EQ(b.window.m_nEnded, 1);
    EXPECT_EQ(Controls(b.w.m_settings), "000000") << "all six, the Cleanup button too";
}

TEST(Activity, CloseWhileIdleWaitsForTheKeyThreadOnly) {
    CBench b;
    b.activity.StartKeyWatch();
    b.activity.OnClose();
    b.activity.OnClose();  // Esc after the close box: the same request again
    // The repeated request neither ends the window early nor counts twice: it ends once, after the
    // key thread's message.
    EXPECT_EQ(b.window.m_nEnded, 0);
    EXPECT_EQ(b.State(), "key closing | stop: key | button:- | act:- teams:- | threads:1");
    b.system.Run(0);
    EXPECT_EQ(b.window.Pump(b.activity), std::vector<int>{kThreadKey});
    EXPECT_EQ(b.window.m_nEnded, 1);
    EXPECT_EQ(Controls(b.w.m_settings), "000000");
}

// The key thread's polls: which polls find the key pressed, and at which polls the game is minimised.
TEST(Activity, KeyThreadMinimisesTheGameOnAPressedKeyOnly) {
    struct {
        const char* pszWhat;
        uint8_t nKey;
        int nDownKey;
        std::vector<int> downAtPolls;
        std::vector<int> minimisedAtPolls;
    } const cases[] = {
        {"the default key, pressed once", 0x6D, 0x6D, {2}, {2}},
        {"held down: minimised again every poll", 0x6D, 0x6D, {1, 2, 3}, {1, 2, 3}},
        {"another key", 0x6D, 0x6E, {0, 1, 2, 3, 4}, {}},
        {"not pressed", 0x74, 0x74, {}, {}},
    };
    // Polls are numbered by the sleeps before them. The stop set during the fifth sleep is seen
    // before a sixth poll, which leaves polls 0 to 4.
    constexpr int kPolls = 5;
    for (const auto& c : cases) {
        CBench b;
        b.w.m_settings.SetForceKey(c.nKey);
        // Sets the key for the coming poll, down if its number is in the list and up otherwise.
        // With {2} the key is down for poll 2 alone and released again before poll 3.
        auto pressFor = [&b, &c](int nPoll) {
            bool bDown = false;
            for (int n : c.downAtPolls) bDown = bDown || n == nPoll;
            b.system.PressKey(c.nDownKey, bDown);
        };
        // Poll 0 comes before the first sleep, so its key state must be set before the thread
        // runs; the sleep hook prepares the later ones.
        pressFor(0);
        b.system.m_onSleep = [&](int nSleeps) {
            if (nSleeps == kPolls) g_bStopKey = true;
            pressFor(nSleeps);
        };
        b.activity.StartKeyWatch();
        b.system.RunNext();
        EXPECT_EQ(b.system.m_minimisedAtSleep, c.minimisedAtPolls) << c.pszWhat;
        EXPECT_EQ(b.system.m_keysAsked, std::vector<int>(kPolls, c.nKey)) << c.pszWhat;
        // One sleep of 500 ms follows each poll, so five polls take 2500 ms on the fake clock.
        EXPECT_EQ(b.system.m_nNowMs, kPolls * 500) << c.pszWhat;
        EXPECT_EQ(b.window.Pending(), std::vector<int>{kThreadKey}) << c.pszWhat;
    }
}

TEST(Activity, KeyCodeZeroIsNeverPressedAndANewKeyCountsFromTheNextPoll) {
    CBench b;
    b.system.m_bAllKeysDown = true;
    b.w.m_settings.SetForceKey(0);
    // Polls 0 and 1 see code 0 and pass, although every key reads as down. The second sleep sets
    // 0x74, polls 2 and 3 find it pressed, and the fourth sleep ends the loop.
    b.system.m_onSleep = [&b](int nSleeps) {
        if (nSleeps == 2) b.w.m_settings.SetForceKey(0x74);
        if (nSleeps == 4) g_bStopKey = true;
    };
    b.activity.StartKeyWatch();
    b.system.RunNext();
    EXPECT_EQ(b.system.m_keysAsked, (std::vector<int>{0x74, 0x74})) << "code 0 is not even asked for";
    EXPECT_EQ(b.system.m_minimisedAtSleep, (std::vector<int>{2, 3}));
}
}  // namespace
