// cases_switches.cpp: activation, the watcher's switches when the game saves, the by-hand switch through the
// team dialog, the cleanup, and the restore of the game's original files.
#include "tests/e2e/kickora/driver/cases.h"

#include "tests/e2e/kickora/driver/case_checks.h"

// The first activation must start the game, and a second one must find it running and leave it
// alone. The game does not end with Kickora, so the case ends it itself.
void StartGameOnActivation(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, kEnglish.startingGame, 2000), "\"Starting Fifa 2001...\" on activation");
    // Filled by the assignment inside the polling lambda. It stays null if the window never comes,
    // which is why the termination at the end tests it.
    HWND hGame = nullptr;
    c.Check(WaitFor([&] { return (hGame = FindWindowW(L"FIFA 2001", L"FIFA 2001")) != nullptr; }, 5000),
            "the game's window appears");
    c.Check(HasLine(GameRecord(c), "cwd " + c.game), "the game runs in its folder: " + Listed(GameRecord(c)));
    // Deactivate and activate again: with the game running nothing is started.
    PostCommand(c.hMain, kActivate);
    // The same command id deactivates and activates, and the button is disabled while deactivation
    // is under way. The case therefore waits for both the enabled state and the Activate text
    // before it posts the command again.
    WaitFor([&] { return ItemEnabled(c.hMain, kActivate) && ItemText(c.hMain, kActivate) == kEnglish.activate; }, 2000);
    PostCommand(c.hMain, kActivate);
    // Gives an unwanted second start line time to reach the log before the lines are counted.
    Sleep(800);
    size_t nStarts = 0;
    // Each comparison adds 0 or 1. The expected total of 1 is the line left by the first
    // activation.
    for (const std::string& line : LogLines(c)) nStarts += line == kEnglish.startingGame;
    c.Equal(nStarts, size_t{1}, "with the game running, activation starts nothing");
    CloseAndCheck(c);
    if (hGame) {
        DWORD nPid = 0;
        GetWindowThreadProcessId(hGame, &nPid);
        // Kickora started the game, so the driver has no handle of its own and reaches the process
        // through the owner of the window. TerminateProcess needs no right beyond
        // PROCESS_TERMINATE.
        if (HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, nPid)) {
            TerminateProcess(h, 0);
            CloseHandle(h);
        }
    }
}

void AutoActivation(CCase& c) {
    if (!StartKickora(c)) return;
    // No activate command is posted in this case, so the watcher's line has to come from the start
    // alone.
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish), WatchLine(c)}, "log list with auto-activation");
    CheckText(c, ItemText(c.hMain, kActivate), kEnglish.deactivate, "button 1004 when auto-activated");
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    CheckText(c, MenuText(menu, kActivate), kEnglish.deactivate, "menu entry 1004 when auto-activated");
    CloseAndCheck(c);
}

