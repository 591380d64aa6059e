// "Check patches" among the window's activities: offered while nothing may switch, on a thread of its own, and
// waited for by a close like a switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/activity.h"
#include "lang/lang.h"
#include "tests/support/patch_world.h"
#include "tests/unit/core/activity_fakes.h"

namespace {

struct CCheckBench {
    CCheckBench() : activity(w.m_patcher, window, system) {
        g_bStopWatch = false;
        g_bStopKey = false;
        w.m_settings.m_bStartGame = false;
        // The language is global, and the lines compared below are the English ones.
        SetLanguage(kLangEnglish);
        w.AddTeam("Alpha");
        // Beta gets only install-h from its list, unlike Alpha with the default scripts, so that
        // the check has something to find.
        w.AddTeam("Beta", {"install-h"});
    }
    ~CCheckBench() { system.JoinAll(); }

    CPatchWorld w;
    CFakeActivityWindow window;
    CFakeActivitySystem system;
    CActivity activity;
};

TEST(CheckActivity, OfferedOnlyWhileNothingMaySwitch) {
    CCheckBench b;
    EXPECT_TRUE(b.activity.CanCheckPatches());
    b.activity.OnActivate();
    EXPECT_FALSE(b.activity.CanCheckPatches());
    // The call itself refuses while the watcher runs; it does not rely on the window having
    // disabled the command.
    b.activity.OnCheckPatches();
    EXPECT_EQ(b.system.m_priorities.size(), 1u) << "only the watcher started";
    // Asking the watcher to stop is not enough: the check is offered again only when its thread
    // has run out and the window has handled its end message.
    b.activity.OnActivate();
    b.system.RunNext();
    b.window.Pump(b.activity);
    EXPECT_TRUE(b.activity.CanCheckPatches());
    b.activity.m_bHandSwitching = true;
    EXPECT_FALSE(b.activity.CanCheckPatches());
    // Cleared again so that the closing flag is tested alone.
    b.activity.m_bHandSwitching = false;
    b.activity.m_bClosing = true;
    EXPECT_FALSE(b.activity.CanCheckPatches());
}

TEST(CheckActivity, RunsOnItsThreadIntoTheLogListAndEndsWithTheCounts) {
    CCheckBench b;
    b.activity.OnCheckPatches();
    EXPECT_TRUE(b.activity.m_bChecking);
    EXPECT_FALSE(b.activity.CanCheckPatches()) << "one check at a time";
    EXPECT_TRUE(b.w.m_log.m_lines.empty()) << "nothing is checked on the window's thread";
    b.system.RunNext();
    EXPECT_EQ(b.window.Pump(b.activity), std::vector<int>{kThreadCheck});
    EXPECT_FALSE(b.activity.m_bChecking);
    ASSERT_FALSE(b.w.m_log.m_lines.empty());
    EXPECT_EQ(b.w.m_log.m_lines.front(), "Checking the patches in " + b.w.m_prog);
    // Both teams are counted as checked, but only one has a finding, and just one: 2, 1, 1.
    EXPECT_EQ(b.w.m_log.m_lines.back(), "Patches checked: 2, with findings: 1, findings: 1");
}

TEST(CheckActivity, CloseWaitsForTheCheckAndStopsIt) {
    CCheckBench b;
    b.activity.OnCheckPatches();
    b.activity.OnClose();
    EXPECT_EQ(b.window.m_nEnded, 0);
    // The close asks the check to stop through its own flag and leaves the window open until the
    // thread reports its end.
    EXPECT_TRUE(g_bStopCheck);
    // Stopped before its first patch, it still ends with its closing line.
    b.system.RunNext();
    b.window.Pump(b.activity);
    EXPECT_EQ(b.w.m_log.m_lines.back(), "Patches checked: 0, with findings: 0, findings: 0");
    // Delivers what the first pump may have left posted; by then the window must have ended,
    // exactly once.
    b.window.Pump(b.activity);
    EXPECT_EQ(b.window.m_nEnded, 1);
}

}  // namespace
