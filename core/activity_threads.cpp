// activity_threads.cpp: the worker threads of the activities: the save-game watcher and the by-hand switch, which
// switch, the Force-Windows key thread, which minimises the game whenever the user presses the key, and the patch
// check, which only reads.
#include <cstdio>

#include "common/text.h"
#include "core/activity.h"
#include "platform/priority.h"

namespace {
// The line names the user file; its text is the same in every language.
constexpr const char* kWatchingFile = "\xDC" "berwache Datei: %s";
}  // namespace

void CActivity::WatchThread() {
    CSettings& settings = *Settings();
    char szLine[kLineSize];
    std::snprintf(szLine, sizeof(szLine), kWatchingFile, settings.m_szUserFile);
    m_patcher.Log(szLine);

    // A user file that does not exist yet counts as older than any: its first appearance is a save.
    int64_t nLastSeen = 0;
    if (!m_system.GetFileTime(settings.m_szUserFile, &nLastSeen)) nLastSeen = 0;
    while (!g_bStopWatch) {
        int64_t nTime = nLastSeen;
        // Only a strictly later time is a save; one that goes back waits for a later one.
        if (m_system.GetFileTime(settings.m_szUserFile, &nTime) && nTime > nLastSeen) {
            nLastSeen = nTime;
            // The game idles while its files change under it; the patch is done sooner.
            const int nOldPriority = m_system.SetGamePriority(kPriorityIdle);
            m_patcher.Switch(nullptr, nullptr, nullptr, false);
            if (nOldPriority != -1) m_system.SetGamePriority(nOldPriority);
        }
        m_system.Sleep(kActivityPollMs);
    }
    m_window.PostThreadEnded(kThreadWatch);
}

void CActivity::HandSwitchThread() {
    // The game's priority is left alone: the user chose to switch now.
    m_patcher.Switch(g_aszHandTeams[0], g_aszHandTeams[1], g_aszHandTeams[2], true);
    m_window.PostThreadEnded(kThreadHandSwitch);
}

void CActivity::KeyThread() {
    CSettings& settings = *Settings();
    while (!g_bStopKey) {
        // A new key takes effect at the next poll. Code 0 names no key: the key is then off.
        const uint8_t nKey = settings.GetForceKey();
        if (nKey != 0 && m_system.GetKeyState(nKey) != 0) m_system.MinimiseGame();
        m_system.Sleep(kActivityPollMs);
    }
    m_window.PostThreadEnded(kThreadKey);
}

void CActivity::CheckThread(const CCheckSetup& setup) {
    // The log list lives until the last worker has ended (the close protocol clears it only then).
    if (ILogList* pLog = Settings()->m_pLogList) CheckPatches(setup, *pLog);
    m_window.PostThreadEnded(kThreadCheck);
}
