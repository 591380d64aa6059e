// teams_dlg.cpp: the team selection dialog. It shows the patch folders that ListTeamFolders finds.
#include "ui/teams_dlg.h"

#include <cstdio>
#include <string>

#include "common/text.h"
#include "core/team_choices.h"
#include "ui/dialog_texts.h"
#include "ui/help.h"
#include "ui/resource.h"

namespace {

constexpr CDialogText kTeamsTexts[] = {
    {IDC_TEAMS_HOME_CAPTION, &CLanguageTable::m_pszHome},
    {IDC_TEAMS_AWAY_CAPTION, &CLanguageTable::m_pszAway},
    {IDC_TEAMS_DIVISION_CAPTION, &CLanguageTable::m_pszDivision},
    {IDOK, &CLanguageTable::m_pszOk},
    {IDCANCEL, &CLanguageTable::m_pszCancel},
};

// Reads entry nIndex of the list; false for an entry that does not fit the buffer, which is passed over.
bool ReadEntry(HWND hList, LRESULT nIndex, char* pszText, size_t nSize) {
    if (SendMessageA(hList, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0) >= static_cast<LRESULT>(nSize))
        return false;
    SendMessageA(hList, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(pszText));
    return true;
}

// Selects entry 0, then every entry equal to the name ignoring case, so the last equal one stays selected.
void Preselect(HWND hList, const char* pszName) {
    SendMessageA(hList, CB_SETCURSEL, 0, 0);
    const LRESULT nCount = SendMessageA(hList, CB_GETCOUNT, 0, 0);
    char szEntry[kLineSize];
    for (LRESULT i = 0; i < nCount; ++i) {
        if (!ReadEntry(hList, i, szEntry, sizeof(szEntry))) continue;
        if (CompareNoCase(szEntry, pszName) == 0) SendMessageA(hList, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    }
}

void LogLeftOut(const char* pszFolder) {
    char szLine[kLineSize];
    std::snprintf(szLine, sizeof(szLine), "%s %s", Lang().m_pszFolderNameTooLong, pszFolder);
    LogLine(szLine);
}

}  // namespace

BOOL CTeamsDlg::OnInit() {
    m_szHome[0] = m_szAway[0] = m_szDivision[0] = '\0';
    HWND hHome = Item(IDC_TEAMS_HOME);
    HWND hAway = Item(IDC_TEAMS_AWAY);
    HWND hDivision = Item(IDC_TEAMS_DIVISION);

    if (m_pSettings) FillLists(hHome, hDivision);
    // Inserting at a position does not sort: "[No patch]" stays first, the away list keeps the home order.
    const char* pszNoPatch = Lang().m_pszNoPatch;
    SendMessageA(hHome, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(pszNoPatch));
    SendMessageA(hDivision, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(pszNoPatch));
    const LRESULT nCount = SendMessageA(hHome, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < nCount; ++i) {
        if (!ReadEntry(hHome, i, m_szText, sizeof(m_szText))) continue;
        SendMessageA(hAway, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_szText));
    }

    CInstalledNames installed = {};
    if (m_pSettings) installed = m_pSettings->GetInstalledNames();
    Preselect(hHome, installed.m_szHome);
    Preselect(hAway, installed.m_szAway);
    Preselect(hDivision, installed.m_szDivision);

    ApplyTexts(m_hWnd, kTeamsTexts);
    SetWindowTextA(m_hWnd, Lang().m_pszTeamsTitle);
    return TRUE;
}

void CTeamsDlg::FillLists(HWND hHome, HWND hDivision) {
    const CTeamFolders lists = ListTeamFolders(m_pSettings->m_szAppDir);
    for (const std::string& division : lists.m_divisions)
        SendMessageA(hDivision, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(division.c_str()));
    for (const std::string& team : lists.m_teams)
        SendMessageA(hHome, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(team.c_str()));
    for (const std::string& folder : lists.m_tooLong) LogLeftOut(folder.c_str());
}

void CTeamsDlg::OnOK() {
    TakeChoice(IDC_TEAMS_HOME, m_szHome);
    TakeChoice(IDC_TEAMS_AWAY, m_szAway);
    TakeChoice(IDC_TEAMS_DIVISION, m_szDivision);
    EndDialog(m_hWnd, IDOK);
}

void CTeamsDlg::TakeChoice(int nListId, char* pszName) {
    HWND hList = Item(nListId);
    const LRESULT nIndex = SendMessageA(hList, CB_GETCURSEL, 0, 0);
    // Entry 0 is "[No patch]"; no selection (CB_ERR) leaves the name empty as well.
    if (nIndex <= 0) return;
    if (!ReadEntry(hList, nIndex, m_szText, sizeof(m_szText))) return;
    SafeCopy(pszName, kNameSize, m_szText);
}

bool CTeamsDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult) {
    (void)wParam;
    (void)lParam;
    if (nMsg != WM_HELP) return false;
    if (m_pSettings) ShowLanguageHelp(m_pSettings->m_szAppDir);
    *pResult = TRUE;
    return true;
}
