// cases_closing.cpp: closing the window, idle and while a switch runs, through each way a user has.
#include "tests/e2e/kickora/driver/cases.h"

#include "tests/e2e/kickora/driver/case_checks.h"

// With no switch running, a close has nothing to wait for, so 1.5 seconds must do. The config is
// compared with the one the case was set up with: closing may not alter it.
void CloseIdle(CCase& c) {
    if (!StartKickora(c)) return;
    PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    c.Check(KickoraEnded(c, 1500), "closing while idle ends the program within the key thread's poll");
    CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg byte for byte after closing");
}

// The same end as CloseIdle, reached through the command instead of WM_CLOSE.
void QuitCommand(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kQuit);
    c.Check(KickoraEnded(c, 1500), "Quit ends the program");
    CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg after Quit");
}

// A close must let the watcher's switch finish: the window stays and answers, and the program ends
// only afterwards.
void CloseDuringWatchSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated");
    Sleep(600);
    SaveGame(c, 0, "Arsenal", "Chelsea", "Premier");
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    // Posted, not sent, so the driver goes on at once and can look at the window while the switch
    // still runs.
    PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    Sleep(1000);
    c.Check(!KickoraEnded(c, 0), "the window stays while the watcher's switch runs");
    CheckResponsive(c, "while it waits for the watcher's switch");
    c.Check(KickoraEnded(c, 8000), "the program ends after the switch");
    c.Check(FileExists(c.dir + "\\slow.done"), "the switch was finished, not interrupted");
    // Only the three names from the saved game may differ from the starting config.
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Arsenal", saved.away = "Chelsea", saved.division = "Premier";
    CheckConfigFile(c, saved, "Kickora.cfg after the finished switch");
}

// Unlike the watcher's switch, one made by hand is cut short by a close: slow.done must be missing
// once the program has ended, yet the chosen home team is still recorded.
void CloseDuringHandSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    ChooseTeams(c, 1, 0, 0);
    c.Check(WaitLogLine(c, "install-h Arsenal", 4000), "the slow by-hand switch runs");
    PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    c.Check(KickoraEnded(c, 2500), "closing stops the by-hand switch and ends the program");
    c.Check(!FileExists(c.dir + "\\slow.done"), "the program did not wait for the slow program");
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Arsenal";
    CheckConfigFile(c, saved, "Kickora.cfg records the by-hand switch's names");
}

// A player presses Esc in many places; in the main window it must not quit Kickora and leave the saves unwatched.
void EscapeDoesNothing(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.deactivate; }, 1000), "activated");
    // Taken after activation, so the lines that activating logs don't count as added by Esc.
    const std::vector<std::string> before = LogLines(c);
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKey(VK_ESCAPE);
    // Leaves a wrongly started close time to show, since the next check doesn't wait.
    Sleep(1000);
    c.Check(IsWindowVisible(c.hMain) && !KickoraEnded(c, 0), "Esc leaves the window open");
    CheckText(c, ItemText(c.hMain, kActivate), kEnglish.deactivate, "still activated after Esc");
    CheckLines(c, LogLines(c), before, "Esc adds no line");
    CloseAndCheck(c);
}
