// activity.h: what the main window's commands start and stop (the save-game watcher, the by-hand switch,
// Cleanup, the Force-Windows key thread, the patch check) and the close protocol that waits for them. The window
// is a thin shell: it forwards its commands and WM_THREAD_ENDED here and implements IActivityWindow.
//
// Threads, and who owns what:
// - The user interface thread owns CActivity and its five flags and runs every On... handler; Cleanup's
//   switch runs on it as well. It never waits for a worker thread, and it never changes the process's current
//   directory except in a switch of its own and in the settings file's load and save before and after the
//   window: a switch on a worker relies on it (the running script's next COPY or DEL acts in the current
//   folder). The team dialog therefore searches with absolute patterns, the file browser keeps the folder.
// - The worker threads (WatchThread, HandSwitchThread, KeyThread, CheckThread) are started through
//   IActivitySystem and never joined. They reach the window only through the window-backed controls of the settings
//   record (log list, labels, buttons: synchronous window calls) and, as their last act, PostThreadEnded, which posts
//   WM_THREAD_ENDED with the thread's number.
// - Stop requests are atomics: the user interface thread writes them, a worker polls them.
// - A running switch owns the patcher, its engine, the installed names and the current directory; switches
//   never overlap (CPatcher::Switch refuses one asked for meanwhile, with its line). What a switch reads and
//   the window writes (run options, Force-Windows key, installed names) is copied under the settings record's
//   small lock (CSettings::GetRunOptions and the others), which is never held across a script or a window call.
// - The window ends only when no worker runs any longer, after the settings record's six control pointers
//   have been cleared, so nothing touches a control of a destroyed window.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>

#include "core/patch_check.h"
#include "core/patcher.h"
#include "core/settings.h"

// The worker threads, as their WM_THREAD_ENDED names them.
constexpr int kThreadWatch = 0;
constexpr int kThreadHandSwitch = 1;
constexpr int kThreadKey = 2;
constexpr int kThreadCheck = 3;

// The menu items whose text changes with the activities: Activate (with its button) and Select teams.
enum class ActivityItem { Activate, SelectTeams };

// How often the watcher looks at the user file and the key thread at the key.
constexpr int kActivityPollMs = 500;

// Stop requests of the watcher and the key thread; the stop of a running switch is CPatcher::RequestStop.
extern std::atomic<bool> g_bStopWatch;
extern std::atomic<bool> g_bStopKey;
// Stop request of the patch check, which a close sets: the check ends after the patch it is at.
extern std::atomic<bool> g_bStopCheck;
// Home, away and division for the by-hand switch, written before its thread starts.
extern char g_aszHandTeams[3][kNameSize];

// The main window, as the activities need it. Every call but PostThreadEnded comes from the user interface
// thread.
class IActivityWindow {
public:
    virtual ~IActivityWindow() = default;
    // Gives the menu item of that role the text.
    virtual void SetMenuText(ActivityItem item, const char* pszText) = 0;
    // Runs the team selection dialog modally; on OK fills the three names (kNameSize bytes each) and returns
    // true.
    virtual bool RunTeamsDialog(char* pszHome, char* pszAway, char* pszDivision) = 0;
    // Shows (SW_SHOWNORMAL) every top-level window of class "tty" that is not visible.
    virtual void ShowHiddenConsoles() = 0;
    // Any thread: posts WM_THREAD_ENDED with the thread's number as wParam and lParam 0.
    virtual void PostThreadEnded(int nThread) = 0;
    // Posts WM_CLOSE to the window.
    virtual void PostClose() = 0;
    // The default close handling: ends the modal main window.
    virtual void EndWindow() = 0;
};

