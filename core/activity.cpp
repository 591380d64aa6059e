// activity.cpp: the main window's commands that start and stop the activities, its thread-ended handling and
// its close protocol. Everything here runs in the user interface thread.
#include "core/activity.h"

#include <cstring>

#include "common/text.h"
#include "lang/lang.h"
#include "platform/thread.h"

std::atomic<bool> g_bStopWatch{false};
std::atomic<bool> g_bStopKey{false};
std::atomic<bool> g_bStopCheck{false};
char g_aszHandTeams[3][kNameSize];

CActivity::CActivity(CPatcher& patcher, IActivityWindow& window, IActivitySystem& system)
    : m_bWatching(false),
      m_bHandSwitching(false),
      m_bKeyWatching(false),
      m_bChecking(false),
      m_bClosing(false),
      m_patcher(patcher),
      m_window(window),
      m_system(system) {}

const char* CActivity::ActivateText() const {
    return m_bWatching ? Lang().m_pszDeactivate : Lang().m_pszActivate;
}

const char* CActivity::SelectTeamsText() const {
    return m_bHandSwitching ? Lang().m_pszCancel : Lang().m_pszSelectTeams;
}

void CActivity::StartKeyWatch() {
    if (m_bKeyWatching || !Settings()) return;
    g_bStopKey = false;
    m_bKeyWatching = m_system.StartThread([this] { KeyThread(); }, kThreadPriorityBelowNormal);
}

void CActivity::OnActivate() {
    CSettings* pSettings = Settings();
    if (!pSettings) return;
    if (m_bWatching) {
        // Deactivate: the button stays disabled until the watcher has ended.
        if (pSettings->m_pActivateButton) pSettings->m_pActivateButton->Enable(false);
        m_patcher.RequestStop();
        g_bStopWatch = true;
        return;
    }
    // A close waits for the threads that run; it must not find a new one started meanwhile.
    if (m_bClosing) return;

    ShowActivateText(*pSettings, Lang().m_pszDeactivate);
    m_bWatching = true;
    g_bStopWatch = false;
    m_patcher.ClearStop();
    if (!m_system.StartThread([this] { WatchThread(); }, kThreadPriorityBelowNormal)) {
        // No watcher runs, so none will end: back to idle at once.
        m_bWatching = false;
        ShowActivateText(*pSettings, Lang().m_pszActivate);
        return;
    }
    if (!m_system.IsGameRunning() && pSettings->m_bStartGame) m_system.StartGame();
}

void CActivity::ShowActivateText(CSettings& settings, const char* pszText) {
    if (settings.m_pActivateButton) settings.m_pActivateButton->SetText(pszText);
    m_window.SetMenuText(ActivityItem::Activate, pszText);
}

void CActivity::OnSelectTeams() {
    CSettings* pSettings = Settings();
    if (!pSettings) return;
    if (m_bHandSwitching) {
        // The menu item reads "Cancel" now.
        m_patcher.RequestStop();
        return;
    }
    if (m_bClosing) return;

    char szHome[kNameSize] = {};
    char szAway[kNameSize] = {};
    char szDivision[kNameSize] = {};
    if (!m_window.RunTeamsDialog(szHome, szAway, szDivision)) return;
    // The dialog is modal and pumps messages: a close may have begun while it was open.
    if (m_bClosing || m_bHandSwitching) return;

    std::memset(g_aszHandTeams, 0, sizeof(g_aszHandTeams));
    SafeCopy(g_aszHandTeams[0], kNameSize, szHome);
    SafeCopy(g_aszHandTeams[1], kNameSize, szAway);
    SafeCopy(g_aszHandTeams[2], kNameSize, szDivision);
    m_bHandSwitching = true;
    m_patcher.ClearStop();
    m_window.SetMenuText(ActivityItem::SelectTeams, Lang().m_pszCancel);
    if (!m_system.StartThread([this] { HandSwitchThread(); }, kThreadPriorityNormal)) {
        m_bHandSwitching = false;
        m_window.SetMenuText(ActivityItem::SelectTeams, Lang().m_pszSelectTeams);
    }
}

void CActivity::OnCleanup() {
    // In this thread; refused with its line while another switch runs, so the window never waits for one.
    m_patcher.Switch("", "", "", true, SwitchCause::Cleanup);
}

bool CActivity::CanRestoreOriginals() const {
    return Settings() && !m_bWatching && !m_bHandSwitching && !m_bClosing;
}

void CActivity::OnRestoreOriginals() {
    // The patcher refuses it, with its line, should a switch run all the same.
    if (CanRestoreOriginals()) m_patcher.RestoreOriginals();
}

bool CActivity::CanCheckPatches() const {
    return Settings() && !m_bWatching && !m_bHandSwitching && !m_bChecking && !m_bClosing;
}

void CActivity::OnCheckPatches() {
    if (!CanCheckPatches()) return;
    CSettings& settings = *Settings();
    // What the check needs of the record, taken here, where the window writes it.
    CCheckSetup setup;
    setup.appDir = settings.m_szAppDir;
    setup.gameDir = settings.m_szGameDir;
    setup.installed = settings.GetInstalledNames();
    setup.pStop = &g_bStopCheck;
    g_bStopCheck = false;
    m_bChecking = m_system.StartThread([this, setup] { CheckThread(setup); }, kThreadPriorityNormal);
}

void CActivity::OnThreadEnded(int nThread) {
    CSettings* pSettings = Settings();
    if (nThread == kThreadWatch) {
        if (pSettings && pSettings->m_pActivateButton) {
            ShowActivateText(*pSettings, Lang().m_pszActivate);
            pSettings->m_pActivateButton->Enable(true);
        }
        m_bWatching = false;
    } else if (nThread == kThreadHandSwitch) {
        m_window.SetMenuText(ActivityItem::SelectTeams, Lang().m_pszSelectTeams);
        m_bHandSwitching = false;
        m_window.ShowHiddenConsoles();
    } else if (nThread == kThreadKey) {
        m_bKeyWatching = false;
    } else if (nThread == kThreadCheck) {
        m_bChecking = false;
    }
    if (m_bClosing && !OnCloseEnds()) m_window.PostClose();
}

void CActivity::OnClose() {
    OnCloseEnds();
}

bool CActivity::OnCloseEnds() {
    if (m_bKeyWatching) {
        m_bClosing = true;
        g_bStopKey = true;
        return false;
    }
    if (m_bWatching) {
        // The watcher's current switch is finished, not interrupted.
        m_bClosing = true;
        g_bStopWatch = true;
        return false;
    }
    if (m_bHandSwitching) {
        m_bClosing = true;
        m_patcher.RequestStop();
        return false;
    }
    if (m_bChecking) {
        m_bClosing = true;
        g_bStopCheck = true;
        return false;
    }
    if (CSettings* pSettings = Settings()) {
        pSettings->m_pLogList = nullptr;
        pSettings->m_pHomeLabel = nullptr;
        pSettings->m_pAwayLabel = nullptr;
        pSettings->m_pDivisionLabel = nullptr;
        pSettings->m_pActivateButton = nullptr;
        pSettings->m_pCleanupButton = nullptr;
    }
    m_window.EndWindow();
    return true;
}
