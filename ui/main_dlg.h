// main_dlg.h: the main window (102) with menu 133: installed patches, Activate and Cleanup, the log list.
// A thin shell: the activities behind the commands and the close protocol live in CActivity (core/), which
// reaches the window through IActivityWindow.
#pragma once
#include "common/text.h"
#include "core/activity.h"
#include "core/log_file.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "ui/dialog.h"
#include "ui/window_controls.h"

class CMainDlg : public CModalDialog, private IActivityWindow {
public:
    CMainDlg();
    ~CMainDlg() override;
    CMainDlg(const CMainDlg&) = delete;
    CMainDlg& operator=(const CMainDlg&) = delete;

    // Points the settings record at the window's controls (before the window exists; the handles follow at
    // its initialisation).
    void ConnectControls(CSettings& settings);
    // Keeps the record here and in g_pSettings; not owned.
    void SetSettings(CSettings* pSettings);

    CWindowLabel m_stHome;
    CWindowLabel m_stAway;
    CWindowLabel m_stDivision;
    CWindowButton m_btnCleanup;
    CWindowButton m_btnActivate;
    CWindowLogList m_lbLog;
    // In front of m_lbLog: every line also goes to Kickora.log.
    CLogFile m_logFile;
    HICON m_hIcon;
    CPatcher m_patcher;
    CSettings* m_pSettings;
    char m_szBuf[kLineSize];
    // The line of the start's settings step (a switch that was cut off), logged first; "" for none.
    char m_szStartNote[kLineSize] = "";
    // Size handling starts once the window is initialised.
    bool m_bReady;

protected:
    BOOL OnInit() override;
    bool OnCommand(int nId, int nCode) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) override;

private:
    // IActivityWindow.
    void SetMenuText(ActivityItem item, const char* pszText) override;
    bool RunTeamsDialog(char* pszHome, char* pszAway, char* pszDivision) override;
    void ShowHiddenConsoles() override;
    void PostThreadEnded(int nThread) override;
    void PostClose() override;
    void EndWindow() override;

    bool RouteCommand(int nId, int nCode);
    // Greys "Restore original game files" and "Check patches" while a switch may run (activated, a by-hand
    // switch, closing), and the check while one runs.
    void UpdateIdleCommands();
    void OnRestoreOriginals();
    void AddSystemMenuItem();
    void ShowInstalledNames();
    void ReportNewestSlot();
    void OnSettings();
    void OnDefineKey();
    void OnAbout();
    void OnHelpCommand();
    void OnLanguage(int32_t nLanguage);
    void ApplyLanguage();
    void OnSize(UINT nType, int nWidth, int nHeight);
    bool OnPaintIconic();

    HICON m_hSmallIcon;
    CPlatformActivitySystem m_system;
    CActivity m_activity;
};