// The system as the activities use it; CPlatformActivitySystem is the real one, tests use fakes.
class IActivitySystem {
public:
    virtual ~IActivitySystem() = default;
    // Starts body on a thread at the Win32 thread priority that is never joined; false when that failed.
    virtual bool StartThread(std::function<void()> body, int nPriority) = 0;
    virtual void Sleep(int nMilliseconds) = 0;
    // The file's modification time; false when its status cannot be read.
    virtual bool GetFileTime(const char* pszPath, int64_t* pTime) = 0;
    // The 16-bit asynchronous key state (non-zero: down now or pressed since the previous query).
    virtual uint16_t GetKeyState(int nVirtualKey) = 0;
    // The game, as CPatcher reaches it.
    virtual bool IsGameRunning() = 0;
    virtual void StartGame() = 0;
    virtual int SetGamePriority(int nClass) = 0;
    virtual void MinimiseGame() = 0;
};

// The real system: platform/ for threads, sleep, file times and keys; the patcher for the game.
class CPlatformActivitySystem : public IActivitySystem {
public:
    explicit CPlatformActivitySystem(CPatcher& patcher) : m_patcher(patcher) {}
    bool StartThread(std::function<void()> body, int nPriority) override;
    void Sleep(int nMilliseconds) override;
    bool GetFileTime(const char* pszPath, int64_t* pTime) override;
    uint16_t GetKeyState(int nVirtualKey) override;
    bool IsGameRunning() override;
    void StartGame() override;
    int SetGamePriority(int nClass) override;
    void MinimiseGame() override;

private:
    CPatcher& m_patcher;
};

// The main window's activities and their flags. Lives as long as the main window; the patcher must hold its
// settings record (AttachSettings) before any handler runs.
class CActivity {
public:
    CActivity(CPatcher& patcher, IActivityWindow& window, IActivitySystem& system);
    CActivity(const CActivity&) = delete;
    CActivity& operator=(const CActivity&) = delete;

    // End of the window's initialisation: starts the key thread below normal priority.
    void StartKeyWatch();

    // Activate: activates (starts the watcher, maybe the game) or deactivates.
    void OnActivate();
    // Select teams: the team dialog and a by-hand switch, or "Cancel" of the one that runs.
    void OnSelectTeams();
    // Cleanup: removes every patch, here in the user interface thread.
    void OnCleanup();
    // "Restore original game files": only while no switch runs and the watcher is off (the window asks the user
    // first, with the numbers of CountOriginals). Here in the user interface thread, like Cleanup.
    bool CanRestoreOriginals() const;
    void OnRestoreOriginals();
    // "Check patches": only while no switch runs and the watcher is off. The check runs on a worker thread of its
    // own, reads the files only, and appends its report to the log list.
    bool CanCheckPatches() const;
    void OnCheckPatches();
    // WM_THREAD_ENDED with wParam nThread.
    void OnThreadEnded(int nThread);
    // WM_CLOSE (close box, Alt+F4, Quit) and Esc: stops the threads one after the other and ends the window
    // only when none runs any longer.
    void OnClose();

    // What the Activate button and menu item show now ("&Activate" / "&Deactivate") and what the Select teams
    // menu item shows now ("Select &teams" / "Cancel"), in the current language; for re-labelling after a
    // language change.
    const char* ActivateText() const;
    const char* SelectTeamsText() const;

    // The thread bodies; each posts its WM_THREAD_ENDED as its last act.
    void WatchThread();
    void HandSwitchThread();
    void KeyThread();
    void CheckThread(const CCheckSetup& setup);

    // Touched only by the user interface thread.
    bool m_bWatching;
    bool m_bHandSwitching;
    bool m_bKeyWatching;
    bool m_bChecking;
    bool m_bClosing;

private:
    CSettings* Settings() const { return m_patcher.m_pSettings; }
    // One step of the close protocol; true when it ended the window.
    bool OnCloseEnds();
    // The Activate button and menu item show the text together.
    void ShowActivateText(CSettings& settings, const char* pszText);

    CPatcher& m_patcher;
    IActivityWindow& m_window;
    IActivitySystem& m_system;
};
