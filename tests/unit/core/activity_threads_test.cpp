// The activities on real threads, while this thread plays the window: it handles the posted messages, changes
// the language and the settings and reads the installed names as the dialogs do. Built with ThreadSanitizer
// these show that the workers and the window share nothing unguarded. The polls sleep 1 ms.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/activity.h"
#include "lang/lang.h"
#include "lang/texts.h"
#include "tests/unit/core/activity_fakes.h"
#include "tests/support/patch_world.h"

namespace {
using Lines = std::vector<std::string>;

// The window-backed log list takes its lines one at a time in the window's thread; this stands in for it.
class CLockedLog : public ILogList {
public:
    void AddLine(const char* pszText) override {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_lines.emplace_back(pszText);
        }
        // The window is slow to take this line: the worker waits in the call until the test lets it go on.
        if (m_holdAt == pszText) {
            for (int i = 0; i < 5000 && !m_release(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    Lines Copy() {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_lines;
    }
    bool Has(const std::string& line) {
        std::lock_guard<std::mutex> hold(m_lock);
        for (const std::string& have : m_lines)
            if (have == line) return true;
        return false;
    }

    // Set before the workers start.
    std::string m_holdAt;
    std::function<bool()> m_release;

private:
    std::mutex m_lock;
    Lines m_lines;
};

struct CThreadBench {
    CThreadBench() : activity(w.m_patcher, window, system) {
        g_bStopWatch = false;
        g_bStopKey = false;
        w.m_settings.m_bStartGame = false;
        w.m_settings.m_pLogList = &log;
        system.m_pLog = &log;
        system.m_bRealThreads = true;
        system.m_nRealSleepMs = 1;
        for (const char* pszTeam : {"Alpha", "Beta", "Gamma"}) w.AddTeam(pszTeam);
        w.AddDivision("Liga1");
        window.m_aszPicked[0] = "Gamma";
        window.m_aszPicked[1] = "Alpha";
        window.m_aszPicked[2] = "Liga1";
    }
    ~CThreadBench() {
        // After a failed check the workers may still run: stop them before waiting for them.
        g_bStopWatch = true;
        g_bStopKey = true;
        w.m_patcher.RequestStop();
        system.JoinAll();
    }
    // The threads' end messages in the order handled, without the close requests between them.
    std::vector<int> Ends() const {
        std::vector<int> ends;
        for (int n : handled)
            if (n != kPostedClose) ends.push_back(n);
        return ends;
    }

    // The window's message loop, with the window's own work done between messages, until done() holds or
    // the time is up.
    bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& between = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            int nMessage;
            if (window.PumpOne(activity, 2, &nMessage)) handled.push_back(nMessage);
            if (between) between();
        }
        return true;
    }
    // What the user does meanwhile: changes the language and the settings, opens the team dialog.
    void UserMeddles() {
        ++nMeddles;
        SetLanguage(nMeddles % 2 ? kLangGerman : kLangEnglish);
        CRunOptions options = w.m_settings.GetRunOptions();
        options.m_nShowMode = nMeddles % 2 ? 5 : 0;
        SafeCopy(options.m_szShell, sizeof(options.m_szShell), nMeddles % 2 ? "c:\\command.com" : "c:\\4dos.com");
        w.m_settings.SetRunOptions(options);
        w.m_settings.SetForceKey(static_cast<uint8_t>(nMeddles % 2 ? 0x6D : 0x74));
        const CInstalledNames names = w.m_settings.GetInstalledNames();
        installedSeen.insert(names.m_szHome);
    }

    CPatchWorld w;
    CLockedLog log;
    CFakeActivityWindow window;
    CFakeActivitySystem system;
    CActivity activity;
    std::vector<int> handled;
    int nMeddles = 0;
    std::set<std::string> installedSeen;
};

// A line of the runner, whole in one of the three languages.
bool IsExecutingLine(const std::string& line, const std::string& script) {
    for (const CLanguageTable* pTable : {&kTextsEnglish, &kTextsGerman, &kTextsSpanish})
        if (line == std::string(pTable->m_pszExecuting) + " " + script) return true;
    return false;
}

TEST(ActivityThreads, AWatchedSaveSwitchesWhileTheUserChangesThingsAndTheCloseWaitsForEveryThread) {
    CThreadBench b;
    b.system.m_bAllKeysDown = true;
    b.system.SetFileTime(b.w.m_settings.m_szUserFile, 100);
    b.activity.StartKeyWatch();
    b.activity.OnActivate();
    ASSERT_TRUE(b.PumpUntil([&b] { return b.log.Copy().size() >= 1; }));

    // The game saves.
    b.w.WriteUserFile({{"Alpha", "Beta", "Liga1"}});
    b.w.AddSaveGame(0, 5);
    b.system.SetFileTime(b.w.m_settings.m_szUserFile, 200);
    ASSERT_TRUE(b.PumpUntil([&b] { return b.log.Has("[priority 32]"); }, [&b] { b.UserMeddles(); }));
    SetLanguage(kLangEnglish);

    const Lines lines = b.log.Copy();
    std::vector<std::string> echoes;
    for (const std::string& line : lines)
        if (line.find(' ') != std::string::npos && line.rfind("Alpha", 0) == 0) echoes.push_back(line);
    EXPECT_EQ(echoes, (Lines{"Alpha install-h"}));
    bool bExecutingSeen = false;
    for (const std::string& line : lines)
        bExecutingSeen = bExecutingSeen || IsExecutingLine(line, b.w.m_prog + "\\Teams\\Beta\\install-a.bat");
    EXPECT_TRUE(bExecutingSeen);
    EXPECT_STREQ(b.w.m_settings.GetInstalledNames().m_szAway, "Beta");

    b.activity.OnClose();
    ASSERT_TRUE(b.PumpUntil([&b] { return b.window.m_nEnded > 0; }, [&b] { b.UserMeddles(); }));
    SetLanguage(kLangEnglish);
    EXPECT_EQ(b.Ends(), (std::vector<int>{kThreadKey, kThreadWatch}));
    EXPECT_EQ(b.w.m_settings.m_pLogList, nullptr);
    b.system.JoinAll();
    EXPECT_GT(b.system.m_minimisedAtSleep.size(), 0u);
}

TEST(ActivityThreads, ACloseDuringAByHandSwitchCancelsItAndEndsAfterIt) {
    CThreadBench b;
    b.w.SetInstalled("Alpha", "Beta", "Liga1");
    // A long script, so that the close comes while it runs.
    std::string script = "@ECHO OFF\r\n";
    for (int i = 0; i < 2000; ++i) script += "ECHO Gamma " + std::to_string(i) + "\r\n";
    WriteFileText(b.w.m_prog + "\\Teams\\Gamma\\install-h.bat", script);
    // The script's line 5 is shown only once the close has asked the switch to stop.
    b.log.m_holdAt = "Gamma 5";
    b.log.m_release = [&b] { return b.w.m_patcher.m_bStop.load(); };
    b.activity.StartKeyWatch();
    b.activity.OnSelectTeams();
    ASSERT_TRUE(b.PumpUntil([&b] { return b.log.Has("Gamma 5"); }, [&b] { b.UserMeddles(); }));
    b.activity.OnClose();
    ASSERT_TRUE(b.PumpUntil([&b] { return b.window.m_nEnded > 0; }, [&b] { b.UserMeddles(); }));
    SetLanguage(kLangEnglish);
    EXPECT_EQ(b.Ends(), (std::vector<int>{kThreadKey, kThreadHandSwitch}));
    EXPECT_EQ(b.window.m_nEnded, 1);
    // The script was stopped, the switch went on and recorded the teams.
    EXPECT_FALSE(b.log.Has("Gamma 1999"));
    EXPECT_TRUE(b.log.Has("Alpha install-a"));
    const CInstalledNames names = b.w.m_settings.GetInstalledNames();
    EXPECT_STREQ(names.m_szHome, "Gamma");
    EXPECT_STREQ(names.m_szAway, "Alpha");
    EXPECT_EQ(b.window.m_nConsolesShown, 1);
}
}  // namespace
