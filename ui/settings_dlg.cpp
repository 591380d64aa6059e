// settings_dlg.cpp: the settings dialog.
#include "ui/settings_dlg.h"

#include <commdlg.h>

#include "common/text.h"
#include "ui/dialog_texts.h"
#include "ui/resource.h"

namespace {

// Fills the settings dialog from its members, keeps the shell path controls in step with the
// interpreter choice, and reads the choices back. Members and controls are two copies of one
// state: OnInit writes the controls first, and from then on a click on an interpreter button or OK
// copies the controls back. The shell path goes its own way, from member to edit field, and
// changes only when a file is picked. Members can therefore change before OK, so they count as the
// user's choice only after IDOK.
constexpr CDialogText kSettingsTexts[] = {
    {IDC_SETTINGS_INTERP_GROUP, &CLanguageTable::m_pszInterpreterGroup},
    {IDC_SETTINGS_INTERNAL, &CLanguageTable::m_pszInternal},
    {IDC_SETTINGS_EXTERNAL, &CLanguageTable::m_pszExternal},
    {IDC_SETTINGS_SHELL_GROUP, &CLanguageTable::m_pszDosPromptGroup},
    {IDC_SETTINGS_WINDOW_GROUP, &CLanguageTable::m_pszPatchWindowGroup},
    {IDC_SETTINGS_HIDDEN, &CLanguageTable::m_pszHidden},
    {IDC_SETTINGS_VISIBLE, &CLanguageTable::m_pszVisible},
    {IDC_SETTINGS_VISIBLE_NOTE, &CLanguageTable::m_pszVisibleNote},
    {IDC_SETTINGS_START_GAME, &CLanguageTable::m_pszStartGameOnActivate},
    {IDC_SETTINGS_AUTO_ACTIVATE, &CLanguageTable::m_pszActivateOnStartup},
    {IDOK, &CLanguageTable::m_pszOk},
    {IDCANCEL, &CLanguageTable::m_pszCancel},
};

// The radio button of a pair that is checked: 0 the first, 1 the second, -1 none.
int CheckedOfPair(HWND hDlg, int nFirstId) {
    // Both pair helpers need the two buttons to have consecutive ids.
    if (IsDlgButtonChecked(hDlg, nFirstId) == BST_CHECKED) return 0;
    if (IsDlgButtonChecked(hDlg, nFirstId + 1) == BST_CHECKED) return 1;
    return -1;
}

// An index of -1 clears both buttons, so a pair without a choice survives the trip through the
// controls.
void CheckPair(HWND hDlg, int nFirstId, int nIndex) {
    CheckDlgButton(hDlg, nFirstId, nIndex == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hDlg, nFirstId + 1, nIndex == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// The language's filter text separates its parts with '|'; the file dialog wants '\0' and a final "\0\0".
void FormFilter(const char* pszText, char* pszOut, size_t nSize) {
    // One byte less is offered to the copy, so that text filling the buffer still has room for the
    // second '\0'. With 256 bytes the copy gets 255 and byte 255 is kept back.
    SafeCopy(pszOut, nSize - 1, pszText);
    // A replaced '|' does not end the loop, as p moves on before the next test: "A|*.a|" becomes
    // "A\0*.a\0" followed by the copy's own '\0'.
    for (char* p = pszOut; *p; ++p) {
        if (*p == '|') *p = '\0';
    }
    pszOut[nSize - 1] = '\0';
}

}  // namespace

BOOL CSettingsDlg::OnInit() {
    // Must come before UpdateEnabling, which reads the controls back and would otherwise overwrite
    // the members with the dialog's initial state.
    MembersToControls();
    SetDlgItemTextA(m_hWnd, IDC_SETTINGS_SHELL, m_szShell);
    ApplyTexts(m_hWnd, kSettingsTexts);
    SetWindowTextA(m_hWnd, Lang().m_pszSettingsTitle);
    UpdateEnabling();
    return TRUE;
}

bool CSettingsDlg::OnCommand(int nId, int nCode) {
    switch (nId) {
    case IDC_SETTINGS_INTERNAL:
    case IDC_SETTINGS_EXTERNAL:
        if (nCode == BN_CLICKED) UpdateEnabling();
        return true;
    case IDC_SETTINGS_BROWSE:
        if (nCode == BN_CLICKED) BrowseShell();
        return true;
    default:
        return false;
    }
}

void CSettingsDlg::OnOK() {
    ControlsToMembers();
    EndDialog(m_hWnd, IDOK);
}

void CSettingsDlg::MembersToControls() {
    CheckDlgButton(m_hWnd, IDC_SETTINGS_START_GAME, m_bStartGame ? BST_CHECKED : BST_UNCHECKED);
    CheckPair(m_hWnd, IDC_SETTINGS_HIDDEN, m_nPatchWindow);
    CheckDlgButton(m_hWnd, IDC_SETTINGS_AUTO_ACTIVATE, m_bAutoActivate ? BST_CHECKED : BST_UNCHECKED);
    CheckPair(m_hWnd, IDC_SETTINGS_INTERNAL, m_nInterpreter);
}

void CSettingsDlg::ControlsToMembers() {
    m_bStartGame = IsDlgButtonChecked(m_hWnd, IDC_SETTINGS_START_GAME) == BST_CHECKED ? 1 : 0;
    m_nPatchWindow = CheckedOfPair(m_hWnd, IDC_SETTINGS_HIDDEN);
    m_bAutoActivate = IsDlgButtonChecked(m_hWnd, IDC_SETTINGS_AUTO_ACTIVATE) == BST_CHECKED ? 1 : 0;
    m_nInterpreter = CheckedOfPair(m_hWnd, IDC_SETTINGS_INTERNAL);
}

// Refreshes all choice members, not just the interpreter. With neither button checked the value is
// -1, which enables the path controls just as external (1) does.
void CSettingsDlg::UpdateEnabling() {
    ControlsToMembers();
    // The path belongs to the external interpreter only.
    const BOOL bExternal = m_nInterpreter != 0 ? TRUE : FALSE;
    EnableWindow(Item(IDC_SETTINGS_SHELL_GROUP), bExternal);
    EnableWindow(Item(IDC_SETTINGS_SHELL), bExternal);
    EnableWindow(Item(IDC_SETTINGS_BROWSE), bExternal);
}

void CSettingsDlg::BrowseShell() {
    char szFilter[256];
    FormFilter(Lang().m_pszFileFilter, szFilter, sizeof(szFilter));
    char szFile[kMaxPath];
    // The buffer serves both ways: the current path goes in as the initial name, the picked one
    // comes out.
    SafeCopy(szFile, sizeof(szFile), m_szShell);

    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_hWnd;
    ofn.lpstrFilter = szFilter;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof(szFile);
    // OFN_NOCHANGEDIR: a switch on a worker thread relies on the current directory; the browser must not move it.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ENABLESIZING | OFN_EXPLORER | OFN_HIDEREADONLY |
                OFN_NOCHANGEDIR;
    // Cancelling leaves both the member and the edit field as they were.
    if (!GetOpenFileNameA(&ofn)) return;
    SafeCopy(m_szShell, sizeof(m_szShell), szFile);
    SetDlgItemTextA(m_hWnd, IDC_SETTINGS_SHELL, m_szShell);
}