// Follows one run from activation through two saves to deactivation. The parts depend on each
// other: the first switch leaves Arsenal at home and Chelsea away, and the scripts expected from
// the second follow from that state.
void WatchSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.deactivate; }, 1000),
            "Activate turns into \"&Deactivate\"");
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    // Saves are recognised by a file time later than the one taken at activation. A save written
    // before that moment would itself become the reference and go unnoticed.
    Sleep(600);  // the watcher has taken the user file's time
    SaveGame(c, 2, "Arsenal", "Chelsea", "Premier");
    const DWORD nSaved = GetTickCount();
    // The slot passed to SaveGame counts from 0 and the logged one from 1: slot 2 is reported as
    // "Slot 3", and slot 5 further down as 6.
    const std::string slotLine = std::string(kEnglish.lastSavegame) + " 3";
    c.Check(WaitLogLine(c, slotLine, 1500), "\"Last savegame: Slot 3\" within about a second of the save");
    // nSaved is taken after SaveGame has returned, so writing the file is not counted. The
    // subtraction is unsigned and stays right when the tick counter wraps to 0.
    c.Check(GetTickCount() - nSaved <= 1200,
            "the save is seen within about a second (" + std::to_string(GetTickCount() - nSaved) + " ms)");
    c.Check(WaitLogLine(c, "install-a Chelsea", 5000), "the switch ends with Chelsea's away install");
    WaitFor([&] { return ItemText(c.hMain, kAwayLabel) == "Chelsea"; }, 2000);
    // The comparison below expects the closing line as its last entry. Reading the log as soon as
    // Chelsea's script has echoed could come too early for it.
    WaitLogLine(c, kSwitchEndPrefix, 2000, true);
    // Only lines after the slot line are compared, which leaves out those of the start. Scripts
    // run in the order division, home, away. Arsenal's home install echoes twice, before and after
    // its slow part, so three scripts give four echo lines.
    CheckLines(c, LinesAfter(LogLines(c), slotLine),
               {"Names in the save game: Home: \"Arsenal\", Away: \"Chelsea\", Division: \"Premier\"",
                Executing(c.app + "\\_Premier", "install.bat"), "install Premier",
                Executing(Folder(c, "Arsenal"), "install-h.bat"), "install-h Arsenal", "install-h Arsenal done",
                Executing(Folder(c, "Chelsea"), "install-a.bat"), "install-a Chelsea",
                "Switch done, scripts run: 3, errors: 0"},
               "the switch's lines");
    CheckLogFileHolds(c, SwitchLines(LogLines(c)), "the switch");
    CheckLabels(c, "Arsenal", "Chelsea", "Premier");
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----", "home picture in the archive");
    CheckText(c, ArchivePicture(c, "aw01"), "Chelsea-away----", "away picture in the archive");
    c.Check(ItemEnabled(c.hMain, kCleanup), "Cleanup is enabled after the switch");
    // The second priority line belongs to the end of the switch, so the game gets a moment to
    // record it before the record is read.
    Sleep(400);
    const std::vector<std::string> record = GameRecord(c);
    std::vector<std::string> priorities;
    for (const std::string& line : record)
        if (line.rfind("priority", 0) == 0) priorities.push_back(line);
    CheckLines(c, priorities, {"priority 40", "priority 20"}, "the game's priority: idle for the switch, then back");

    // A user file whose time goes back is no save; the next later one is.
    SaveGame(c, 5, "Chelsea", "Arsenal", "Premier", -3600);
    // A save is noticed within about a second, so 1.3 seconds without a slot line mean that this
    // one was passed over.
    Sleep(1300);
    c.Check(!HasLineStarting(LogLines(c), std::string(kEnglish.lastSavegame) + " 6"),
            "a time that goes back is ignored");
    SaveGame(c, 5, "Chelsea", "Arsenal", "Premier");
    const std::string secondSlot = std::string(kEnglish.lastSavegame) + " 6";
    c.Check(WaitLogLine(c, "install-a Arsenal", 3000), "the next save switches home and away");
    // Premier is the division in both saves, so no division script is expected. The two teams swap
    // sides, so both old sides are cleaned up, away before home, before either install runs, home
    // before away.
    CheckLines(
        c, EchoLines(LinesAfter(LogLines(c), secondSlot)),
        {"cleanup-a Chelsea", "cleanup-h Arsenal", "install-h Chelsea", "install-h Chelsea done", "install-a Arsenal"},
        "the second switch's scripts");

    // Deactivation has two visible stages: the button is disabled first, then enabled again with
    // its new text. Each stage has its own wait, because the first can be short.
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return !ItemEnabled(c.hMain, kActivate); }, 400), "Deactivate disables the button");
    c.Check(
        WaitFor([&] { return ItemEnabled(c.hMain, kActivate) && ItemText(c.hMain, kActivate) == kEnglish.activate; },
                1500),
        "the button reads \"&Activate\" and is enabled again");
    CheckText(c, MenuText(ReadMenu(c), kActivate), kEnglish.activate, "menu entry 1004 after deactivation");
    // Starts from the settings the case was set up with and replaces just the three patch names,
    // so the comparison also shows that the other settings were kept.
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Chelsea", saved.away = "Arsenal", saved.division = "Premier";
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after the switches");
}

