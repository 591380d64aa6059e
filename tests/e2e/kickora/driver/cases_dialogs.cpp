// cases_dialogs.cpp: the settings dialog, the key dialog with the forced switch key, and the about box.
#include "tests/e2e/kickora/driver/cases.h"

#include <cstdio>

#include "kickora_version.h"
#include "tests/e2e/kickora/driver/case_checks.h"

namespace {
// The dialog enables the three one after the other: a check must not fall between two of them.
bool ShellControlsAre(HWND hDlg, bool bEnabled) {
    // One control in the wrong state makes the answer false, so a WaitFor around this call goes on
    // polling until 1020, 1021 and 1026 all agree.
    for (int nId : {1026, 1020, 1021})
        if (ItemEnabled(hDlg, nId) != bEnabled) return false;
    return true;
}

// Reports each control as a check of its own, so a failure names the control. It reads each state
// once and does not wait: after a click, wait with ShellControlsAre first.
void CheckShellEnabling(CCase& c, HWND hDlg, bool bEnabled, const std::string& when) {
    for (int nId : {1026, 1020, 1021})
        c.Check(ItemEnabled(hDlg, nId) == bEnabled,
                "settings control " + std::to_string(nId) + (bEnabled ? " enabled " : " disabled ") + when);
}
}  // namespace

// Goes through the dialog twice in one run of Kickora: the first pass changes four settings and
// ends with OK, the second reads them back and ends with Cancel. The settings file is compared
// last, after the close.
void SettingsDialog(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    CheckSettingsTexts(c, hDlg, kEnglish, "English");
    // Each pair is checked from both sides: one button set and the other clear, so both set or
    // both clear fails too.
    c.Check(ItemChecked(hDlg, 1044) && !ItemChecked(hDlg, 1045), "built-in interpreter checked");
    c.Check(ItemChecked(hDlg, 1022) && !ItemChecked(hDlg, 1023), "hidden patch window checked");
    c.Check(!ItemChecked(hDlg, 1024) && !ItemChecked(hDlg, 1025), "both check boxes clear");
    CheckText(c, ItemText(hDlg, 1020), "c:\\command.com", "the interpreter path");
    // ES_READONLY is a style bit apart from the enabled state, so it can be read while 1020 is
    // still disabled.
    c.Check((GetWindowLongW(GetDlgItem(hDlg, 1020), GWL_STYLE) & ES_READONLY) != 0, "the path is read-only");
    CheckShellEnabling(c, hDlg, false, "with the built-in interpreter");
    PostClick(hDlg, 1045);
    c.Check(WaitFor([&] { return ShellControlsAre(hDlg, true); }, 1000),
            "choosing the external interpreter enables the path");
    CheckShellEnabling(c, hDlg, true, "with the external interpreter");
    // Going back shows that the path is really disabled again, not just disabled when the dialog
    // opens.
    PostClick(hDlg, 1044);
    c.Check(WaitFor([&] { return ShellControlsAre(hDlg, false); }, 1000),
            "the built-in interpreter disables it again");
    // The step before left the built-in interpreter chosen. Without this second click on 1045, OK
    // would store that one and the checks after reopening would fail.
    PostClick(hDlg, 1045);
    PostClick(hDlg, 1023);
    PostClick(hDlg, 1024);
    PostClick(hDlg, 1025);
    // Nothing is polled after the last four clicks, so the pause gives the dialog time to take
    // them before OK.
    Sleep(300);
    EndDialog(c, hDlg, IDOK, "OK");

    hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    c.Check(ItemChecked(hDlg, 1045), "after OK: external interpreter");
    c.Check(ItemChecked(hDlg, 1023), "after OK: visible patch window");
    c.Check(ItemChecked(hDlg, 1024) && ItemChecked(hDlg, 1025), "after OK: both check boxes set");
    CheckShellEnabling(c, hDlg, true, "on reopening with the external interpreter");
    EndDialog(c, hDlg, IDCANCEL, "Cancel");
    // Starting from the case's own settings means that a field the dialog did not touch must come
    // back unchanged.
    CConfig saved = c.pEntry->setup.config;
    // The four clicks as stored values: 1023 gives show mode 5, 1024 the game start, 1025 the
    // auto-activation, and 1045 clears bInternal.
    saved.nShowMode = 5, saved.bStartGame = true, saved.bAutoActivate = true, saved.bInternal = false;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after the settings dialog's OK");
}

