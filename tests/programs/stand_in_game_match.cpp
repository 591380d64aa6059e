// stand_in_game_match.cpp: the panel is plain child windows of the game's window: combo boxes that can be
// typed into (a team without a patch folder shows Kickora's fallback to Neutral) and a push button.
#include "tests/programs/stand_in_game_match.h"

#include <algorithm>
#include <vector>

#include "tests/programs/stand_in_game_save.h"

namespace {
constexpr int kMargin = 10;
constexpr int kCaptionWidth = 60;
constexpr int kComboWidth = 220;
constexpr int kRowHeight = 28;

// The comparison ignores case, so "neutral" and "NEUTRAL" match as well.
bool IsNamed(const char* pszName, const char* pszOther) { return lstrcmpiA(pszName, pszOther) == 0; }

// Subfolder names of a folder, sorted; with cPrefix only those that begin with it, without the prefix.
std::vector<std::string> Folders(const std::string& dir, char cPrefix) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((dir + "\\*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) return names;
    do {
        // The dot test drops "." and ".." along with hidden-style names.
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || data.cFileName[0] == '.') continue;
        const char* pszName = data.cFileName;
        // With the prefix '_' a folder "_Premier" yields "Premier", and "Teams" is passed over.
        // Without a prefix it is the other way round: the "_" folders are left out.
        if (cPrefix) {
            if (pszName[0] != cPrefix) continue;
            ++pszName;
        } else if (pszName[0] == '_') {
            continue;
        }
        // Neutral is Kickora's stand-in for teams without a patch, not a team of the game.
        if (*pszName && !IsNamed(pszName, "Neutral")) names.push_back(pszName);
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
    // The sort goes by byte value, so upper-case names come before lower-case ones.
    std::sort(names.begin(), names.end());
    return names;
}

HWND Child(HWND hParent, const char* pszClass, const char* pszText, DWORD nStyle, int x, int y, int w, int h, int nId) {
    // For a child window the menu argument carries the control ID, which is how GetDlgItemText and
    // WM_COMMAND identify it later.
    HWND hChild = CreateWindowA(pszClass, pszText, WS_CHILD | WS_VISIBLE | nStyle, x, y, w, h, hParent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), nullptr, nullptr);
    // Controls start with the old system font. The stock font is shared and needs no deleting.
    SendMessageA(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return hChild;
}

void Combo(HWND hWnd, int nRow, const char* pszCaption, int nId, const std::vector<std::string>& items,
           size_t nSelected) {
    const int y = kMargin + kRowHeight * nRow;
    Child(hWnd, "STATIC", pszCaption, 0, kMargin, y + 3, kCaptionWidth, 18, -1);
    // The height of 160 includes the list that drops down, not just the edit field.
    HWND hCombo = Child(hWnd, "COMBOBOX", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                        kMargin + kCaptionWidth, y, kComboWidth, 160, nId);
    for (const std::string& item : items) SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // An index past the end leaves the box empty: with a single team, Away asks for item 1 and
    // starts without a choice.
    if (nSelected < items.size()) SendMessageA(hCombo, CB_SETCURSEL, nSelected, 0);
}

// Reads typed text as well as a chosen item; at most 63 characters are kept.
std::string ItemText(HWND hWnd, int nId) {
    char szText[64] = {};
    GetDlgItemTextA(hWnd, nId, szText, sizeof(szText));
    return szText;
}
}  // namespace

void CreateMatchPanel(HWND hWnd, const std::string& teamsDir) {
    const std::vector<std::string> teams = Folders(teamsDir, 0);
    // Cuts off the last path component: "C:\K\Teams" gives "C:\K", where the division folders are
    // looked for. The Teams path must therefore not end in a backslash.
    const std::string programDir = teamsDir.substr(0, teamsDir.find_last_of('\\'));
    // Home starts at item 0 and Away at item 1, so the first offer is a match between two
    // different teams.
    Combo(hWnd, 0, "Home", kMatchHome, teams, 0);
    Combo(hWnd, 1, "Away", kMatchAway, teams, 1);
    Combo(hWnd, 2, "Division", kMatchDivision, Folders(programDir, '_'), 0);
    const int y = kMargin + kRowHeight * 3 + 4;
    Child(hWnd, "BUTTON", "Save match", BS_DEFPUSHBUTTON | WS_TABSTOP, kMargin + kCaptionWidth, y, 110, 26, kMatchSave);
    Child(hWnd, "STATIC", "Choose the next match and save it: Kickora switches the patches.", SS_LEFT, kMargin, y + 36,
          kCaptionWidth + kComboWidth + 40, 34, kMatchStatus);
    // The client area the controls need: 20 + 60 + 220 + 40 = 340 wide and, with y = 98, 98 + 36 +
    // 34 + 10 = 178 high.
    RECT rc = {0, 0, 2 * kMargin + kCaptionWidth + kComboWidth + 40, y + 36 + 34 + kMargin};
    // Adds the frame and title bar around the client area. The left and top edges become negative,
    // so the outer size is taken as a difference below.
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    SetWindowPos(hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
}

bool OnMatchCommand(HWND hWnd, WPARAM wParam, std::string* pRecordLine) {
    // The combo boxes send WM_COMMAND too, when their selection or text changes. Those return
    // false, so the caller records nothing for them.
    if (LOWORD(wParam) != kMatchSave || HIWORD(wParam) != BN_CLICKED) return false;
    const CMatch match{ItemText(hWnd, kMatchHome), ItemText(hWnd, kMatchAway), ItemText(hWnd, kMatchDivision)};
    const int nSlot = SaveMatch(match);
    const std::string what = match.home + " v " + match.away + " (" + match.division + ")";
    // Slots count from 0 in the code and from 1 in the texts: index 0 is shown as "slot 1".
    const std::string line =
        nSlot < 0 ? "save failed: " + what : "saved slot " + std::to_string(nSlot + 1) + ": " + what;
    SetDlgItemTextA(
        hWnd, kMatchStatus,
        (nSlot < 0 ? "The save failed." : "Saved in slot " + std::to_string(nSlot + 1) + ": " + what).c_str());
    if (pRecordLine) *pRecordLine = line;
    return true;
}