// Deactivating during a watcher's switch stops its running script; the switch goes on with the others.
void DeactivateDuringSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated");
    Sleep(600);
    SaveGame(c, 0, "Arsenal", "Chelsea", "");
    // This line is echoed before the slow part and "install-h Arsenal done" after it. Seeing the
    // first means the script is in the middle of its work, which is when the deactivation has to
    // arrive.
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return !ItemEnabled(c.hMain, kActivate); }, 400), "Deactivate disables the button");
    c.Check(
        WaitFor([&] { return ItemEnabled(c.hMain, kActivate) && ItemText(c.hMain, kActivate) == kEnglish.activate; },
                2000),
        "the watcher ends well before the slow program would have");
    // The cut shows in two places: slow.done, the slow program's mark of having finished, is
    // missing, and so is the script's second echo.
    c.Check(!FileExists(c.dir + "\\slow.done"), "the slow program was not waited for");
    const std::vector<std::string> lines = LogLines(c);
    c.Check(!HasLine(lines, "install-h Arsenal done"), "the stopped script does not go on");
    c.Check(HasLine(lines, "install-a Chelsea"), "the switch's next script runs: " + Listed(lines));
    // Arsenal is shown as the home patch although its install was stopped halfway. A begun install
    // counts as installed, so that a later switch knows to clean it up.
    CheckLabels(c, "Arsenal", "Chelsea", "");
    CloseAndCheck(c);
}

// The team dialog, opened while the watcher's switch runs a script, leaves the process's current folder alone:
// the script's next line imports a picture by a name relative to it.
void TeamDialogDuringSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated");
    Sleep(600);
    SaveGame(c, 0, "Arsenal", "", "");
    // The dialog has to be opened while the script is in its slow part. Opened later, it could no
    // longer disturb the import that follows.
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    HWND hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (hDlg) {
        CheckLines(c, ComboLines(GetDlgItem(hDlg, kTeamsHome)), {kEnglish.noPatch, "Arsenal", "Chelsea", "Neutral"},
                   "the team list during a switch");
        // This four-argument EndDialog is the driver's own helper, not the Win32 function of the
        // same name.
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    // The import's result is read only after the script's last echo, since before that the archive
    // may still hold the old picture.
    c.Check(WaitLogLine(c, "install-h Arsenal done", 6000), "the slow install goes on to its end");
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----",
              "the script's relative import still found its picture in the patch folder");
    CloseAndCheck(c, 4000);
}

