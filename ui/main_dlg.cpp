// main_dlg.cpp: the main window's initialisation, command routing, size and paint handling.
#include "ui/main_dlg.h"

#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "core/originals.h"
#include "core/settings_choices.h"
#include "lang/lang.h"
#include "ui/about_dlg.h"
#include "ui/dialog_texts.h"
#include "ui/help.h"
#include "ui/key_dlg.h"
#include "ui/language_menu.h"
#include "ui/resource.h"
#include "ui/settings_dlg.h"
#include "ui/teams_dlg.h"

namespace {

// The window cannot be made smaller than this (outer size, pixels).
constexpr int kMinWidth = 356;
constexpr int kMinHeight = 192;

// The "Language" submenu: fifth entry of the second menu.
constexpr int kToolsMenuPosition = 1;
constexpr int kLanguageMenuPosition = 4;

constexpr CDialogText kMainTexts[] = {
    {IDC_MAIN_CLEANUP, &CLanguageTable::m_pszCleanup},
    {IDC_MAIN_PATCH_GROUP, &CLanguageTable::m_pszInstalledPatch},
    {IDC_MAIN_HOME_CAPTION, &CLanguageTable::m_pszHome},
    {IDC_MAIN_AWAY_CAPTION, &CLanguageTable::m_pszAway},
    {IDC_MAIN_DIVISION_CAPTION, &CLanguageTable::m_pszDivision},
};

struct CMenuText {
    int nCommand;
    const char* CLanguageTable::*pEntry;
};

// Menu entries whose text depends on nothing but the language; 1004 and 1002 follow the activities.
constexpr CMenuText kMenuTexts[] = {
    {IDC_MAIN_CLEANUP, &CLanguageTable::m_pszCleanup},
    {IDC_MAIN_SETTINGS, &CLanguageTable::m_pszSettings},
    {IDC_MAIN_DEFINE_KEY, &CLanguageTable::m_pszDefineKey},
    {IDC_MAIN_HELP, &CLanguageTable::m_pszHelp},
    {IDC_MAIN_ABOUT, &CLanguageTable::m_pszAbout},
    {IDM_CLEAR_LIST, &CLanguageTable::m_pszClearList},
    {IDM_RESTORE_ORIGINALS, &CLanguageTable::m_pszRestoreOriginals},
    {IDM_CHECK_PATCHES, &CLanguageTable::m_pszCheckPatches},
    {IDC_MAIN_QUIT, &CLanguageTable::m_pszQuit},
};

constexpr const char* CLanguageTable::*kTopMenuTexts[] = {
    &CLanguageTable::m_pszMenuFile,
    &CLanguageTable::m_pszMenuTools,
    &CLanguageTable::m_pszMenuHelp,
};

// Changes a menu entry's text in place; it stays a plain text entry with its id.
void SetMenuEntryText(HMENU hMenu, UINT nItem, UINT nByFlag, const char* pszText) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<char*>(pszText);
    SetMenuItemInfoA(hMenu, nItem, nByFlag == MF_BYPOSITION ? TRUE : FALSE, &info);
}

BOOL CALLBACK ShowHiddenTty(HWND hWnd, LPARAM lParam) {
    (void)lParam;
    char szClass[16];
    // "tty" is the class of the MS-DOS console windows the external interpreter opens.
    if (GetClassNameA(hWnd, szClass, sizeof(szClass)) > 0 && std::strcmp(szClass, "tty") == 0 &&
        !IsWindowVisible(hWnd))
        ShowWindow(hWnd, SW_SHOWNORMAL);
    return TRUE;
}

}  // namespace

CMainDlg::CMainDlg()
    : m_hIcon(LoadIconA(AppInstance(), MAKEINTRESOURCEA(IDI_KICKORA))),
      m_pSettings(nullptr),
      m_szBuf{},
      m_bReady(false),
      m_hSmallIcon(static_cast<HICON>(LoadImageA(AppInstance(), MAKEINTRESOURCEA(IDI_KICKORA), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                                 LR_DEFAULTCOLOR))),
      m_system(m_patcher),
      m_activity(m_patcher, *this, m_system) {}

