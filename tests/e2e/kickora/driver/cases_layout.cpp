// cases_layout.cpp: the main window's size, keys and log list, and every control where the dialog tables put
// them, in dialog units.
#include "tests/e2e/kickora/driver/cases.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/kickora/driver/case_checks.h"

namespace {
// The whole window with its frame, in screen coordinates. If the call fails the rectangle stays
// zero, and a size check on it fails.
RECT Outer(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}
}  // namespace

void MinimumSize(CCase& c) {
    if (!StartKickora(c)) return;
    // The smallest size is 356 x 192, and width and height are held to it separately: 300 x 500
    // becomes 356 x 500, 500 x 150 becomes 500 x 192, and 640 x 420 stays as asked.
    const struct {
        int w, h, wantW, wantH;
    } sizes[] = {{200, 100, 356, 192}, {300, 500, 356, 500}, {500, 150, 500, 192}, {640, 420, 640, 420}};
    for (const auto& size : sizes) {
        // SWP_NOMOVE makes the two zeros for the position meaningless; only the size changes.
        SetWindowPos(c.hMain, nullptr, 0, 0, size.w, size.h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Sleep(200);
        const RECT rc = Outer(c.hMain);
        const std::string asked = std::to_string(size.w) + " x " + std::to_string(size.h);
        c.Check(rc.right - rc.left == size.wantW && rc.bottom - rc.top == size.wantH,
                "asked " + asked + ", got " + std::to_string(rc.right - rc.left) + " x " +
                    std::to_string(rc.bottom - rc.top));
        RECT client = {}, list = {};
        GetClientRect(c.hMain, &client);
        GetWindowRect(GetDlgItem(c.hMain, kLog), &list);
        // A client rectangle starts at 0,0, so right and bottom are its width and height. The
        // list's own rectangle is in screen coordinates and needs the subtraction. With a client
        // height of 300 the list must be 219 high.
        c.Check(list.right - list.left == client.right && list.bottom - list.top == client.bottom - 81,
                "at " + asked + " the log list is the client width and its height less 81: list " +
                    std::to_string(list.right - list.left) + " x " + std::to_string(list.bottom - list.top) +
                    ", client " + std::to_string(client.right) + " x " + std::to_string(client.bottom));
    }
    CloseAndCheck(c);
}

void EnterDoesNothing(CCase& c) {
    if (!StartKickora(c)) return;
    // Taken before the key press, so the comparison at the end does not depend on which start-up
    // lines there are.
    const std::vector<std::string> before = LogLines(c);
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    // Enter is tried twice: as a real key with the focus in the log list, and as the IDOK command
    // that a dialog makes of it.
    PressKey(VK_RETURN);
    PostCommand(c.hMain, IDOK);
    Sleep(700);
    c.Check(IsWindowVisible(c.hMain) && !KickoraEnded(c, 0), "Enter leaves the window open");
    // A timeout of 0 is enough here, because the pause above already gave a dialog time to appear.
    c.Check(WaitDialog(c, "", 0) == nullptr, "Enter opens nothing");
    CheckLines(c, LogLines(c), before, "Enter adds no line");
    CloseAndCheck(c);
}

// Alt+F is the File menu's: the small F button has no mnemonic that could take it to the key dialog, where the
// next key pressed would become the Force-Windows key.
void AltFOpensTheFileMenu(CCase& c) {
    if (!StartKickora(c)) return;
    const DWORD nPid = c.kickoraProcess.dwProcessId;
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKeys({VK_MENU, 'F'});
    // A menu that is open is a window of the menu class in Kickora's process.
    const bool bOpen = WaitFor(
        [&] {
            // The class #32768 is the system's own for popup menus. Finding the window is not
            // enough; it must be visible too.
            HWND hMenu = FindWindowOf(nPid, L"#32768", "");
            return hMenu && IsWindowVisible(hMenu);
        },
        2000);
    c.Check(bOpen, "Alt+F opens a menu");
    c.Check(WaitDialog(c, kEnglish.keyTitle, 300) == nullptr, "Alt+F does not open the key dialog");
    // The menu is read before A is pressed, so the text compared below belongs to the menu as it
    // was when Alt+F opened it.
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    PressKey('A');  // in the open File menu: its Activate
    // The button's text changes to "deactivate" only if A reached the Activate entry, which shows
    // which menu was open.
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.deactivate; }, 2000),
            "the menu that opened is File: its A activates");
    CheckText(c, MenuPathText(menu, "0"), kEnglish.menuFile, "the first menu");
    // The same command switches back, so Kickora is no longer activated when it is closed.
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.activate; }, 3000), "deactivated again");
    // The key dialog logs this line when it ends, even when the key is kept, so its absence shows
    // that the dialog never came and went unnoticed.
    c.Check(!HasLineStarting(LogLines(c), kEnglish.actualKey), "no key was defined: " + Listed(LogLines(c)));
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "the Force-Windows key is unchanged (6D)");
}