namespace {
// Console windows of the external interpreter that are hidden are shown when a by-hand switch has ended.
LRESULT CALLBACK TtyProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

// Shared between the case and TtyThread. It lives on the case's stack, so the case posts WM_QUIT
// and waits for the thread before it returns. hWnd is written by the thread and is meant to be
// read only once hReady is set.
struct CTty {
    HWND hWnd;
    HANDLE hReady;
};

// Creates the window, serves its messages and destroys it on one thread, because Windows ties all
// three to the thread that made the window. The case itself blocks in waits and could not answer
// messages meant for it.
DWORD WINAPI TtyThread(LPVOID pArg) {
    CTty* pTty = static_cast<CTty*>(pArg);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TtyProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"tty";
    RegisterClassW(&wc);
    // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE, so the window starts hidden, as the case
    // requires.
    pTty->hWnd = CreateWindowW(L"tty", L"console", WS_OVERLAPPEDWINDOW, 700, 500, 200, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
    // Set whether or not the window could be created, so the case does not sit out its timeout
    // after a failure. It tests hWnd for null instead.
    SetEvent(pTty->hReady);
    // GetMessageW returns 0 for WM_QUIT and -1 for an error. The test for more than 0 ends the
    // loop on both.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    // DestroyWindow works only on the thread that created the window, so the case cannot do this
    // itself.
    if (pTty->hWnd) DestroyWindow(pTty->hWnd);
    return 0;
}
}  // namespace

void HiddenConsolesShown(CCase& c) {
    // The window's own thread answers Kickora's ShowWindow while the driver waits.
    CTty tty{nullptr, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    DWORD nThread = 0;
    HANDLE hThread = CreateThread(nullptr, 0, TtyThread, &tty, 0, &nThread);
    WaitForSingleObject(tty.hReady, 3000);
    // The && keeps Kickora from being started when the hidden window is missing. Either way
    // control reaches the lines at the end that stop the thread and close the handles.
    if (c.Check(tty.hWnd != nullptr && !IsWindowVisible(tty.hWnd), "a hidden \"tty\" window exists") &&
        StartKickora(c)) {
        // The numbers are positions in the dialog's lists, where 0 is the no-patch entry and 1 is
        // Arsenal. This chooses Arsenal at home and nothing else.
        ChooseTeams(c, 1, 0, 0);
        c.Check(WaitLogLine(c, "install-h Arsenal done", 4000), "the by-hand switch runs");
        c.Check(WaitFor([&] { return IsWindowVisible(tty.hWnd) != 0; }, 2000),
                "the hidden \"tty\" window is shown after it");
        CloseAndCheck(c);
    }
    // The message goes to the thread, not to its window. It makes GetMessageW return 0, after
    // which the thread destroys the window and ends.
    PostThreadMessageW(nThread, WM_QUIT, 0, 0);
    WaitForSingleObject(hThread, 2000);
    CloseHandle(hThread);
    CloseHandle(tty.hReady);
}

// No user file at activation: its first appearance is a save.
void UserFileAppears(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    // Gives the watcher time to find that there is no user file before one is written.
    Sleep(600);
    SaveGame(c, 1, "Arsenal", "", "");
    c.Check(WaitLogLine(c, std::string(kEnglish.lastSavegame) + " 2", 1500), "the new user file counts as a save");
    c.Check(WaitLogLine(c, "install-h Arsenal done", 3000), "and its switch runs");
    CloseAndCheck(c);
}

void SelectTeams(CCase& c) {
    if (!StartKickora(c)) return;
    // Remembered so that the lines added by opening the dialog can be told from those of the
    // start.
    const size_t nLinesBefore = LogLines(c).size();
    HWND hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (!hDlg) return;
    const std::vector<std::string> teams = {kEnglish.noPatch, "Arsenal", "Chelsea", "Neutral"};
    CheckLines(c, ComboLines(GetDlgItem(hDlg, kTeamsHome)), teams, "home list");
    CheckLines(c, ComboLines(GetDlgItem(hDlg, kTeamsAway)), teams, "away list");
    CheckLines(c, ComboLines(GetDlgItem(hDlg, kTeamsDivision)), {kEnglish.noPatch, "Neutral", "Premier"},
               "division list");
    // Installed "arsenal", "CHELSEA", "premier": matched ignoring case.
    c.Equal(ComboSelection(GetDlgItem(hDlg, kTeamsHome)), 1, "home preselection in other letter case");
    // The no-patch entry is position 0 in each list. Chelsea is therefore 2 among the teams, and
    // Premier is 2 among the divisions, behind Neutral.
    c.Equal(ComboSelection(GetDlgItem(hDlg, kTeamsAway)), 2, "away preselection in other letter case");
    c.Equal(ComboSelection(GetDlgItem(hDlg, kTeamsDivision)), 2, "division preselection in other letter case");
    std::vector<std::string> added = LogLines(c);
    // Drops the lines that were there before the dialog opened. This relies on new lines being
    // added at the end and on the log not having become shorter.
    added.erase(added.begin(), added.begin() + static_cast<long>(nLinesBefore));
    c.Check(added.size() == 1 && added[0].find("Borussia Moenchengladbach") != std::string::npos,
            "one line names the team folder whose name is too long: " + Listed(added));
    CheckText(c, Text(hDlg), kEnglish.teamsTitle, "team dialog title");
    CheckText(c, ItemText(hDlg, kHomeCaption), kEnglish.home, "team dialog 1013");
    CheckText(c, ItemText(hDlg, kAwayCaption), kEnglish.away, "team dialog 1014");
    CheckText(c, ItemText(hDlg, kDivisionCaption), kEnglish.division, "team dialog 1015");
    CheckText(c, ItemText(hDlg, IDOK), kEnglish.ok, "team dialog OK");
    CheckText(c, ItemText(hDlg, IDCANCEL), kEnglish.cancel, "team dialog Cancel");
    EndDialog(c, hDlg, IDCANCEL, "Cancel");
    // Leaves time for a script to echo something, so that the empty echo list below means no
    // switch was started.
    Sleep(600);
    // The labels keep the letter case of the settings and do not take over the spelling of the
    // folders, even after the dialog has matched the two.
    CheckLabels(c, "arsenal", "CHELSEA", "premier");
    c.Check(EchoLines(LogLines(c)).empty(), "Cancel starts no switch");

    // Chelsea at home, Arsenal away, no division: a by-hand switch.
    ChooseTeams(c, 2, 1, 0);
    c.Check(WaitLogLine(c, "install-a Arsenal", 5000), "OK starts the by-hand switch");
    // The entry reads "Cancel" for as long as a by-hand switch runs, so the return of its usual
    // text marks the end. The last script's echo alone would come slightly earlier.
    c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kSelectTeams) == kEnglish.selectTeams; }, 2000),
            "menu entry 1002 reads \"Select &teams\" after the switch");
    // The division changes to no patch, so unlike in the watched swap Premier is cleaned up too.
    // Cleanups run away, home, division, which is the reverse of the install order.
    CheckLines(c, EchoLines(LogLines(c)),
               {"cleanup-a Chelsea", "cleanup-h Arsenal", "cleanup Premier", "install-h Chelsea",
                "install-h Chelsea done", "install-a Arsenal"},
               "the by-hand switch's scripts");
    CheckLabels(c, "Chelsea", "Arsenal", "");
    CheckText(c, ArchivePicture(c, "hm01"), "Chelsea-home----", "home picture after the by-hand switch");
    CheckText(c, ArchivePicture(c, "aw01"), "Arsenal-away----", "away picture after the by-hand switch");
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Chelsea", saved.away = "Arsenal", saved.division = "";
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after the by-hand switch");
}

void CancelHandSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    ChooseTeams(c, 1, 0, 0);
    // The checks that follow hold only while the switch is running, so they have to fit into the
    // slow part of this script.
    c.Check(WaitLogLine(c, "install-h Arsenal", 4000), "the by-hand switch runs Arsenal's slow install");
    CheckResponsive(c, "during a by-hand switch");
    // During a switch the command behind this entry cancels it. The same kSelectTeams posted
    // further down therefore stops the switch, where it would otherwise open the dialog.
    CheckText(c, MenuText(ReadMenu(c), kSelectTeams), kEnglish.cancel, "menu entry 1002 during the by-hand switch");
    // Switches never overlap: Cleanup meanwhile is refused with a line of its own.
    const size_t nBefore = LogLines(c).size();
    PostCommand(c.hMain, kCleanup);
    c.Check(WaitFor([&] { return LogLines(c).size() > nBefore; }, 1000), "Cleanup during a switch adds a line");
    const std::vector<std::string> after = LogLines(c);
    // The size is tested again because begin() + nBefore must not lie past the end. New lines
    // without a script's echo among them show that the refusal was logged and nothing was run.
    c.Check(after.size() > nBefore &&
                EchoLines(std::vector<std::string>(after.begin() + static_cast<long>(nBefore), after.end())).empty(),
            "Cleanup during a switch is refused, not run: " + Listed(after));
    PostCommand(c.hMain, kSelectTeams);
    c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kSelectTeams) == kEnglish.selectTeams; }, 2000),
            "\"Cancel\" ends the switch well before the slow program");
    c.Check(!FileExists(c.dir + "\\slow.done"), "the switch ended before the slow program had finished");
    c.Check(!HasLine(LogLines(c), "install-h Arsenal done"), "the stopped script does not go on");
    // The cancelled install still counts as Arsenal being at home, just as when the watcher's
    // switch is stopped by deactivation.
    CheckLabels(c, "Arsenal", "", "");
    CloseAndCheck(c);
}

void Cleanup(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kCleanup);
    // The button's state and the closing line may arrive at different moments, so each gets its
    // own wait before the log is compared.
    c.Check(WaitFor([&] { return !ItemEnabled(c.hMain, kCleanup); }, 3000), "Cleanup disables its button");
    WaitLogLine(c, kSwitchEndPrefix, 2000, true);
    // The heading of the switch begins with the time of day, which differs in each run. It is
    // replaced by "<time>" so that the whole list can be compared exactly. The scripts run away,
    // home, division.
    CheckLines(
        c, WithoutTimeOfDay(LinesAfter(LogLines(c), GameLine(c, kEnglish))),
        {"<time> Patch switch: Cleanup", Executing(Folder(c, "Chelsea"), "cleanup-a.bat"), "cleanup-a Chelsea",
         Executing(Folder(c, "Arsenal"), "cleanup-h.bat"), "cleanup-h Arsenal",
         Executing(c.app + "\\_Premier", "cleanup.bat"), "cleanup Premier", "Switch done, scripts run: 3, errors: 0"},
        "Cleanup's lines");
    CheckLabels(c, "", "", "");
    CConfig saved = c.pEntry->setup.config;
    saved.home = saved.away = saved.division = "";
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after Cleanup");
}