CMainDlg::~CMainDlg() {
    if (g_pPatcher == &m_patcher) g_pPatcher = nullptr;
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CMainDlg::ConnectControls(CSettings& settings) {
    m_logFile.SetNext(&m_lbLog);
    m_logFile.SetFolder(settings.m_szAppDir);
    settings.m_pLogList = &m_logFile;
    settings.m_pActivateButton = &m_btnActivate;
    settings.m_pCleanupButton = &m_btnCleanup;
    settings.m_pHomeLabel = &m_stHome;
    settings.m_pAwayLabel = &m_stAway;
    settings.m_pDivisionLabel = &m_stDivision;
}

void CMainDlg::SetSettings(CSettings* pSettings) {
    m_pSettings = pSettings;
    g_pSettings = pSettings;
}

BOOL CMainDlg::OnInit() {
    m_stHome.Attach(Item(IDC_MAIN_HOME));
    m_stAway.Attach(Item(IDC_MAIN_AWAY));
    m_stDivision.Attach(Item(IDC_MAIN_DIVISION));
    m_btnCleanup.Attach(Item(IDC_MAIN_CLEANUP));
    m_btnActivate.Attach(Item(IDC_MAIN_ACTIVATE));
    m_lbLog.Attach(Item(IDC_MAIN_LOG));

    AddSystemMenuItem();
    SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hSmallIcon ? m_hSmallIcon : m_hIcon));
    m_bReady = true;
    g_pPatcher = &m_patcher;

    ShowInstalledNames();
    if (m_szStartNote[0]) LogLine(m_szStartNote);
    ReportNewestSlot();
    if (!m_patcher.ReportGameDir()) {
        m_btnActivate.Enable(false);
        m_btnCleanup.Enable(false);
    }
    HMENU hMenu = GetMenu(m_hWnd);
    if (hMenu) AppendLanguageMenu(GetSubMenu(GetSubMenu(hMenu, kToolsMenuPosition), kLanguageMenuPosition),
                                  IDM_FIRST_LANGUAGE);
    ApplyLanguage();

    if (m_pSettings) {
        // This may enable the button again after a missing game folder disabled it.
        m_btnCleanup.Enable(HasPatchToRemove(m_pSettings->GetInstalledNames()));
        if (m_pSettings->GetRunOptions().m_bAutoActivate) m_activity.OnActivate();
    }
    m_activity.StartKeyWatch();
    UpdateIdleCommands();
    if (m_pSettings && !m_pSettings->m_bConfigFound) OnHelpCommand();
    return TRUE;
}

void CMainDlg::AddSystemMenuItem() {
    char szText[256] = {};
    if (LoadStringA(AppInstance(), IDS_ABOUTBOX, szText, sizeof(szText)) <= 0 || !szText[0]) return;
    HMENU hSystemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (!hSystemMenu) return;
    AppendMenuA(hSystemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(hSystemMenu, MF_STRING, IDM_ABOUTBOX, szText);
}

void CMainDlg::ShowInstalledNames() {
    if (!m_pSettings) return;
    const CInstalledNames names = m_pSettings->GetInstalledNames();
    m_stHome.SetText(names.m_szHome);
    m_stAway.SetText(names.m_szAway);
    m_stDivision.SetText(names.m_szDivision);
}

void CMainDlg::ReportNewestSlot() {
    if (m_patcher.FormNewestSlotLine(m_szBuf, sizeof(m_szBuf)) >= 0) LogLine(m_szBuf);
}

bool CMainDlg::OnCommand(int nId, int nCode) {
    const bool bHandled = RouteCommand(nId, nCode);
    // Every command may start or stop an activity, and with it whether the restore and the check may run.
    UpdateIdleCommands();
    return bHandled;
}

bool CMainDlg::RouteCommand(int nId, int nCode) {
    (void)nCode;
    if (nId >= IDM_FIRST_LANGUAGE && nId <= IDM_LAST_LANGUAGE) {
        OnLanguage(LanguageOfCommand(nId, IDM_FIRST_LANGUAGE));
        return true;
    }
    switch (nId) {
    case IDC_MAIN_ACTIVATE:
        m_activity.OnActivate();
        return true;
    case IDC_MAIN_CLEANUP:
        m_activity.OnCleanup();
        return true;
    case IDC_MAIN_SELECT_TEAMS:
        m_activity.OnSelectTeams();
        return true;
    case IDC_MAIN_QUIT:
        SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
        return true;
    case IDC_MAIN_SETTINGS:
        OnSettings();
        return true;
    case IDC_MAIN_DEFINE_KEY:
        OnDefineKey();
        return true;
    case IDM_CLEAR_LIST:
        m_lbLog.Clear();
        return true;
    case IDM_RESTORE_ORIGINALS:
        OnRestoreOriginals();
        return true;
    case IDM_CHECK_PATCHES:
        m_activity.OnCheckPatches();
        return true;
    case IDM_AUTODETECT_LANGUAGE:
        OnLanguage(GetOsLanguage());
        return true;
    case IDC_MAIN_HELP:
        OnHelpCommand();
        return true;
    case IDC_MAIN_ABOUT:
        OnAbout();
        return true;
    default:
        return false;
    }
}

// Enter does not close the main window.
void CMainDlg::OnOK() {}

// Esc does nothing: a player who presses it to leave a dialog or the game's menu must not quit Kickora and
// leave the game's saves unwatched. The close box, Alt+F4 and Quit still close the window.
void CMainDlg::OnCancel() {}

bool CMainDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) {
    switch (nMsg) {
    case WM_THREAD_ENDED:
        m_activity.OnThreadEnded(static_cast<int>(wParam));
        UpdateIdleCommands();
        SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, 0);
        *pResult = TRUE;
        return true;
    case WM_CLOSE:
        m_activity.OnClose();
        UpdateIdleCommands();
        *pResult = TRUE;
        return true;
    case WM_HELP:
        OnHelpCommand();
        *pResult = TRUE;
        return true;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != IDM_ABOUTBOX) return false;
        OnAbout();
        *pResult = TRUE;
        return true;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        // The default handling runs as well.
        return false;
    case WM_PAINT:
        if (!OnPaintIconic()) return false;
        *pResult = TRUE;
        return true;
    case WM_QUERYDRAGICON:
        // One of the messages whose result the dialog procedure returns itself.
        *pResult = reinterpret_cast<INT_PTR>(m_hIcon);
        return true;
    default:
        return false;
    }
}