void ClearList(CCase& c) {
    if (!StartKickora(c)) return;
    // The list must hold something first, or emptying it would prove nothing.
    c.Check(LogLines(c).size() == 2, "two start-up lines");
    PostCommand(c.hMain, kClearList);
    c.Check(WaitFor([&] { return LogLines(c).empty(); }, 1000), "Clear list empties the log list");
    PostCommand(c.hMain, kClearList);
    Sleep(300);
    c.Check(LogLines(c).empty() && IsWindowVisible(c.hMain), "Clear list on an empty list does nothing");
    CloseAndCheck(c);
}

namespace {
// One row of a dialog table: a control's id, then its position and size in dialog units, measured
// from the top left of the dialog's client area.
struct CPlace {
    int nId, x, y, w, h;  // h 0: not checked (a combo box's height is that of its open list)
};

// Checks each control's place against the table. The dialog-unit scale comes from the dialog's client size, or,
// for the resizable main window, from group box 1012 (220 x 45).
void CheckLayout(CCase& c, HWND hDlg, const std::string& name, int nDlgW, int nDlgH, const std::vector<CPlace>& table,
                 bool bFromGroupBox = false) {
    RECT client = {};
    GetClientRect(hDlg, &client);
    // Pixels per dialog unit, kept as fractions and separately for each direction, since the two
    // scales can differ. A client width of 366 for 183 units gives 2.0.
    double fx = static_cast<double>(client.right) / nDlgW, fy = static_cast<double>(client.bottom) / nDlgH;
    if (bFromGroupBox) {
        // The group box keeps its size when the window is resized, so it gives a scale that the
        // window's current size does not disturb. If it is 330 pixels wide, fx is 1.5.
        RECT group = {};
        GetWindowRect(GetDlgItem(hDlg, 1012), &group);
        fx = (group.right - group.left) / 220.0, fy = (group.bottom - group.top) / 45.0;
    }
    for (const CPlace& place : table) {
        HWND hItem = GetDlgItem(hDlg, place.nId);
        // A missing control is recorded and skipped; the rows after it are still checked.
        if (!c.Check(hItem != nullptr, name + ": control " + std::to_string(place.nId) + " exists")) continue;
        RECT rc = {};
        GetWindowRect(hItem, &rc);
        // Turns the screen rectangle into the dialog's client coordinates, which the table uses. A
        // RECT is passed as its two corner points, hence the 2.
        MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
        // Dialog units become pixels with rounding; one pixel either way is rounding, more is a misplaced control.
        auto within = [](long px, int du, double f) { return std::labs(px - std::lround(du * f)) <= 1; };
        // Position and size are compared one by one. With a scale of 1.5, x 5 is 7.5 pixels,
        // rounded to 8, so 7 to 9 pass; a width of 165 is 247.5, rounded to 248, so 247 to 249
        // pass.
        const bool bOk = within(rc.left, place.x, fx) && within(rc.top, place.y, fy) &&
                         within(rc.right - rc.left, place.w, fx) &&
                         (place.h == 0 || within(rc.bottom - rc.top, place.h, fy));
        // The text gives the place in units, in expected pixels and in actual pixels, so a failure
        // can be judged from the report alone. snprintf cuts a longer text off at the buffer's
        // end.
        char szWhat[200];
        std::snprintf(szWhat, sizeof(szWhat),
                      "%s: control %d at %d,%d %dx%d dialog units (%.0f,%.0f %.0fx%.0f px), got %ld,%ld %ldx%ld px",
                      name.c_str(), place.nId, place.x, place.y, place.w, place.h, place.x * fx, place.y * fy,
                      place.w * fx, place.h * fy, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        c.Check(bOk, szWhat);
    }
}

// Passes when all the wanted bits are set and ignores any others. A wanted style of 0 would
// therefore pass for any control, so pass only styles that have bits. A missing control reads as 0
// and fails.
void CheckStyle(CCase& c, HWND hDlg, int nId, LONG nStyle, const std::string& what) {
    const LONG nHas = GetWindowLongW(GetDlgItem(hDlg, nId), GWL_STYLE);
    char szStyles[64];
    std::snprintf(szStyles, sizeof(szStyles), " (style %08lX, wanted bits %08lX)", static_cast<unsigned long>(nHas),
                  static_cast<unsigned long>(nStyle));
    c.Check((nHas & nStyle) == nStyle, what + szStyles);
}
}  // namespace

// Takes the main window and then the dialogs one after another, closing each before the next is
// opened. A dialog that does not open is passed over and the rest are still checked.
void Layout(CCase& c) {
    if (!StartKickora(c)) return;
    CheckLayout(c, c.hMain, "main window", 232, 145,
                {{1012, 0, 0, 220, 45},
                 {1013, 5, 10, 30, 10},
                 {1007, 40, 10, 65, 11},
                 {1014, 110, 10, 35, 10},
                 {1009, 150, 10, 65, 11},
                 {1015, 5, 27, 30, 10},
                 {1010, 40, 27, 65, 11},
                 {1004, 110, 25, 50, 15},
                 {1005, 165, 25, 50, 15},
                 {1000, 221, 1, 10, 9},
                 {1001, 221, 12, 10, 9},
                 {1003, 221, 24, 10, 9},
                 {57664, 221, 35, 10, 10}},
                true);
    // List and combo boxes keep their border and scroll-bar bits to themselves (they draw and show them as
    // needed), so only the list styles can be read from outside.
    CheckStyle(c, c.hMain, kLog, LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
               "the log list: sort style, notifying, no integral height");
    for (int nId : {kHelp, kSettings, kDefineKey, kAbout})
        CheckStyle(c, c.hMain, nId, BS_FLAT, "button " + std::to_string(nId) + " is flat");
    const struct {
        int nId;
        const char* pszText;
    } small[] = {{kHelp, "H"}, {kSettings, "C"}, {kDefineKey, "F"}, {kAbout, "?"}};
    for (const auto& button : small) CheckText(c, ItemText(c.hMain, button.nId), button.pszText, "small button text");
    // The sunken look may show as the static control's own style or as an extended edge style;
    // either one is accepted.
    for (int nId : {kHomeLabel, kAwayLabel, kDivisionLabel})
        c.Check((GetWindowLongW(GetDlgItem(c.hMain, nId), GWL_STYLE) & SS_SUNKEN) ||
                    (GetWindowLongW(GetDlgItem(c.hMain, nId), GWL_EXSTYLE) & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE)),
                "label " + std::to_string(nId) + " has a sunken edge");