// Show mode 3 must select the same button as 5, the value SettingsDialog expects for a visible
// window. Choosing 1022 must then store 0 and change nothing else.
void SettingsHidden(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    c.Check(ItemChecked(hDlg, 1023), "show mode 3 reads as the visible patch window");
    PostClick(hDlg, 1022);
    Sleep(200);
    EndDialog(c, hDlg, IDOK, "OK");
    CConfig saved = c.pEntry->setup.config;
    saved.nShowMode = 0;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "OK with \"Hidden\" stores show mode 0");
}

void SettingsCancel(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    c.Check(ItemChecked(hDlg, 1045) && ItemChecked(hDlg, 1023), "external interpreter and visible window checked");
    c.Check(ItemChecked(hDlg, 1024) && !ItemChecked(hDlg, 1025), "start-game set, auto-activation clear");
    CheckText(c, ItemText(hDlg, 1020), "C:\\tools\\cmd.exe", "the interpreter path from the settings file");
    CheckShellEnabling(c, hDlg, true, "with the external interpreter");
    // Each of these clicks changes a setting checked above: both radio pairs switch over, 1024
    // goes off and 1025 goes on. If Cancel let even one through, the file would differ from the
    // starting settings.
    for (int nId : {1044, 1022, 1024, 1025}) PostClick(hDlg, nId);
    Sleep(300);
    EndDialog(c, hDlg, IDCANCEL, "Cancel");
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "Cancel keeps every setting");
}

namespace {
// The key press ended the dialog, the log names the new key, and Kickora.cfg keeps it after the close.
void CheckKeyTaken(CCase& c, HWND hDlg, uint8_t nKey, const std::string& key) {
    c.Check(WaitGone(hDlg, 1500), key + " ends the key dialog");
    // Two hex digits and the terminating zero: a uint8_t never needs more, and 0xA0 gives "A0".
    char szCode[3];
    std::snprintf(szCode, sizeof(szCode), "%.2X", static_cast<unsigned>(nKey));
    c.Check(WaitLogLine(c, std::string(kEnglish.actualKey) + " " + szCode, 1000),
            "\"Actual ForceWindows-Key " + std::string(szCode) + "\" after " + key + ": " + Listed(LogLines(c)));
    CConfig saved = c.pEntry->setup.config;
    saved.nKey = nKey;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "the new key in Kickora.cfg");
}
}  // namespace

void KeyDialogShift(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (!hDlg) return;
    CheckKeyTexts(c, hDlg, kEnglish, "English");
    Focus(hDlg);
    PressKey(VK_LSHIFT);
    // 0xA0 is VK_LSHIFT. If the dialog took the general VK_SHIFT, 0x10, the log would end in "10"
    // and the check would fail.
    CheckKeyTaken(c, hDlg, 0xA0, "the left Shift key");
}

// Keys the game needs in its menus and text fields are passed over, Enter included; the next other key is taken.
void KeyDialogRefusesGameKeys(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (!hDlg) return;
    Focus(hDlg);
    // The casts give the list one element type, which the loop needs: 'A' is a char and the VK_
    // constants are ints.
    for (WORD nKey : {static_cast<WORD>('A'), static_cast<WORD>('7'), static_cast<WORD>(VK_SPACE),
                      static_cast<WORD>(VK_RETURN), static_cast<WORD>(VK_TAB), static_cast<WORD>(VK_BACK)})
        PressKey(nKey);
    PressKey(VK_LEFT, true);
    // That nothing happens cannot be waited for, so the dialog gets half a second in which a
    // wrongly taken key would close it. One check covers all the keys, since any of them would
    // have ended it.
    Sleep(500);
    c.Check(IsWindowVisible(hDlg) != 0, "a letter, a digit, Space, Enter, Tab, Backspace and an arrow are not taken");
    Focus(hDlg);
    PressKey(VK_F5);
    CheckKeyTaken(c, hDlg, 0x74, "F5");
}