void CMainDlg::OnSettings() {
    if (!m_pSettings) return;
    CRunOptions options = m_pSettings->GetRunOptions();
    CSettingsDlg dlg;
    static_cast<CSettingsChoices&>(dlg) = ChoicesFromOptions(options);
    if (dlg.Run(m_hWnd, IDD_SETTINGS) != IDOK) return;
    ChoicesToOptions(dlg, &options);
    // Nothing is saved here: the record reaches the file at the next save.
    m_pSettings->SetRunOptions(options);
}

void CMainDlg::OnDefineKey() {
    if (!m_pSettings) return;
    CHotkeyDlg dlg;
    dlg.m_nKey = m_pSettings->GetForceKey();
    dlg.Run(m_hWnd, IDD_HOTKEY);
    // The dialog changes the key only when it captured one, whichever way it ended.
    m_pSettings->SetForceKey(dlg.m_nKey);
    std::snprintf(m_szBuf, sizeof(m_szBuf), "%s %.2X", Lang().m_pszActualKey, static_cast<unsigned>(dlg.m_nKey));
    LogLine(m_szBuf);
}

void CMainDlg::UpdateIdleCommands() {
    HMENU hMenu = GetMenu(m_hWnd);
    if (!hMenu) return;
    EnableMenuItem(hMenu, IDM_RESTORE_ORIGINALS,
                   MF_BYCOMMAND | (m_activity.CanRestoreOriginals() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(hMenu, IDM_CHECK_PATCHES, MF_BYCOMMAND | (m_activity.CanCheckPatches() ? MF_ENABLED : MF_GRAYED));
}

void CMainDlg::OnRestoreOriginals() {
    if (!m_pSettings || !m_activity.CanRestoreOriginals()) return;
    // The files are listed in the log before the box asks, which gives only their numbers.
    const COriginalsCount count = CountOriginals(m_pSettings->m_szAppDir, m_pSettings->m_szGameDir, &m_lbLog);
    // Nothing to ask about: the restore only says so.
    if (count.m_nPutBack == 0 && count.m_nRemoved == 0) {
        m_activity.OnRestoreOriginals();
        return;
    }
    const CLanguageTable& lang = Lang();
    char szText[kLineSize];
    std::snprintf(szText, sizeof(szText), "%s %d\r\n%s %d\r\n\r\n%s", lang.m_pszRestoreToPutBack, count.m_nPutBack,
                  lang.m_pszRestoreToRemove, count.m_nRemoved, lang.m_pszRestoreQuestion);
    if (MessageBoxA(m_hWnd, szText, lang.m_pszRestoreOriginals, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_activity.OnRestoreOriginals();
}

void CMainDlg::OnAbout() {
    CAboutDlg dlg;
    dlg.Run(m_hWnd, IDD_ABOUT);
}

void CMainDlg::OnHelpCommand() {
    if (m_pSettings) ShowLanguageHelp(m_pSettings->m_szAppDir);
}

void CMainDlg::OnLanguage(int32_t nLanguage) {
    SetLanguage(nLanguage);
    ApplyLanguage();
}

void CMainDlg::ApplyLanguage() {
    const CLanguageTable& lang = Lang();
    HMENU hMenu = GetMenu(m_hWnd);
    if (hMenu) {
        SetMenuEntryText(hMenu, IDC_MAIN_ACTIVATE, MF_BYCOMMAND, m_activity.ActivateText());
        // During a by-hand switch the entry keeps offering its cancel, in the new language.
        SetMenuEntryText(hMenu, IDC_MAIN_SELECT_TEAMS, MF_BYCOMMAND, m_activity.SelectTeamsText());
        for (const CMenuText& text : kMenuTexts)
            SetMenuEntryText(hMenu, static_cast<UINT>(text.nCommand), MF_BYCOMMAND, lang.*(text.pEntry));
        for (UINT i = 0; i < sizeof(kTopMenuTexts) / sizeof(kTopMenuTexts[0]); ++i)
            SetMenuEntryText(hMenu, i, MF_BYPOSITION, lang.*(kTopMenuTexts[i]));
    }
    SetDlgItemTextA(m_hWnd, IDC_MAIN_ACTIVATE, m_activity.ActivateText());
    ApplyTexts(m_hWnd, kMainTexts);
    SetWindowTextA(m_hWnd, lang.m_pszWindowTitle);
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DrawMenuBar(m_hWnd);
}

void CMainDlg::OnSize(UINT nType, int nWidth, int nHeight) {
    // A minimised window has the icon's size: growing it to the minimum would undo the minimising.
    if (!m_bReady || nType == SIZE_MINIMIZED) return;
    RECT rcWindow;
    GetWindowRect(m_hWnd, &rcWindow);
    const int nOuterWidth = rcWindow.right - rcWindow.left;
    const int nOuterHeight = rcWindow.bottom - rcWindow.top;
    if (nOuterWidth < kMinWidth) {
        SetWindowPos(m_hWnd, nullptr, 0, 0, kMinWidth, nOuterHeight < kMinHeight ? kMinHeight : nOuterHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (nOuterHeight < kMinHeight) {
        SetWindowPos(m_hWnd, nullptr, 0, 0, nOuterWidth, kMinHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // The log list fills the width and the height below the patch frame and the buttons (81 pixels at the
    // standard font; taken from the list itself, so another font size keeps the layout).
    HWND hList = Item(IDC_MAIN_LOG);
    if (!hList) return;
    RECT rcList;
    GetWindowRect(hList, &rcList);
    POINT ptTop = {rcList.left, rcList.top};
    ScreenToClient(m_hWnd, &ptTop);
    const int nListHeight = nHeight - ptTop.y;
    SetWindowPos(hList, nullptr, 0, 0, nWidth, nListHeight > 0 ? nListHeight : 0,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CMainDlg::OnPaintIconic() {
    if (!IsIconic(m_hWnd)) return false;
    PAINTSTRUCT ps;
    HDC hDc = BeginPaint(m_hWnd, &ps);
    SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(hDc), 0);
    RECT rcClient;
    GetClientRect(m_hWnd, &rcClient);
    const int nX = (rcClient.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int nY = (rcClient.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(hDc, nX, nY, m_hIcon);
    EndPaint(m_hWnd, &ps);
    return true;
}

// IActivityWindow.

void CMainDlg::SetMenuText(ActivityItem item, const char* pszText) {
    HMENU hMenu = GetMenu(m_hWnd);
    if (!hMenu) return;
    const UINT nCommand = item == ActivityItem::Activate ? IDC_MAIN_ACTIVATE : IDC_MAIN_SELECT_TEAMS;
    SetMenuEntryText(hMenu, nCommand, MF_BYCOMMAND, pszText);
    DrawMenuBar(m_hWnd);
}

bool CMainDlg::RunTeamsDialog(char* pszHome, char* pszAway, char* pszDivision) {
    CTeamsDlg dlg;
    dlg.m_pSettings = m_pSettings;
    if (dlg.Run(m_hWnd, IDD_TEAMS) != IDOK) return false;
    SafeCopy(pszHome, kNameSize, dlg.m_szHome);
    SafeCopy(pszAway, kNameSize, dlg.m_szAway);
    SafeCopy(pszDivision, kNameSize, dlg.m_szDivision);
    return true;
}

void CMainDlg::ShowHiddenConsoles() {
    EnumWindows(ShowHiddenTty, 0);
}

void CMainDlg::PostThreadEnded(int nThread) {
    PostMessageA(m_hWnd, WM_THREAD_ENDED, static_cast<WPARAM>(nThread), 0);
}

void CMainDlg::PostClose() {
    PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
}

void CMainDlg::EndWindow() {
    EndDialog(m_hWnd, IDCANCEL);
}