namespace {
// One id serves both to send the command and to find the menu entry when its text or grey state is
// read.
constexpr long kRestoreOriginals = 40002;

bool RestoreGrayed(CCase& c) {
    return MenuGrayed(c, kRestoreOriginals);
}
}  // namespace

// A watched switch changes the game's archive; the restore, offered only while not activated, asks with the
// numbers, does nothing on No, and on Yes puts the archive back and forgets the patches.
void RestoreOriginals(CCase& c) {
    // Arsenal's home install also makes a folder in the game folder, which no cleanup can take away.
    const std::string install = Join(Folder(c, "Arsenal"), "install-h.bat");
    const std::string made = Join(c.game, "Arsenal kits");
    Bytes script;
    ReadBytes(install, script);
    // The two new commands go in front of the script's old bytes, so the folder and its file are
    // made first and the rest of the install runs as in the other cases. The file must be
    // rewritten before Kickora starts using it.
    WriteText(install, "MD \"" + made + "\"\r\nCOPY home.pic \"" + Join(made, "home.pic") + "\"\r\n" +
                           std::string(script.begin(), script.end()));
    if (!StartKickora(c)) return;
    // Read from the archive before any switch, so the final comparison shows that the very same
    // pictures came back.
    const std::string homeBefore = ArchivePicture(c, "hm01"), awayBefore = ArchivePicture(c, "aw01");
    CheckText(c, MenuText(ReadMenu(c), kRestoreOriginals), "Restore original game files", "menu entry 40002");
    c.Check(!RestoreGrayed(c), "the restore is offered while idle");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.deactivate; }, 1000), "activated");
    // The button's text and the grey state of the menu entry need not change at the same instant,
    // so the second is polled as well.
    c.Check(WaitFor([&] { return RestoreGrayed(c); }, 1000), "the restore is greyed while activated");
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    Sleep(600);  // the watcher has taken the user file's time
    SaveGame(c, 2, "Arsenal", "Chelsea", "Premier");
    c.Check(WaitLogLine(c, "install-a Chelsea", 5000), "the switch ends with Chelsea's away install");
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----", "home picture in the archive");
    c.Check(FileExists(Join(made, "home.pic")), "the patch made its folder and copied into it");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.activate; }, 3000), "deactivated");
    c.Check(WaitFor([&] { return !RestoreGrayed(c); }, 2000), "the restore is offered again once deactivated");

    const std::string title = "Restore original game files";
    PostCommand(c.hMain, static_cast<int>(kRestoreOriginals));
    HWND hBox = WaitDialog(c, title, 3000);
    if (!c.Check(hBox != nullptr, "the restore asks first")) return;
    const std::string text = ItemText(hBox, 0xFFFF);
    // Both pictures changed by the switch lie in faces.fsh, so one file is to be put back. The two
    // to remove are Arsenal kits\home.pic and the folder Arsenal kits. Comparing rfind with 0 ties
    // the first text to the start of the message.
    c.Check(text.rfind("Files to put back: 1", 0) == 0 && text.find("to remove: 2") != std::string::npos,
            "the box names one file to put back and two (a file, its folder) to remove: " + Shown(text));
    // Which files, before the question: the log lists them.
    const std::vector<std::string> listed = LogLines(c);
    c.Check(HasLine(listed, "To put back: faces.fsh") && HasLine(listed, "To remove: Arsenal kits\\home.pic") &&
                HasLine(listed, "To remove: Arsenal kits"),
            "the files are listed before the box: " + Listed(listed));
    PostClick(hBox, IDNO);
    c.Check(WaitGone(hBox, 2000), "No closes the box");
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----", "No leaves the archive patched");

    // Asking a second time also shows that No has used nothing up: the full restore must still be
    // possible.
    PostCommand(c.hMain, static_cast<int>(kRestoreOriginals));
    hBox = WaitDialog(c, title, 3000);
    if (!c.Check(hBox != nullptr, "the restore asks again")) return;
    PostClick(hBox, IDYES);
    // The closing line has to report the numbers the box announced, 1 and 2. It is awaited first
    // because the checks after it look at finished work.
    c.Check(WaitLogLine(c, "Original game files put back: 1, removed: 2", 3000), "the restore's closing line");
    c.Check(HasLine(LogLines(c), "Restored: faces.fsh"), "the restore's line for the archive");
    c.Check(HasLine(LogLines(c), "Removed: Arsenal kits"), "the restore's line for the folder the patch made");
    c.Check(!FileExists(made), "the folder the patch made is gone");
    CheckText(c, ArchivePicture(c, "hm01"), homeBefore, "home picture as before the switch");
    CheckText(c, ArchivePicture(c, "aw01"), awayBefore, "away picture as before the switch");
    c.Check(!FileExists(c.app + "\\Originals"), "Originals is emptied");
    CheckLabels(c, "", "", "");
    // Follows from the empty labels: with no patch recorded as installed, there is nothing left to
    // clean up.
    c.Check(!ItemEnabled(c.hMain, kCleanup), "Cleanup is disabled after the restore");
    CloseAndCheck(c);
}