void KeyDialogMouseEsc(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (!hDlg) return;
    Focus(hDlg);
    RECT rc;
    // The rectangle is in screen coordinates, as SetCursorPos expects, so the middle of text 1031
    // puts the click inside the dialog.
    GetWindowRect(GetDlgItem(hDlg, 1031), &rc);
    SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    PressMouseLeft();
    Sleep(500);
    c.Check(IsWindowVisible(hDlg) != 0, "a mouse button is not taken as the key");
    Focus(hDlg);
    PressKey(VK_ESCAPE);
    c.Check(WaitGone(hDlg, 1500), "Esc ends the key dialog");
    // 6D is VK_SUBTRACT, the key set before the dialog opened. The line is logged even though Esc,
    // 0x1B, changed nothing.
    c.Check(WaitLogLine(c, std::string(kEnglish.actualKey) + " 6D", 1000),
            "\"Actual ForceWindows-Key 6D\": Esc keeps the key: " + Listed(LogLines(c)));
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "the key unchanged in Kickora.cfg");
}

void ForceKey(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hGame = FindWindowOf(c.gameProcess.dwProcessId, L"FIFA 2001", "FIFA 2001");
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    // The clock starts before the key press, so the time measured includes sending the key and the
    // polling.
    const DWORD nStart = GetTickCount();
    PressKey(VK_SUBTRACT);
    // The wait allows 1500 ms, well over the limit checked below, so a late minimising is reported
    // with its time and not as missing.
    c.Check(WaitFor([&] { return IsIconic(hGame) != 0; }, 1500), "keypad minus minimises the game window");
    const DWORD nTook = GetTickCount() - nStart;
    c.Check(nTook <= 650, "within about 600 ms (" + std::to_string(nTook) + " ms)");
    // IsIconic looks at the window from outside; this asks the game's own record whether it
    // noticed.
    c.Check(WaitFor([&] { return HasLine(GameRecord(c), "minimised"); }, 1000), "the game saw itself minimised");
    CloseAndCheck(c);
}

void AboutBox(CCase& c) {
    if (!StartKickora(c)) return;
    MoveAside(c);
    // Both ways to the about box get the same checks. A way that fails is recorded and the next
    // one still runs.
    for (int nRoute = 0; nRoute < 2; ++nRoute) {
        if (nRoute == 0)
            PostCommand(c.hMain, kAbout);
        else
            PostMessageW(c.hMain, WM_SYSCOMMAND, 16, 0);
        const std::string how = nRoute == 0 ? "command 57664" : "system command 16";
        HWND hDlg = WaitDialog(c, "", 3000);
        if (!c.Check(hDlg != nullptr, how + " opens the about box")) continue;
        const std::string version = ItemText(hDlg, kAboutVersion);
        const std::string tail = "Version " KICKORA_VERSION "    (OS LangID: " + std::to_string(kOsLanguage) + ")";
        // The text must start with "Kickora" and end with the tail; what stands between is left
        // open. The size is compared first because the unsigned subtraction would wrap on a
        // shorter text and compare would throw.
        c.Check(version.rfind("Kickora", 0) == 0 && version.size() >= tail.size() &&
                    version.compare(version.size() - tail.size(), tail.size(), tail) == 0,
                "about text 1046: " + Shown(version));
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, and both must be clear, so a
        // plain border fails as well.
        c.Check(!(GetWindowLongW(hDlg, GWL_STYLE) & WS_CAPTION), "the about box has no caption");
        if (nRoute == 0) Screenshot(c, hDlg, "about");
        // The box has to be closed before the next round, or that round could find this one and
        // pass without opening its own.
        EndDialog(c, hDlg, IDOK, "OK");
    }
    CloseAndCheck(c);
}
