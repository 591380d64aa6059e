// key_watch.cpp: the Force-Windows key thread, which minimises the game whenever the user presses the key.
#include "core/activity.h"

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