    HWND hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (hDlg) {
        // 1024 is wider than its table's 165: its Spanish text needs the room (the dialog is 183 wide).
        CheckLayout(c, hDlg, "settings dialog", 183, 166,
                    {{1042, 0, 0, 183, 25},
                     {1044, 5, 10, 75, 10},
                     {1045, 87, 10, 88, 10},
                     {1026, 0, 30, 183, 27},
                     {1020, 4, 40, 160, 12},
                     {1021, 164, 40, 13, 12},
                     {1027, 0, 60, 183, 49},
                     {1022, 4, 70, 50, 10},
                     {1023, 64, 70, 110, 10},
                     {1028, 4, 82, 170, 25},
                     {1025, 5, 126, 171, 9},
                     {IDOK, 20, 145, 50, 14},
                     {IDCANCEL, 105, 145, 50, 14}});
        CheckStyle(c, hDlg, 1020, ES_READONLY | ES_AUTOHSCROLL, "edit 1020: read-only, scrolls horizontally");
        CheckStyle(c, hDlg, 1028, SS_CENTER, "text 1028 is centred");
        CheckStyle(c, hDlg, IDOK, BS_DEFPUSHBUTTON, "OK is the default button");
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (hDlg) {
        CheckLayout(c, hDlg, "team dialog", 167, 76,
                    {{1013, 5, 7, 55, 10},
                     {1035, 65, 5, 100, 0},
                     {1014, 5, 22, 55, 10},
                     {1036, 65, 20, 100, 0},
                     {1015, 5, 37, 55, 10},
                     {1037, 65, 35, 100, 0},
                     {IDOK, 25, 55, 50, 14},
                     {IDCANCEL, 90, 55, 50, 14}});
        // CBS_DROPDOWNLIST is 3, both the simple and the drop-down bit, so a combo box of either
        // of those two kinds fails the test.
        for (int nId : {kTeamsHome, kTeamsAway, kTeamsDivision})
            CheckStyle(c, hDlg, nId, CBS_DROPDOWNLIST | CBS_SORT,
                       "combo box " + std::to_string(nId) + ": drop-down list, sorted");
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (hDlg) {
        CheckLayout(c, hDlg, "key dialog", 177, 128,
                    {{1030, 5, 5, 45, 10},
                     {1031, 5, 15, 165, 35},
                     {1032, 5, 55, 165, 20},
                     {1033, 5, 77, 165, 34},
                     {1034, 5, 113, 165, 10}});
        c.Check(GetWindowLongW(GetDlgItem(hDlg, 1031), GWL_EXSTYLE) & WS_EX_STATICEDGE, "text 1031 has a static edge");
        PostMessageW(hDlg, WM_CLOSE, 0, 0);
        // PostMessageW returns at once. Waiting here keeps the key dialog from still being open
        // when the about box is looked for.
        WaitGone(hDlg, 1500);
    }
    PostCommand(c.hMain, kAbout);
    hDlg = WaitDialog(c, "", 3000);
    if (c.Check(hDlg != nullptr, "the about box opens")) {
        CheckLayout(c, hDlg, "about box", 235, 122, {{IDOK, 178, 7, 50, 14}, {kAboutVersion, 37, 10, 135, 16}});
        CheckStyle(c, hDlg, kAboutVersion, SS_NOPREFIX, "text 1046 shows no mnemonic prefix");
        EndDialog(c, hDlg, IDOK, "OK");
    }
    CloseAndCheck(c);
}
