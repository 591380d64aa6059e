// cases_start.cpp: the first start and the files around the program: the settings file, the help and sound
// files, the game folder.
#include "tests/e2e/kickora/driver/cases.h"

#include "tests/e2e/kickora/driver/case_checks.h"

// Covers the whole state after a first start in one run: log, labels, buttons, window styles and
// system menu, then the settings file. That file is compared with a default-constructed CConfig
// only after CloseAndCheck has succeeded.
void FirstStart(CCase& c) {
    if (!StartKickora(c)) return;
    // No settings file: the help of the language shown opens once the window is up.
    HWND hHelp = WaitWindowOf(c.kickoraProcess.dwProcessId, L"HH Parent", "", 5000);
    // A failed check does not end the case, so the title comparison below tests hHelp again.
    c.Check(hHelp != nullptr, "an HTML Help window opens at the first start");
    // The title is the one compiled into the help file: the program folder's file was opened.
    if (hHelp && !c.helpTitle.empty()) CheckText(c, Text(hHelp), c.helpTitle, "the help window's title");
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish)}, "log list at the first start");
    CheckLabels(c, "", "", "");
    c.Check(ItemEnabled(c.hMain, kActivate), "Activate is enabled");
    c.Check(!ItemEnabled(c.hMain, kCleanup), "Cleanup is disabled with nothing installed");
    CheckMainTexts(c, kEnglish, false, "English");
    const LONG nStyle = GetWindowLongW(c.hMain, GWL_STYLE);
    const LONG nNeeded = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
    // The masked style is compared with the whole mask because a plain non-zero test would pass
    // with just one of the five styles set.
    c.Check((nStyle & nNeeded) == nNeeded, "the window is resizable, with caption, system menu, minimise and maximise");
    c.Check(GetWindow(c.hMain, GW_OWNER) == nullptr && !(GetWindowLongW(c.hMain, GWL_EXSTYLE) & WS_EX_TOOLWINDOW),
            "the window has no owner and is no tool window, so it shows on the task bar");
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    // These pointers refer to elements of menu, so menu must not change while system is in use.
    std::vector<const CMenuEntry*> system;
    for (const CMenuEntry& entry : menu)
        if (entry.path.rfind("s.", 0) == 0) system.push_back(&entry);
    // The size test comes first because back() and the entry before it need two elements. The text
    // literals are split after \xBC because a hex escape takes in every hex digit that follows,
    // and the b of "ber" would count as one.
    c.Check(system.size() >= 2 && system.back()->nId == 16 &&
                system.back()->text ==
                    "Inf&o \xC3\xBC"
                    "ber Kickora..." &&
                system[system.size() - 2]->flags.find('s') != std::string::npos,
            "the system menu ends with a separator and item 16 \"Inf&o \xC3\xBC"
            "ber Kickora...\"");
    if (CloseAndCheck(c)) CheckConfigFile(c, CConfig{}, "defaults after the first start");
}

void MissingHelp(CCase& c) {
    if (!StartKickora(c)) return;
    // An absence cannot be waited for, so a help window gets 1.5 seconds to show up before the
    // case looks once.
    Sleep(1500);
    c.Check(FindWindowOf(c.kickoraProcess.dwProcessId, L"HH Parent", "") == nullptr,
            "no help window without a help file");
    PostCommand(c.hMain, kHelp);
    Sleep(700);
    c.Check(FindWindowOf(c.kickoraProcess.dwProcessId, L"HH Parent", "") == nullptr,
            "the help command opens nothing without a help file");
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish)}, "a missing help file adds no line");
    CloseAndCheck(c);
}

void SettingsFile(CCase& c) {
    if (!StartKickora(c)) return;
    c.Check(FindWindowOf(c.kickoraProcess.dwProcessId, L"HH Parent", "") == nullptr,
            "no help window when Kickora.cfg exists");
    CheckLabels(c, "Arsenal", "Chelsea", "Premier");
    // Slots count from 0 in the save game and from 1 in the log, so slot 4 gives a line ending in
    // 5.
    CheckLines(c, LogLines(c), {std::string(kEnglish.lastSavegame) + " 5", GameLine(c, kEnglish)},
               "start-up lines with a save game in slot 4");
    c.Check(ItemEnabled(c.hMain, kCleanup), "Cleanup is enabled with patches installed");
    c.Check(ItemEnabled(c.hMain, kActivate), "Activate is enabled");
    DWORD_PTR nSelected = 0;
    // The timeout keeps a hung Kickora from blocking the driver. LB_GETCURSEL counts from 0, so
    // the expected 1 is the second of the two lines checked above.
    SendMessageTimeoutW(GetDlgItem(c.hMain, kLog), LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &nSelected);
    c.Equal(static_cast<int>(nSelected), 1, "the newest log line is selected");
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg kept as it was");
}

void NeutralInstalled(CCase& c) {
    if (!StartKickora(c)) return;
    CheckLabels(c, "Neutral", "", "Neutral");
    // The home and division labels are filled here, yet Cleanup stays disabled: a label that is
    // not empty does not mean there is something to clean up.
    c.Check(!ItemEnabled(c.hMain, kCleanup), "Cleanup is disabled when only Neutral is installed");
    CloseAndCheck(c);
}

void NoGameFolder(CCase& c) {
    if (!StartKickora(c)) return;
    // The whole list is compared, so the not-found line must stand alone, without the game line
    // that the other starts expect.
    CheckLines(c, LogLines(c), {kEnglish.gameNotFound}, "log list without a game folder");
    c.Check(!ItemEnabled(c.hMain, kActivate), "Activate is disabled without a game folder");
    // The installed-patch rule runs after the game folder report and enables Cleanup again.
    c.Check(ItemEnabled(c.hMain, kCleanup), "Cleanup is enabled by the installed Arsenal patch");
    CloseAndCheck(c);
}

void MissingWave(CCase& c) {
    if (!StartKickora(c, true)) return;
    HWND hBox = WaitWindowOf(c.kickoraProcess.dwProcessId, L"#32770", "", 3000);
    c.Check(hBox != nullptr, "a message box appears before the main window");
    // Searched by title with any window class, while the box is still open. After OK the same
    // window must appear.
    c.Check(FindWindowOf(c.kickoraProcess.dwProcessId, nullptr, kEnglish.title) == nullptr,
            "the main window waits for the box");
    // Without the box there is nothing to dismiss, and the steps below depend on it.
    if (!hBox) return;
    CheckText(c, ItemText(hBox, 0xFFFF), kEnglish.errorLoadingWave, "the message box's text");
    PostClick(hBox, IDOK);
    c.Check(WaitMainWindow(c, 5000) != nullptr, "the main window opens after OK");
    CloseAndCheck(c);
}
