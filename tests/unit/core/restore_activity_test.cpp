// "Restore original game files" among the window's activities: offered only while nothing may switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/activity.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/support/script_scenario.h"
#include "tests/unit/core/activity_fakes.h"
#include "tests/support/patch_world.h"

namespace {

struct CRestoreBench {
    CRestoreBench() : activity(w.m_patcher, window, system) {
        g_bStopWatch = false;
        g_bStopKey = false;
        w.m_settings.m_bStartGame = false;
        SetLanguage(kLangEnglish);
        // One kept original: the game's file has since been changed by a patch.
        EXPECT_TRUE(PlatMakeDir((w.m_prog + "\\Originals").c_str()));
        WriteFileText(w.m_prog + "\\Originals\\kits.dat", "original");
        WriteFileText(w.m_game + "\\kits.dat", "patched");
        w.SetInstalled("Alpha", "Beta", "");
    }
    ~CRestoreBench() { system.JoinAll(); }

    // Asks for the restore and tells whether it ran.
    bool Restores() {
        activity.OnRestoreOriginals();
        return ReadFileString(w.m_game + "\\kits.dat") == "original";
    }

    CPatchWorld w;
    CFakeActivityWindow window;
    CFakeActivitySystem system;
    CActivity activity;
};

TEST(RestoreActivity, RefusedWhileActivatedOrSwitchingByHandOrClosing) {
    CRestoreBench b;
    b.activity.OnActivate();
    EXPECT_FALSE(b.activity.CanRestoreOriginals());
    EXPECT_FALSE(b.Restores());
    // Deactivated, but the watcher has not ended yet: still refused.
    b.activity.OnActivate();
    EXPECT_FALSE(b.activity.CanRestoreOriginals());
    b.system.RunNext();
    b.window.Pump(b.activity);
    EXPECT_TRUE(b.activity.CanRestoreOriginals());

    b.activity.m_bHandSwitching = true;
    EXPECT_FALSE(b.activity.CanRestoreOriginals());
    EXPECT_FALSE(b.Restores());
    b.activity.m_bHandSwitching = false;
    b.activity.m_bClosing = true;
    EXPECT_FALSE(b.activity.CanRestoreOriginals());
    EXPECT_FALSE(b.Restores());
    EXPECT_TRUE(PlatFileExists((b.w.m_prog + "\\Originals\\kits.dat").c_str()));
    EXPECT_STREQ(b.w.m_settings.m_szHome, "Alpha");
}

TEST(RestoreActivity, IdleItRestoresAndForgetsThePatches) {
    CRestoreBench b;
    EXPECT_TRUE(b.activity.CanRestoreOriginals());
    EXPECT_TRUE(b.Restores());
    EXPECT_FALSE(PlatFileExists((b.w.m_prog + "\\Originals").c_str()));
    EXPECT_STREQ(b.w.m_settings.m_szHome, "");
    EXPECT_STREQ(b.w.m_settings.m_szAway, "");
    ASSERT_FALSE(b.w.m_log.m_lines.empty());
    EXPECT_EQ(b.w.m_log.m_lines.back(), "Original game files put back: 1, removed: 0");
}

TEST(RestoreActivity, WithoutAGameFolderNothingIsPutBack) {
    // The kept files have nowhere to go: they stay for a later restore, and the patches stay recorded.
    CRestoreBench b;
    b.w.m_settings.m_szGameDir[0] = '\0';
    b.activity.OnRestoreOriginals();
    EXPECT_EQ(b.w.m_log.m_lines, std::vector<std::string>{"No original game files are kept"});
    EXPECT_TRUE(PlatFileExists((b.w.m_prog + "\\Originals\\kits.dat").c_str()));
    EXPECT_STREQ(b.w.m_settings.m_szHome, "Alpha");
}

}  // namespace