// A watcher's switch killed in the middle of Arsenal's slow install, then a new start: one line says which
// scripts had started, the labels show Arsenal at home (its install had begun), and the next save runs
// Arsenal's cleanup rather than Chelsea's, whose patch the switch had already cleaned up.
void KilledSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated");
    Sleep(600);  // the watcher has taken the user file's time
    // The case begins with Chelsea at home, Arsenal away and Premier as division. This save swaps
    // the teams and keeps the division, so the switch starts with two cleanups and then reaches
    // Arsenal's slow home install.
    SaveGame(c, 0, "Arsenal", "Chelsea", "Premier");
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    // The rest needs a process that is really gone, so a failed kill ends the case here.
    if (!c.Check(KillKickora(c), "Kickora is killed in the middle of the script")) return;
    c.Check(FileExists(c.app + "\\Kickora.jnl"), "the cut-off switch leaves its journal beside Kickora.cfg");
    // At this point the two files differ: the settings still have Chelsea at home, while the
    // journal knows that Arsenal's home install had begun. The next start has to bring them
    // together.
    CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg still names the patches before the switch");

    if (!StartKickora(c)) return;
    // The scripts are named in the order they started: away cleanup, home cleanup, home install.
    // Chelsea's away install is not among them because the kill came before its turn.
    const std::string cutOff =
        "The last patch switch was cut off. Scripts that had started: Arsenal\\cleanup-a.bat, "
        "Chelsea\\cleanup-h.bat, Arsenal\\install-h.bat";
    const std::vector<std::string> start = LogLines(c);
    // The report must come before the usual game line, so the front of the list is compared
    // instead of searching all of it.
    c.Check(!start.empty() && start.front() == cutOff,
            "the start's first line names the cut-off switch: " + Listed(start));
    // The home label follows the install that had begun, while the away label still carries the
    // name from the settings, Arsenal, although its cleanup had started.
    CheckLabels(c, "Arsenal", "Arsenal", "Premier");
    c.Check(!FileExists(c.app + "\\Kickora.jnl"), "the journal is gone after the start");
    Screenshot(c, c.hMain, "after-killed-switch");

    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated again");
    Sleep(600);
    SaveGame(c, 1, "Chelsea", "Arsenal", "Premier");
    const std::string slotLine = std::string(kEnglish.lastSavegame) + " 2";
    // Home is the one side that differs from the recorded patches, so the second echo of Chelsea's
    // home install is the last one to wait for.
    c.Check(WaitLogLine(c, "install-h Chelsea done", 5000), "the next save switches the home team");
    // Away and division already carry the names the save asks for, so no script is expected for
    // them. The home side is cleaned up with Arsenal's script, which shows that the start took the
    // journal into account.
    CheckLines(c, EchoLines(LinesAfter(LogLines(c), slotLine)),
               {"cleanup-h Arsenal", "install-h Chelsea", "install-h Chelsea done"},
               "the next switch cleans up Arsenal's begun home patch");
    CheckLabels(c, "Chelsea", "Arsenal", "Premier");
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Chelsea", saved.away = "Arsenal", saved.division = "Premier";
    if (CloseAndCheck(c, 6000)) CheckConfigFile(c, saved, "Kickora.cfg after the next switch");
}
