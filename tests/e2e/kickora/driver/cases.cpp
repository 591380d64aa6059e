// cases.cpp: the cases of the Kickora e2e run, each checking what a user sees.
#include "tests/e2e/kickora/driver/case_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/kickora/driver/ui_texts.h"

namespace {
// Control and command numbers of the main window and its dialogs.
constexpr int kHelp = 1000, kSettings = 1001, kSelectTeams = 1002, kDefineKey = 1003, kActivate = 1004;
constexpr int kCleanup = 1005, kHomeLabel = 1007, kLog = 1008, kAwayLabel = 1009, kDivisionLabel = 1010;
constexpr int kPatchGroup = 1012, kHomeCaption = 1013, kAwayCaption = 1014, kDivisionCaption = 1015;
// The language commands count up from kFirstLanguage: 42000 is English, 42001 German and 42002
// Spanish. Languages also sends 42003, which has no menu entry and gives English.
constexpr int kAbout = 57664, kQuit = 57665, kAutodetect = 40000, kClearList = 40001, kFirstLanguage = 42000;
constexpr int kTeamsHome = 1035, kTeamsAway = 1036, kTeamsDivision = 1037;
constexpr int kAboutVersion = 1046;
// The OS language of the test prefix (LANG=C.UTF-8): English.
constexpr int kOsLanguage = 9;

// Gives the folder of a team's patch. Divisions lie elsewhere: the cases write those as the
// program folder plus an underscore and the name, such as \_Premier.
std::string Folder(CCase& c, const std::string& team) { return c.app + "\\Teams\\" + team; }
std::string Executing(const std::string& folder, const char* pszScript) {
    return std::string("Executing: ") + folder + "\\" + pszScript;
}
std::string GameLine(CCase& c, const CUiTexts& t) {
    return std::string(t.gameFoundIn) + " " + c.game + " " + t.gameFoundAfter;
}
std::string WatchLine(CCase& c) {
    // The string is cut after \x9c because the next letter, b, is a hex digit and would be read as
    // part of the escape. The line is the same in each interface language, which is why no
    // CUiTexts is passed in.
    return "\xC3\x9c"
           "berwache Datei: " +
           c.game + "\\user\\Fifa01";
}

// The lines that came after the first line equal to `after` (all lines when it is empty).
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& after) {
    if (after.empty()) return lines;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == after) return std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end());
    // No anchor, no lines: a check against expected lines then fails with "got []" rather than
    // matching something from before the anchor.
    return {};
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string out = "[";
    // While out holds just the opening bracket no comma is put, so the separator stands between
    // lines and not before the first.
    for (const std::string& line : lines) out += (out.size() > 1 ? ", " : "") + Shown(line);
    return out + "]";
}

void CheckLines(CCase& c, const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                const std::string& what) {
    // Both lists must agree in content, order and length. The message carries both in full,
    // because the log list is gone once the program has been closed.
    c.Check(actual == expected, what + ": got " + Listed(actual) + ", want " + Listed(expected));
}

void CheckText(CCase& c, const std::string& actual, const std::string& expected, const std::string& what) {
    c.Check(actual == expected, what + ": got " + Shown(actual) + ", want " + Shown(expected));
}

// The log lines that a script's ECHO wrote, in order (the "Executing:" lines left out).
std::vector<std::string> EchoLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        for (const char* pszStart : {"install", "cleanup"}) {
            // Only the start of a line counts, so "Executing: ...\install.bat" is left out while
            // "install-h Arsenal done" is kept. No line can begin with both words, so none is
            // added twice.
            if (line.compare(0, std::string(pszStart).size(), pszStart) == 0) out.push_back(line);
        }
    }
    return out;
}

void CheckLabels(CCase& c, const std::string& home, const std::string& away, const std::string& division) {
    CheckText(c, ItemText(c.hMain, kHomeLabel), home, "home label");
    CheckText(c, ItemText(c.hMain, kAwayLabel), away, "away label");
    CheckText(c, ItemText(c.hMain, kDivisionLabel), division, "division label");
}

// Kickora.cfg after the program has ended, byte for byte.
void CheckConfigFile(CCase& c, const CConfig& expected, const std::string& what) {
    Bytes actual;
    // Without the file there is nothing to compare, and the failure is already recorded. Cases
    // call this after the program has ended, since they expect the settings as written at closing.
    if (!c.Check(ReadBytes(c.app + "\\Kickora.cfg", actual), what + ": Kickora.cfg exists")) return;
    const Bytes want = ConfigBytes(expected);
    if (actual == want) return;
    std::string diff;
    for (size_t i = 0; i < want.size() || i < actual.size(); ++i) {
        // The loop runs to the end of the longer side, and -1 marks a place that the shorter one
        // lacks. With 10 bytes wanted and 9 found, the last entry is " @9:-1!=" and the wanted
        // value.
        const int a = i < actual.size() ? actual[i] : -1, w = i < want.size() ? want[i] : -1;
        if (a != w && diff.size() < 200)
            diff += " @" + std::to_string(i) + ":" + std::to_string(a) + "!=" + std::to_string(w);
    }
    c.Check(false, what + ": Kickora.cfg differs (" + std::to_string(actual.size()) + " bytes;" + diff + ")");
}

bool CloseAndCheck(CCase& c, int nMs = 3000) {
    // The result is passed on so that callers compare Kickora.cfg only after a proper end; if the
    // program were still running, the file might not be written yet.
    return c.Check(CloseKickora(c, nMs),
                   "the window closes and the program ends within " + std::to_string(nMs) + " ms");
}

// Texts of the main window and its menu in one language, with the activation state.
void CheckMainTexts(CCase& c, const CUiTexts& t, bool bActivated, const std::string& lang) {
    const std::string at = " (" + lang + ")";
    CheckText(c, Text(c.hMain), t.title, "window title" + at);
    CheckText(c, ItemText(c.hMain, kActivate), bActivated ? t.deactivate : t.activate, "button 1004" + at);
    CheckText(c, ItemText(c.hMain, kCleanup), t.cleanup, "button 1005" + at);
    CheckText(c, ItemText(c.hMain, kPatchGroup), t.installedPatch, "group box 1012" + at);
    CheckText(c, ItemText(c.hMain, kHomeCaption), t.home, "label 1013" + at);
    CheckText(c, ItemText(c.hMain, kAwayCaption), t.away, "label 1014" + at);
    CheckText(c, ItemText(c.hMain, kDivisionCaption), t.division, "label 1015" + at);
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    // With no menu each of the lookups below would fail for the same reason, so one failure is
    // recorded and the rest skipped.
    if (!c.Check(!menu.empty(), "the window has a menu" + at)) return;
    CheckText(c, MenuPathText(menu, "0"), t.menuFile, "menu 0" + at);
    CheckText(c, MenuPathText(menu, "1"), t.menuTools, "menu 1" + at);
    CheckText(c, MenuPathText(menu, "2"), t.menuHelp, "menu 2" + at);
    // Entries are looked up by command number, not by place, so moving one inside its menu does
    // not fail here. The language names and Autodetect are literals because they stay the same in
    // each language.
    const struct {
        long nId;
        const char* pszText;
    } entries[] = {{kActivate, bActivated ? t.deactivate : t.activate},
                   {kCleanup, t.cleanup},
                   {kSelectTeams, t.selectTeams},
                   {kQuit, t.quit},
                   {kSettings, t.settings},
                   {kDefineKey, t.defineKey},
                   {kClearList, t.clearList},
                   {kHelp, t.help},
                   {kAbout, t.about},
                   {kAutodetect, "Autodetect"},
                   {kFirstLanguage, "English"},
                   {kFirstLanguage + 1, "German"},
                   {kFirstLanguage + 2, "Espa\xC3\xB1ol"}};
    for (const auto& entry : entries)
        CheckText(c, MenuText(menu, entry.nId), entry.pszText, "menu entry " + std::to_string(entry.nId) + at);
    CheckText(c, MenuPathText(menu, "1.4"), "Language", "the Language submenu, fifth of the second menu" + at);
    // Counting from 0, this is the sixth place of the Language submenu. It must be vacant, so a
    // further language added to the menu needs this line changed as well.
    c.Check(MenuPathText(menu, "1.4.5").rfind("<no entry", 0) == 0, "no entry after Espa\xC3\xB1ol" + at);
}

HWND OpenDialog(CCase& c, int nCommand, const std::string& title) {
    PostCommand(c.hMain, nCommand);
    // The dialog comes up some time after the posted command, so its title is waited for. The
    // title must be in the language shown at that moment, or the wait runs out and null is
    // returned.
    HWND hDlg = WaitDialog(c, title, 3000);
    c.Check(hDlg != nullptr, "command " + std::to_string(nCommand) + " opens the dialog " + Shown(title));
    return hDlg;
}

void EndDialog(CCase& c, HWND hDlg, int nButton, const std::string& what) {
    // Callers may pass on a null handle: OpenDialog has recorded that failure, and a click would
    // have no target.
    if (!hDlg) return;
    PostClick(hDlg, nButton);
    c.Check(WaitGone(hDlg, 2000), what + " ends the dialog");
}

// Chooses entries of the team dialog's lists and confirms with OK.
void ChooseTeams(CCase& c, int nHome, int nAway, int nDivision) {
    HWND hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (!hDlg) return;
    const int ids[3] = {kTeamsHome, kTeamsAway, kTeamsDivision};
    // The picks are list places, not names. In the team lists 0 is "no patch", 1 Arsenal, 2
    // Chelsea and 3 Neutral; in the division list 1 is Neutral and 2 Premier. So (1, 0, 0) means
    // Arsenal at home and nothing else.
    const int picks[3] = {nHome, nAway, nDivision};
    for (int i = 0; i < 3; ++i) {
        DWORD_PTR n = 0;
        // Setting the selection by message sends no CBN_SELCHANGE to the dialog, so the switch
        // that follows shows that OK reads the lists themselves. SMTO_ABORTIFHUNG and the 5000 ms
        // bound the wait if the dialog hangs.
        SendMessageTimeoutW(GetDlgItem(hDlg, ids[i]), CB_SETCURSEL, static_cast<WPARAM>(picks[i]), 0, SMTO_ABORTIFHUNG,
                            5000, &n);
    }
    EndDialog(c, hDlg, IDOK, "OK");
}

void SetConfigLanguage(CConfig& config) { config.nLanguage = kOsLanguage; }

// The window answers at once: its thread never waits for a worker.
void CheckResponsive(CCase& c, const std::string& when) {
    const DWORD nStart = GetTickCount();
    DWORD_PTR nResult = 0;
    // WM_NULL has no effect in the window, so the time measured is only how long its thread takes
    // to come back to its messages. The timeout of 1000 ms lies above the 300 ms limit, so a slow
    // answer is reported with its time.
    const bool bAnswered = SendMessageTimeoutW(c.hMain, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &nResult) != 0;
    const DWORD nTook = GetTickCount() - nStart;
    c.Check(bAnswered && nTook < 300,
            "the window answers within 300 ms " + when + " (" + std::to_string(nTook) + " ms)");
}

// ---- Start-up ----

void FirstStart(CCase& c) {
    if (!StartKickora(c)) return;
    // No settings file: the help of the language shown opens once the window is up.
    HWND hHelp = WaitWindowOf(c.kickoraProcess.dwProcessId, L"HH Parent", "", 5000);
    // Later checks do not depend on the help window, so the case goes on without it; only the
    // title check needs the handle.
    c.Check(hHelp != nullptr, "an HTML Help window opens at the first start");
    // The title is the one compiled into the help file: the program folder's file was opened.
    if (hHelp && !c.helpTitle.empty()) CheckText(c, Text(hHelp), c.helpTitle, "the help window's title");
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish)}, "log list at the first start");
    CheckLabels(c, "", "", "");
    c.Check(ItemEnabled(c.hMain, kActivate), "Activate is enabled");
    // Cleanup has work only when a patch is recorded as installed, and a first start has no names
    // at all.
    c.Check(!ItemEnabled(c.hMain, kCleanup), "Cleanup is disabled with nothing installed");
    CheckMainTexts(c, kEnglish, false, "English");
    const LONG nStyle = GetWindowLongW(c.hMain, GWL_STYLE);
    const LONG nNeeded = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
    // WS_CAPTION is made of two bits, and the other styles add theirs. Comparing with the whole
    // mask demands all of them, where a plain test for non-zero would accept any one.
    c.Check((nStyle & nNeeded) == nNeeded, "the window is resizable, with caption, system menu, minimise and maximise");
    c.Check(GetWindow(c.hMain, GW_OWNER) == nullptr && !(GetWindowLongW(c.hMain, GWL_EXSTYLE) & WS_EX_TOOLWINDOW),
            "the window has no owner and is no tool window, so it shows on the task bar");
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    std::vector<const CMenuEntry*> system;
    for (const CMenuEntry& entry : menu)
        if (entry.path.rfind("s.", 0) == 0) system.push_back(&entry);
    // The size is tested first because the last two entries are read. Flag s marks the separator.
    // The item's text is split after \xBC, since the b of "ber" would otherwise be taken as a hex
    // digit.
    c.Check(system.size() >= 2 && system.back()->nId == 16 &&
                system.back()->text ==
                    "Inf&o \xC3\xBC"
                    "ber Kickora..." &&
                system[system.size() - 2]->flags.find('s') != std::string::npos,
            "the system menu ends with a separator and item 16 \"Inf&o \xC3\xBC"
            "ber Kickora...\"");
    // With no settings file at the start, closing must write one that equals a default CConfig, so
    // the help shown and the texts read have left no trace in it.
    if (CloseAndCheck(c)) CheckConfigFile(c, CConfig{}, "defaults after the first start");
}

void MissingHelp(CCase& c) {
    if (!StartKickora(c)) return;
    // That something does not appear cannot be waited for, so the case gives it a fixed time and
    // then looks once. A shorter pause would let a late help window slip through.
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
    // The slot is stored from 0 and shown from 1: the entry's nSaveSlot of 4 gives "5". The save
    // line comes before the line about the game folder.
    CheckLines(c, LogLines(c), {std::string(kEnglish.lastSavegame) + " 5", GameLine(c, kEnglish)},
               "start-up lines with a save game in slot 4");
    c.Check(ItemEnabled(c.hMain, kCleanup), "Cleanup is enabled with patches installed");
    c.Check(ItemEnabled(c.hMain, kActivate), "Activate is enabled");
    DWORD_PTR nSelected = 0;
    SendMessageTimeoutW(GetDlgItem(c.hMain, kLog), LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &nSelected);
    // List places count from 0, so 1 is the second of the two start-up lines. nSelected starts at
    // 0, so a message that failed would not pass as the right answer.
    c.Equal(static_cast<int>(nSelected), 1, "the newest log line is selected");
    // The expected settings are the entry's own: a start and a close without any action must write
    // back the same bytes.
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg kept as it was");
}

void NeutralInstalled(CCase& c) {
    if (!StartKickora(c)) return;
    CheckLabels(c, "Neutral", "", "Neutral");
    // Neutral does not count as a patch to remove: with Neutral at home and in the division and
    // nothing away, the button stays off, although two names are set.
    c.Check(!ItemEnabled(c.hMain, kCleanup), "Cleanup is disabled when only Neutral is installed");
    CloseAndCheck(c);
}

void NoGameFolder(CCase& c) {
    if (!StartKickora(c)) return;
    CheckLines(c, LogLines(c), {kEnglish.gameNotFound}, "log list without a game folder");
    // Without the game's folder there is no user file to watch, so activation is not offered.
    c.Check(!ItemEnabled(c.hMain, kActivate), "Activate is disabled without a game folder");
    // The installed-patch rule runs after the game folder report and enables Cleanup again.
    c.Check(ItemEnabled(c.hMain, kCleanup), "Cleanup is enabled by the installed Arsenal patch");
    CloseAndCheck(c);
}

void MissingWave(CCase& c) {
    // The box stands before the main window, so c.hMain cannot be relied on until WaitMainWindow
    // has returned further down. The second argument is passed in this case only.
    if (!StartKickora(c, true)) return;
    HWND hBox = WaitWindowOf(c.kickoraProcess.dwProcessId, L"#32770", "", 3000);
    c.Check(hBox != nullptr, "a message box appears before the main window");
    c.Check(FindWindowOf(c.kickoraProcess.dwProcessId, nullptr, kEnglish.title) == nullptr,
            "the main window waits for the box");
    if (!hBox) return;
    // A message box gives its text control the number -1, which reads as 0xFFFF in 16 bits.
    CheckText(c, ItemText(hBox, 0xFFFF), kEnglish.errorLoadingWave, "the message box's text");
    PostClick(hBox, IDOK);
    c.Check(WaitMainWindow(c, 5000) != nullptr, "the main window opens after OK");
    CloseAndCheck(c);
}

// F1 opens the help file of the language shown, from the program folder; here only the German one exists.
void HelpInLanguage(CCase& c) {
    if (!StartKickora(c)) return;
    const DWORD nPid = c.kickoraProcess.dwProcessId;
    // Key strokes go to the focused window, so the log list is given the focus first. PressKey has
    // no window to aim at.
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKey(VK_F1);
    Sleep(1000);
    c.Check(FindWindowOf(nPid, L"HH Parent", "") == nullptr, "F1 in English: no Kickora_en.chm, no help window");
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    // The dialog is looked up by its German title: the language command above must have taken
    // effect by now, which also makes this a check of the change.
    HWND hDlg = OpenDialog(c, kSettings, kGerman.settingsTitle);
    if (hDlg) {
        Focus(hDlg, GetDlgItem(hDlg, 1024));
        PressKey(VK_F1);
        Sleep(1000);
        c.Check(FindWindowOf(nPid, L"HH Parent", "") == nullptr, "F1 in the settings dialog opens nothing");
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    // The focus has to be put back, because the settings dialog had it last. The same key that
    // opened nothing in English now finds its file.
    PressKey(VK_F1);
    c.Check(WaitWindowOf(nPid, L"HH Parent", "", 5000) != nullptr, "F1 in German opens Kickora_de.chm");
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish)}, "opening the help adds no line");
    CloseAndCheck(c);
}

// Another system language, no language chosen yet: German is taken from the system, French gives English.
// Wine takes the system's language from the Unix locale of the first process: the test runs the driver with
// LC_ALL set, and Kickora inherits it.
void SystemLanguage(CCase& c, int nOs, const CUiTexts& t, const std::string& lang) {
    // PRIMARYLANGID drops the sublanguage, so German of any country gives 7. If the driver itself
    // does not run under that language, Kickora would not either, and the case ends here with a
    // clear reason.
    if (!c.Check(PRIMARYLANGID(GetUserDefaultLangID()) == nOs, "the driver runs on a " + lang + " system (LC_ALL)"))
        return;
    if (!StartKickora(c)) return;
    CheckMainTexts(c, t, false, lang + " system");
    CheckLines(c, LogLines(c), {GameLine(c, t)}, "the game folder line on a " + lang + " system");
    // Picks a language other than the one the system gives, so that Autodetect has something to
    // undo: Spanish on a German system, where English or German might hide a fault, and German on
    // a French one, which shows English.
    PostCommand(c.hMain, kFirstLanguage + (nOs == 7 ? 2 : 1));
    Sleep(300);
    PostCommand(c.hMain, kAutodetect);
    Sleep(300);
    CheckMainTexts(c, t, false, "Autodetect on a " + lang + " system");
    PostCommand(c.hMain, kAbout);
    HWND hDlg = WaitDialog(c, "", 3000);
    if (c.Check(hDlg != nullptr, "the about box opens")) {
        const std::string version = ItemText(hDlg, kAboutVersion);
        const std::string tail = "Version 0.24r2    (OS LangID: " + std::to_string(nOs) + ")";
        // Only the end of the text is compared, so the words before the version are free. The size
        // test keeps the subtraction from wrapping round on a shorter text. The number is that of
        // the system, so French shows 12 although the interface is English.
        c.Check(version.size() >= tail.size() && version.compare(version.size() - tail.size(), tail.size(), tail) == 0,
                "about text 1046 on a " + lang + " system: " + Shown(version));
        EndDialog(c, hDlg, IDOK, "OK");
    }
    CConfig saved;
    // What is stored is the language shown and not the system's: 7 for German, but 9 for French,
    // which falls back to English.
    saved.nLanguage = nOs == 7 ? 7 : 9;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "the language stored after a start on a " + lang + " system");
}
void GermanSystem(CCase& c) { SystemLanguage(c, 7, kGerman, "German"); }
void FrenchSystem(CCase& c) { SystemLanguage(c, 12, kEnglish, "French"); }

// ---- Activation and switches ----

void StartGameOnActivation(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, kEnglish.startingGame, 2000), "\"Starting Fifa 2001...\" on activation");
    HWND hGame = nullptr;
    // The lambda keeps the handle it finds, because the end of the case needs it to stop the game.
    // The title and the class are both compared.
    c.Check(WaitFor([&] { return (hGame = FindWindowW(L"FIFA 2001", L"FIFA 2001")) != nullptr; }, 5000),
            "the game's window appears");
    c.Check(HasLine(GameRecord(c), "cwd " + c.game), "the game runs in its folder: " + Listed(GameRecord(c)));
    // Deactivate and activate again: with the game running nothing is started.
    PostCommand(c.hMain, kActivate);
    // The same command switches on and off, so the next one must not be sent before the
    // deactivation is complete: the button has to be enabled and read "Activate" again.
    WaitFor([&] { return ItemEnabled(c.hMain, kActivate) && ItemText(c.hMain, kActivate) == kEnglish.activate; }, 2000);
    PostCommand(c.hMain, kActivate);
    Sleep(800);
    size_t nStarts = 0;
    // Adds 1 for each matching line. The one expected comes from the first activation, so the
    // second must not have logged a start.
    for (const std::string& line : LogLines(c)) nStarts += line == kEnglish.startingGame;
    c.Equal(nStarts, size_t{1}, "with the game running, activation starts nothing");
    CloseAndCheck(c);
    if (hGame) {
        DWORD nPid = 0;
        GetWindowThreadProcessId(hGame, &nPid);
        // Kickora started this game, and it lives on after Kickora closes. It is ended here so
        // that its window does not stay behind for a later case. If the process cannot be opened,
        // there is nothing to end or close.
        if (HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, nPid)) {
            TerminateProcess(h, 0);
            CloseHandle(h);
        }
    }
}

void AutoActivation(CCase& c) {
    if (!StartKickora(c)) return;
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    // No command has been sent, so the watcher's line can come only from the setting. Waiting for
    // it first matters, since the list is then compared in full.
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish), WatchLine(c)}, "log list with auto-activation");
    CheckText(c, ItemText(c.hMain, kActivate), kEnglish.deactivate, "button 1004 when auto-activated");
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    CheckText(c, MenuText(menu, kActivate), kEnglish.deactivate, "menu entry 1004 when auto-activated");
    CloseAndCheck(c);
}

void WatchSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.deactivate; }, 1000),
            "Activate turns into \"&Deactivate\"");
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    Sleep(600);  // the watcher has taken the user file's time
    // The slot is passed counting from 0, and the log shows it counting from 1: 2 here, "Slot 3"
    // in the line. The names are the home team, the away team and the division that the switch
    // must install.
    SaveGame(c, 2, "Arsenal", "Chelsea", "Premier");
    const DWORD nSaved = GetTickCount();
    const std::string slotLine = std::string(kEnglish.lastSavegame) + " 3";
    c.Check(WaitLogLine(c, slotLine, 1500), "\"Last savegame: Slot 3\" within about a second of the save");
    // The time is taken after SaveGame has returned, so it covers the watcher's delay and the
    // driver's own polling, not the writing of the file.
    c.Check(GetTickCount() - nSaved <= 1200,
            "the save is seen within about a second (" + std::to_string(GetTickCount() - nSaved) + " ms)");
    c.Check(WaitLogLine(c, "install-a Chelsea", 5000), "the switch ends with Chelsea's away install");
    WaitFor([&] { return ItemText(c.hMain, kAwayLabel) == "Chelsea"; }, 2000);
    // Compares the whole switch: the division first, then home, then away, each script announced
    // by an "Executing:" line. No cleanup line may appear, because nothing was installed before.
    CheckLines(c, LinesAfter(LogLines(c), slotLine),
               {Executing(c.app + "\\_Premier", "install.bat"), "install Premier",
                Executing(Folder(c, "Arsenal"), "install-h.bat"), "install-h Arsenal", "install-h Arsenal done",
                Executing(Folder(c, "Chelsea"), "install-a.bat"), "install-a Chelsea"},
               "the switch's lines");
    CheckLabels(c, "Arsenal", "Chelsea", "Premier");
    // The labels show only what Kickora believes. The pictures read from the archive show that the
    // scripts really changed the game's file.
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----", "home picture in the archive");
    CheckText(c, ArchivePicture(c, "aw01"), "Chelsea-away----", "away picture in the archive");
    c.Check(ItemEnabled(c.hMain, kCleanup), "Cleanup is enabled after the switch");
    // The priority is put back after the last script, so the last log line does not yet mean that
    // the game has recorded it.
    Sleep(400);
    const std::vector<std::string> record = GameRecord(c);
    std::vector<std::string> priorities;
    for (const std::string& line : record)
        if (line.rfind("priority", 0) == 0) priorities.push_back(line);
    // The values are hexadecimal priority classes: 40 is idle and 20 is normal. Exactly two
    // records are wanted, so the priority is lowered once for the whole switch and not once for
    // each script.
    CheckLines(c, priorities, {"priority 40", "priority 20"}, "the game's priority: idle for the switch, then back");

    // A user file whose time goes back is no save; the next later one is.
    SaveGame(c, 5, "Chelsea", "Arsenal", "Premier", -3600);
    // The pause is longer than the second or so within which a real save is seen, so a wrongly
    // accepted one would have logged its slot by now.
    Sleep(1300);
    c.Check(!HasLineStarting(LogLines(c), std::string(kEnglish.lastSavegame) + " 6"),
            "a time that goes back is ignored");
    SaveGame(c, 5, "Chelsea", "Arsenal", "Premier");
    const std::string secondSlot = std::string(kEnglish.lastSavegame) + " 6";
    c.Check(WaitLogLine(c, "install-a Arsenal", 3000), "the next save switches home and away");
    // The old patches go first, away before home, then the new ones come, home before away.
    // Premier stays the division, so neither its cleanup nor its install script runs again.
    CheckLines(
        c, EchoLines(LinesAfter(LogLines(c), secondSlot)),
        {"cleanup-a Chelsea", "cleanup-h Arsenal", "install-h Chelsea", "install-h Chelsea done", "install-a Arsenal"},
        "the second switch's scripts");

    PostCommand(c.hMain, kActivate);
    // The button is off from the command until the watcher has ended. Without that gap a second
    // click could start a new watcher beside the old one.
    c.Check(WaitFor([&] { return !ItemEnabled(c.hMain, kActivate); }, 400), "Deactivate disables the button");
    c.Check(
        WaitFor([&] { return ItemEnabled(c.hMain, kActivate) && ItemText(c.hMain, kActivate) == kEnglish.activate; },
                1500),
        "the button reads \"&Activate\" and is enabled again");
    CheckText(c, MenuText(ReadMenu(c), kActivate), kEnglish.activate, "menu entry 1004 after deactivation");
    // Starts from the settings the case began with and changes just the three names to those of
    // the second switch. Any other byte that changed would therefore fail.
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Chelsea", saved.away = "Arsenal", saved.division = "Premier";
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after the switches");
}

// Deactivating during a watcher's switch stops its running script; the switch goes on with the others.
void DeactivateDuringSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated");
    // Gives the watcher time to note the user file's present time. A save made before that could
    // be taken as the starting state and no switch would follow.
    Sleep(600);
    SaveGame(c, 0, "Arsenal", "Chelsea", "");
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return !ItemEnabled(c.hMain, kActivate); }, 400), "Deactivate disables the button");
    c.Check(
        WaitFor([&] { return ItemEnabled(c.hMain, kActivate) && ItemText(c.hMain, kActivate) == kEnglish.activate; },
                2000),
        "the watcher ends well before the slow program would have");
    // The slow program leaves this file when it finishes. Its absence shows that the script was
    // cut off, not that the driver looked late.
    c.Check(!FileExists(c.dir + "\\slow.done"), "the slow program was not waited for");
    const std::vector<std::string> lines = LogLines(c);
    c.Check(!HasLine(lines, "install-h Arsenal done"), "the stopped script does not go on");
    c.Check(HasLine(lines, "install-a Chelsea"), "the switch's next script runs: " + Listed(lines));
    // The labels name the teams of the save even though Arsenal's script was stopped halfway, so a
    // later Cleanup still knows what to undo.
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
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    HWND hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (hDlg) {
        // Reading the lists makes the dialog look through the team folders while the script is
        // running, which is the moment that could move the current folder.
        CheckLines(c, ComboLines(GetDlgItem(hDlg, kTeamsHome)), {kEnglish.noPatch, "Arsenal", "Chelsea", "Neutral"},
                   "the team list during a switch");
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    // The wait is long because here the slow program must run to its end. Only then does the
    // script reach the line that imports the picture.
    c.Check(WaitLogLine(c, "install-h Arsenal done", 6000), "the slow install goes on to its end");
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----",
              "the script's relative import still found its picture in the patch folder");
    CloseAndCheck(c, 4000);
}

// Console windows of the external interpreter that are hidden are shown when a by-hand switch has ended.
LRESULT CALLBACK TtyProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

// Shared between the driver and the window's thread. The thread writes hWnd before it sets hReady,
// and the driver reads it after waiting for hReady, so no lock is needed. It lies on the driver's
// stack and must outlive the thread.
struct CTty {
    HWND hWnd;
    HANDLE hReady;
};

DWORD WINAPI TtyThread(LPVOID pArg) {
    CTty* pTty = static_cast<CTty*>(pArg);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = TtyProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"tty";
    RegisterClassW(&wc);
    // WS_VISIBLE is left out, so the window starts hidden, as the case needs. The class name "tty"
    // is what makes it stand for a console window.
    pTty->hWnd = CreateWindowW(L"tty", L"console", WS_OVERLAPPEDWINDOW, 700, 500, 200, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
    // Set even when the window could not be created, so the driver does not sit out its wait; it
    // sees the null handle and records the failure.
    SetEvent(pTty->hReady);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    // A window can be destroyed only by the thread that created it, so this happens here, after
    // WM_QUIT has ended the loop, and not in the driver.
    if (pTty->hWnd) DestroyWindow(pTty->hWnd);
    return 0;
}

void HiddenConsolesShown(CCase& c) {
    // The window's own thread answers Kickora's ShowWindow while the driver waits.
    CTty tty{nullptr, CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    DWORD nThread = 0;
    HANDLE hThread = CreateThread(nullptr, 0, TtyThread, &tty, 0, &nThread);
    WaitForSingleObject(tty.hReady, 3000);
    // The window is checked first, and Kickora is started only if it exists and is hidden;
    // otherwise the later check of its being shown would prove nothing.
    if (c.Check(tty.hWnd != nullptr && !IsWindowVisible(tty.hWnd), "a hidden \"tty\" window exists") &&
        StartKickora(c)) {
        ChooseTeams(c, 1, 0, 0);
        c.Check(WaitLogLine(c, "install-h Arsenal done", 4000), "the by-hand switch runs");
        c.Check(WaitFor([&] { return IsWindowVisible(tty.hWnd) != 0; }, 2000),
                "the hidden \"tty\" window is shown after it");
        CloseAndCheck(c);
    }
    // Runs whether or not the checks above passed. The thread still uses tty, so it is told to
    // quit and waited for before the handles are closed and the function returns.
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
    Sleep(600);
    // The setup leaves the user file out, so the watcher has no earlier time to compare with. The
    // line for slot 2 comes from the slot passed as 1.
    SaveGame(c, 1, "Arsenal", "", "");
    c.Check(WaitLogLine(c, std::string(kEnglish.lastSavegame) + " 2", 1500), "the new user file counts as a save");
    c.Check(WaitLogLine(c, "install-h Arsenal done", 3000), "and its switch runs");
    CloseAndCheck(c);
}

void SelectTeams(CCase& c) {
    if (!StartKickora(c)) return;
    // The number of lines before the dialog opens marks off what opening it adds to the log.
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
    // The place is 2 because Chelsea follows "no patch" and Arsenal. The installed names are in
    // other letter case than the folders, so an exact comparison would leave the lists without a
    // selection.
    c.Equal(ComboSelection(GetDlgItem(hDlg, kTeamsAway)), 2, "away preselection in other letter case");
    c.Equal(ComboSelection(GetDlgItem(hDlg, kTeamsDivision)), 2, "division preselection in other letter case");
    std::vector<std::string> added = LogLines(c);
    // Drops the lines from before the dialog, so that exactly one new one must remain. This holds
    // as long as nothing clears the log in between.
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
    Sleep(600);
    // The labels keep the letter case of the settings file; the match with the folders does not
    // rewrite them.
    CheckLabels(c, "arsenal", "CHELSEA", "premier");
    c.Check(EchoLines(LogLines(c)).empty(), "Cancel starts no switch");

    // Chelsea at home, Arsenal away, no division: a by-hand switch.
    ChooseTeams(c, 2, 1, 0);
    c.Check(WaitLogLine(c, "install-a Arsenal", 5000), "OK starts the by-hand switch");
    // The entry returns to its first text only when the switch has ended, so this wait also makes
    // sure that the lines and pictures below are final.
    c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kSelectTeams) == kEnglish.selectTeams; }, 2000),
            "menu entry 1002 reads \"Select &teams\" after the switch");
    // All three old patches are undone before anything new is installed: away, home, division. The
    // third pick was 0, so no division script follows the two team installs.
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
    c.Check(WaitLogLine(c, "install-h Arsenal", 4000), "the by-hand switch runs Arsenal's slow install");
    CheckResponsive(c, "during a by-hand switch");
    // While a by-hand switch runs, the entry for choosing teams becomes the one that cancels it.
    // The command number stays the same; only its text changes.
    CheckText(c, MenuText(ReadMenu(c), kSelectTeams), kEnglish.cancel, "menu entry 1002 during the by-hand switch");
    // Switches never overlap: Cleanup meanwhile is refused with a line of its own.
    const size_t nBefore = LogLines(c).size();
    PostCommand(c.hMain, kCleanup);
    c.Check(WaitFor([&] { return LogLines(c).size() > nBefore; }, 1000), "Cleanup during a switch adds a line");
    const std::vector<std::string> after = LogLines(c);
    // Only the lines added since nBefore are looked at, and none of them may come from a script.
    // The test for size comes first, so the range cannot start beyond the end.
    c.Check(after.size() > nBefore &&
                EchoLines(std::vector<std::string>(after.begin() + static_cast<long>(nBefore), after.end())).empty(),
            "Cleanup during a switch is refused, not run: " + Listed(after));
    // The same command as for the team dialog, which now means Cancel. It must be sent while the
    // slow program runs, or it would open the dialog instead.
    PostCommand(c.hMain, kSelectTeams);
    c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kSelectTeams) == kEnglish.selectTeams; }, 2000),
            "\"Cancel\" ends the switch well before the slow program");
    c.Check(!FileExists(c.dir + "\\slow.done"), "the switch ended before the slow program had finished");
    c.Check(!HasLine(LogLines(c), "install-h Arsenal done"), "the stopped script does not go on");
    // Arsenal stays recorded although its script was stopped, because part of it may have changed
    // the game's files already.
    CheckLabels(c, "Arsenal", "", "");
    CloseAndCheck(c);
}

void Cleanup(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kCleanup);
    c.Check(WaitFor([&] { return !ItemEnabled(c.hMain, kCleanup); }, 3000), "Cleanup disables its button");
    // The order is the reverse of an installation: away, home, division. The button is disabled by
    // then, which is what the wait above uses as the sign that all three scripts have run.
    CheckLines(c, LinesAfter(LogLines(c), GameLine(c, kEnglish)),
               {Executing(Folder(c, "Chelsea"), "cleanup-a.bat"), "cleanup-a Chelsea",
                Executing(Folder(c, "Arsenal"), "cleanup-h.bat"), "cleanup-h Arsenal",
                Executing(c.app + "\\_Premier", "cleanup.bat"), "cleanup Premier"},
               "Cleanup's lines");
    CheckLabels(c, "", "", "");
    CConfig saved = c.pEntry->setup.config;
    // The three names are emptied and the other settings kept, so the next start finds nothing
    // installed.
    saved.home = saved.away = saved.division = "";
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after Cleanup");
}

// ---- Originals of the game's files ----

constexpr long kRestoreOriginals = 40002;

bool RestoreGrayed(CCase& c) {
    for (const CMenuEntry& entry : ReadMenu(c))
        if (entry.nId == kRestoreOriginals) return entry.flags.find('g') != std::string::npos;
    // An entry that is not there also counts as not greyed. That is why the case checks the
    // entry's text before it relies on this answer.
    return false;
}

// A watched switch changes the game's archive; the restore, offered only while not activated, asks with the
// numbers, does nothing on No, and on Yes puts the archive back and forgets the patches.
void RestoreOriginals(CCase& c) {
    if (!StartKickora(c)) return;
    // The pictures are read before the switch, so the end of the case can compare with what was
    // really there and needs no fixed names.
    const std::string homeBefore = ArchivePicture(c, "hm01"), awayBefore = ArchivePicture(c, "aw01");
    CheckText(c, MenuText(ReadMenu(c), kRestoreOriginals), "Restore original game files", "menu entry 40002");
    c.Check(!RestoreGrayed(c), "the restore is offered while idle");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.deactivate; }, 1000), "activated");
    // The state of the entry is read again at each try, since the menu may change a moment after
    // the button's text does.
    c.Check(WaitFor([&] { return RestoreGrayed(c); }, 1000), "the restore is greyed while activated");
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    Sleep(600);  // the watcher has taken the user file's time
    SaveGame(c, 2, "Arsenal", "Chelsea", "Premier");
    c.Check(WaitLogLine(c, "install-a Chelsea", 5000), "the switch ends with Chelsea's away install");
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----", "home picture in the archive");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return ItemText(c.hMain, kActivate) == kEnglish.activate; }, 3000), "deactivated");
    // Deactivation has to be complete before the restore is asked for; sent too early, the command
    // would meet a greyed entry.
    c.Check(WaitFor([&] { return !RestoreGrayed(c); }, 2000), "the restore is offered again once deactivated");

    const std::string title = "Restore original game files";
    PostCommand(c.hMain, static_cast<int>(kRestoreOriginals));
    HWND hBox = WaitDialog(c, title, 3000);
    if (!c.Check(hBox != nullptr, "the restore asks first")) return;
    const std::string text = ItemText(hBox, 0xFFFF);
    // One file, because both pictures that the switch changed lie in the same archive. Only parts
    // of the text are compared, so the wording around the numbers is free.
    c.Check(text.rfind("Files to put back: 1", 0) == 0 && text.find("to remove: 0") != std::string::npos,
            "the box names one file to put back and none to remove: " + Shown(text));
    PostClick(hBox, IDNO);
    c.Check(WaitGone(hBox, 2000), "No closes the box");
    // Answering No must have no effect, so the picture is still the one from the switch. The
    // question is then asked a second time for the Yes.
    CheckText(c, ArchivePicture(c, "hm01"), "Arsenal-home----", "No leaves the archive patched");

    PostCommand(c.hMain, static_cast<int>(kRestoreOriginals));
    hBox = WaitDialog(c, title, 3000);
    if (!c.Check(hBox != nullptr, "the restore asks again")) return;
    PostClick(hBox, IDYES);
    c.Check(WaitLogLine(c, "Original game files put back: 1, removed: 0", 3000), "the restore's closing line");
    c.Check(HasLine(LogLines(c), "Restored: faces.fsh"), "the restore's line for the archive");
    CheckText(c, ArchivePicture(c, "hm01"), homeBefore, "home picture as before the switch");
    CheckText(c, ArchivePicture(c, "aw01"), awayBefore, "away picture as before the switch");
    // The kept copies have done their work once the files are back, so the whole folder must be
    // gone. A new switch starts again from the restored files.
    c.Check(!FileExists(c.app + "\\Originals"), "Originals is emptied");
    CheckLabels(c, "", "", "");
    c.Check(!ItemEnabled(c.hMain, kCleanup), "Cleanup is disabled after the restore");
    CloseAndCheck(c);
}

// ---- Dialogs ----

void CheckSettingsTexts(CCase& c, HWND hDlg, const CUiTexts& t, const std::string& lang) {
    const std::string at = " (" + lang + ")";
    CheckText(c, Text(hDlg), t.settingsTitle, "settings title" + at);
    const struct {
        int nId;
        const char* pszText;
    } texts[] = {{1042, t.interpreterGroup},
                 {1044, t.internal},
                 {1045, t.external},
                 {1026, t.dosPromptGroup},
                 {1027, t.patchWindowGroup},
                 {1022, t.hidden},
                 {1023, t.visible},
                 {1028, t.visibleNote},
                 {1024, t.startGameOnActivate},
                 {1025, t.activateOnStartup},
                 {1021, "..."},
                 {IDOK, t.ok},
                 {IDCANCEL, t.cancel}};
    // Each control is compared by number, and its number goes into the message, so a wrong text is
    // found without counting. The button 1021 has the same three dots in each language.
    for (const auto& text : texts)
        CheckText(c, ItemText(hDlg, text.nId), text.pszText, "settings control " + std::to_string(text.nId) + at);
}

// The dialog enables the three one after the other: a check must not fall between two of them.
bool ShellControlsAre(HWND hDlg, bool bEnabled) {
    // True only when all three controls have the wanted state. It is meant for WaitFor, which can
    // ask again until the last of them has followed.
    for (int nId : {1026, 1020, 1021})
        if (ItemEnabled(hDlg, nId) != bEnabled) return false;
    return true;
}

// Called after ShellControlsAre has been waited for, or when the dialog has just opened. It
// repeats the test control by control, so that a failure names the one that is wrong.
void CheckShellEnabling(CCase& c, HWND hDlg, bool bEnabled, const std::string& when) {
    for (int nId : {1026, 1020, 1021})
        c.Check(ItemEnabled(hDlg, nId) == bEnabled,
                "settings control " + std::to_string(nId) + (bEnabled ? " enabled " : " disabled ") + when);
}

void SettingsDialog(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    CheckSettingsTexts(c, hDlg, kEnglish, "English");
    c.Check(ItemChecked(hDlg, 1044) && !ItemChecked(hDlg, 1045), "built-in interpreter checked");
    c.Check(ItemChecked(hDlg, 1022) && !ItemChecked(hDlg, 1023), "hidden patch window checked");
    c.Check(!ItemChecked(hDlg, 1024) && !ItemChecked(hDlg, 1025), "both check boxes clear");
    CheckText(c, ItemText(hDlg, 1020), "c:\\command.com", "the interpreter path");
    c.Check((GetWindowLongW(GetDlgItem(hDlg, 1020), GWL_STYLE) & ES_READONLY) != 0, "the path is read-only");
    // The path and its button matter only to the external interpreter, so with the built-in one
    // they must be off from the start.
    CheckShellEnabling(c, hDlg, false, "with the built-in interpreter");
    PostClick(hDlg, 1045);
    c.Check(WaitFor([&] { return ShellControlsAre(hDlg, true); }, 1000),
            "choosing the external interpreter enables the path");
    CheckShellEnabling(c, hDlg, true, "with the external interpreter");
    PostClick(hDlg, 1044);
    c.Check(WaitFor([&] { return ShellControlsAre(hDlg, false); }, 1000),
            "the built-in interpreter disables it again");
    // Each of these four choices differs from what the dialog showed at first, so the second
    // opening can tell stored values from defaults.
    PostClick(hDlg, 1045);
    PostClick(hDlg, 1023);
    PostClick(hDlg, 1024);
    PostClick(hDlg, 1025);
    Sleep(300);
    EndDialog(c, hDlg, IDOK, "OK");

    // The dialog is opened afresh, so what it shows now comes from the settings in the program and
    // not from controls left over from the first time.
    hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    c.Check(ItemChecked(hDlg, 1045), "after OK: external interpreter");
    c.Check(ItemChecked(hDlg, 1023), "after OK: visible patch window");
    c.Check(ItemChecked(hDlg, 1024) && ItemChecked(hDlg, 1025), "after OK: both check boxes set");
    CheckShellEnabling(c, hDlg, true, "on reopening with the external interpreter");
    EndDialog(c, hDlg, IDCANCEL, "Cancel");
    CConfig saved = c.pEntry->setup.config;
    // The two radio choices and both boxes map to these four fields: visible gives show mode 5,
    // and the external interpreter clears bInternal. The path was not changed and stays as it was.
    saved.nShowMode = 5, saved.bStartGame = true, saved.bAutoActivate = true, saved.bInternal = false;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "Kickora.cfg after the settings dialog's OK");
}

void SettingsHidden(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kSettings, kEnglish.settingsTitle);
    if (!hDlg) return;
    // The file holds 3, a value this dialog does not write itself: it stores 5 for visible and 0
    // for hidden. Choosing Hidden must then replace it by 0.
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
    // Clicks the opposite of each state the dialog opened with, so that a Cancel that stored
    // anything would change the file.
    for (int nId : {1044, 1022, 1024, 1025}) PostClick(hDlg, nId);
    Sleep(300);
    EndDialog(c, hDlg, IDCANCEL, "Cancel");
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "Cancel keeps every setting");
}

void CheckKeyTexts(CCase& c, HWND hDlg, const CUiTexts& t, const std::string& lang) {
    const std::string at = " (" + lang + ")";
    CheckText(c, Text(hDlg), t.keyTitle, "key dialog title" + at);
    CheckText(c, ItemText(hDlg, 1030), t.keyWarning, "key dialog 1030" + at);
    CheckText(c, ItemText(hDlg, 1031), t.keyExplanation, "key dialog 1031" + at);
    CheckText(c, ItemText(hDlg, 1032), t.keyPrompt, "key dialog 1032" + at);
}

void KeyDialogShift(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (!hDlg) return;
    CheckKeyTexts(c, hDlg, kEnglish, "English");
    Focus(hDlg);
    // The left Shift key has a code of its own, A0, apart from the general Shift code. The log
    // line and the stored key must both show A0, so the two Shift keys are told apart.
    PressKey(VK_LSHIFT);
    c.Check(WaitGone(hDlg, 1500), "a key press ends the key dialog");
    c.Check(WaitLogLine(c, std::string(kEnglish.actualKey) + " A0", 1000),
            "\"Actual ForceWindows-Key A0\" after the left Shift key: " + Listed(LogLines(c)));
    CConfig saved = c.pEntry->setup.config;
    saved.nKey = 0xA0;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "the new key in Kickora.cfg");
}

void KeyDialogMouseEsc(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (!hDlg) return;
    Focus(hDlg);
    RECT rc;
    GetWindowRect(GetDlgItem(hDlg, 1031), &rc);
    // The middle of the text 1031 in screen coordinates: a spot inside the dialog that is not a
    // button, so the click itself cannot close it.
    SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    PressMouseLeft();
    Sleep(500);
    // The mouse buttons have virtual key codes too, so a search over all codes would find this
    // click. The dialog must leave them out and stay open.
    c.Check(IsWindowVisible(hDlg) != 0, "a mouse button is not taken as the key");
    Focus(hDlg);
    PressKey(VK_ESCAPE);
    c.Check(WaitGone(hDlg, 1500), "Esc ends the key dialog");
    // Leaving by Esc still writes the line about the key, with the old code 6D. Esc itself must
    // not become the key.
    c.Check(WaitLogLine(c, std::string(kEnglish.actualKey) + " 6D", 1000),
            "\"Actual ForceWindows-Key 6D\": Esc keeps the key: " + Listed(LogLines(c)));
    if (CloseAndCheck(c)) CheckConfigFile(c, c.pEntry->setup.config, "the key unchanged in Kickora.cfg");
}

void ForceKey(CCase& c) {
    if (!StartKickora(c)) return;
    HWND hGame = FindWindowOf(c.gameProcess.dwProcessId, L"FIFA 2001", "FIFA 2001");
    // The focus is on Kickora and not on the game, so the key is seen without the game's window
    // having it.
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    const DWORD nStart = GetTickCount();
    PressKey(VK_SUBTRACT);
    c.Check(WaitFor([&] { return IsIconic(hGame) != 0; }, 1500), "keypad minus minimises the game window");
    const DWORD nTook = GetTickCount() - nStart;
    // The driver's own polling adds to the time, so 650 is allowed for the 600 named in the
    // message.
    c.Check(nTook <= 650, "within about 600 ms (" + std::to_string(nTook) + " ms)");
    c.Check(WaitFor([&] { return HasLine(GameRecord(c), "minimised"); }, 1000), "the game saw itself minimised");
    CloseAndCheck(c);
}

// Away from where the windows of the cases beside it open, so that the screenshots show this case's windows.
void MoveAside(CCase& c) {
    // SWP_NOSIZE makes the two zeros for the size count for nothing, and the other flags keep the
    // stacking order and the active window. The pause leaves the window time to draw itself at its
    // new place before a picture is taken.
    SetWindowPos(c.hMain, nullptr, 560, 380, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(100);
}

void AboutBox(CCase& c) {
    if (!StartKickora(c)) return;
    MoveAside(c);
    // The same box can be reached in two ways, by the button's command and by item 16 of the
    // system menu. Both must open it, and a failure of the first does not keep the second from
    // being tried.
    for (int nRoute = 0; nRoute < 2; ++nRoute) {
        if (nRoute == 0)
            PostCommand(c.hMain, kAbout);
        else
            PostMessageW(c.hMain, WM_SYSCOMMAND, 16, 0);
        const std::string how = nRoute == 0 ? "command 57664" : "system command 16";
        HWND hDlg = WaitDialog(c, "", 3000);
        if (!c.Check(hDlg != nullptr, how + " opens the about box")) continue;
        const std::string version = ItemText(hDlg, kAboutVersion);
        const std::string tail = "Version 0.24r2    (OS LangID: " + std::to_string(kOsLanguage) + ")";
        // The start and the end are fixed and the middle is free. The size is tested before the
        // subtraction, which would wrap round on a short text.
        c.Check(version.rfind("Kickora", 0) == 0 && version.size() >= tail.size() &&
                    version.compare(version.size() - tail.size(), tail.size(), tail) == 0,
                "about text 1046: " + Shown(version));
        // WS_CAPTION consists of the border bit and the dialog frame bit, so this passes only when
        // neither is set.
        c.Check(!(GetWindowLongW(hDlg, GWL_STYLE) & WS_CAPTION), "the about box has no caption");
        if (nRoute == 0) Screenshot(c, hDlg, "about");
        EndDialog(c, hDlg, IDOK, "OK");
    }
    CloseAndCheck(c);
}

// ---- Languages, with a screenshot of the window and of each dialog in each language ----

void LanguageDialogs(CCase& c, const CUiTexts& t, const std::string& lang) {
    // The main window is taken before any dialog opens, so that none of them covers it. Each
    // picture's name ends in the language, which keeps the three rounds apart.
    Screenshot(c, c.hMain, "main-" + lang);
    HWND hDlg = OpenDialog(c, kSettings, t.settingsTitle);
    if (hDlg) {
        CheckSettingsTexts(c, hDlg, t, lang);
        Screenshot(c, hDlg, "settings-" + lang);
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    hDlg = OpenDialog(c, kSelectTeams, t.teamsTitle);
    if (hDlg) {
        CheckText(c, ItemText(hDlg, kHomeCaption), t.home, "team dialog 1013 (" + lang + ")");
        CheckText(c, ItemText(hDlg, kAwayCaption), t.away, "team dialog 1014 (" + lang + ")");
        CheckText(c, ItemText(hDlg, kDivisionCaption), t.division, "team dialog 1015 (" + lang + ")");
        CheckText(c, ItemText(hDlg, IDOK), t.ok, "team dialog OK (" + lang + ")");
        CheckText(c, ItemText(hDlg, IDCANCEL), t.cancel, "team dialog Cancel (" + lang + ")");
        const std::vector<std::string> home = ComboLines(GetDlgItem(hDlg, kTeamsHome));
        // An empty list would make home[0] invalid, so it is compared as an empty text and fails
        // in the ordinary way.
        CheckText(c, home.empty() ? "" : home[0], t.noPatch, "first team entry (" + lang + ")");
        Screenshot(c, hDlg, "teams-" + lang);
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    hDlg = OpenDialog(c, kDefineKey, t.keyTitle);
    if (hDlg) {
        CheckKeyTexts(c, hDlg, t, lang);
        Screenshot(c, hDlg, "key-" + lang);
        // Closed through its system menu's close: the key stays.
        PostMessageW(hDlg, WM_CLOSE, 0, 0);
        c.Check(WaitGone(hDlg, 1500), "the key dialog closes (" + lang + ")");
        // Closing without a key press still logs the key, in the language now shown and with the
        // unchanged code 6D.
        c.Check(WaitLogLine(c, std::string(t.actualKey) + " 6D", 1000), "the key line in " + lang);
    }
}

void Languages(CCase& c) {
    if (!StartKickora(c)) return;
    MoveAside(c);
    const struct {
        int nCommand;
        const CUiTexts* pTexts;
        const char* pszName;
    } steps[] = {{kFirstLanguage + 1, &kGerman, "German"},
                 {kFirstLanguage + 2, &kSpanish, "Spanish"},
                 {kFirstLanguage, &kEnglish, "English"}};
    for (const auto& step : steps) {
        PostCommand(c.hMain, step.nCommand);
        // The result is not checked, because CheckMainTexts reports a language that did not
        // change, text by text. The wait only keeps it from reading too early.
        WaitFor([&] { return ItemText(c.hMain, kActivate) == step.pTexts->activate; }, 1000);
        CheckMainTexts(c, *step.pTexts, false, step.pszName);
        LanguageDialogs(c, *step.pTexts, step.pszName);
    }
    // 42003 has no entry and means English too; Autodetect goes back to the system's language.
    PostCommand(c.hMain, kFirstLanguage + 1);
    // Sent straight after the command for German, so English here cannot be left over from the
    // last round of the loop: it has to come from this command.
    PostCommand(c.hMain, kFirstLanguage + 3);
    Sleep(300);
    CheckMainTexts(c, kEnglish, false, "command 42003");
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    CheckMainTexts(c, kGerman, false, "German before Autodetect");
    PostCommand(c.hMain, kAutodetect);
    Sleep(300);
    CheckMainTexts(c, kEnglish, false, "Autodetect");
    // Lines logged before a change stay; later lines use the new texts.
    PostCommand(c.hMain, kFirstLanguage + 2);
    Sleep(300);
    // The list is emptied so that the Spanish line below can only be a new one; the Spanish round
    // of the loop has logged the same text before.
    PostCommand(c.hMain, kClearList);
    HWND hDlg = OpenDialog(c, kDefineKey, kSpanish.keyTitle);
    if (hDlg) PostMessageW(hDlg, WM_CLOSE, 0, 0);
    c.Check(WaitLogLine(c, std::string(kSpanish.actualKey) + " 6D", 1500), "a later line in Spanish");
    CConfig saved = c.pEntry->setup.config;
    // The stored number is that of the language, 10 for Spanish, and not the place of its command,
    // 42002.
    saved.nLanguage = 10;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "the language shown is stored");
}

void LanguageWhileActivated(CCase& c) {
    if (!StartKickora(c)) return;
    WaitLogLine(c, WatchLine(c), 2000);
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    // The third argument says that the watcher is active, so button and menu entry must read
    // "Deactivate" in the new language. A change that simply wrote the start-up texts would fail
    // here.
    CheckMainTexts(c, kGerman, true, "German, activated");
    PostCommand(c.hMain, kFirstLanguage + 2);
    Sleep(300);
    CheckMainTexts(c, kSpanish, true, "Spanish, activated");
    CloseAndCheck(c);
}

void LanguageDuringHandSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    // The teams are chosen while the window is still English, because ChooseTeams looks for the
    // dialog's English title.
    ChooseTeams(c, 1, 0, 0);
    c.Check(WaitLogLine(c, "install-h Arsenal", 4000), "the slow by-hand switch runs");
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    CheckText(c, MenuText(ReadMenu(c), kSelectTeams), kGerman.cancel, "menu entry 1002 stays on Cancel, in German");
    // Nobody cancels here, so the wait must cover the whole slow install. The text to return to is
    // the German one, though the switch began under English.
    c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kSelectTeams) == kGerman.selectTeams; }, 6000),
            "after the switch menu entry 1002 reads the German \"Select teams\"");
    CloseAndCheck(c);
}

// ---- Size, keyboard, list ----

RECT Outer(HWND hWnd) {
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

void MinimumSize(CCase& c) {
    if (!StartKickora(c)) return;
    // The cases are: both sides too small, only the width, only the height, and neither. For 300 x
    // 500 the width grows to 356 and the height stays 500, so the two limits work independently.
    const struct {
        int w, h, wantW, wantH;
    } sizes[] = {{200, 100, 356, 192}, {300, 500, 356, 500}, {500, 150, 500, 192}, {640, 420, 640, 420}};
    for (const auto& size : sizes) {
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
        // The client area starts at 0, so client.right is its width. The upper part of the window
        // keeps a fixed 81 pixels, and the list takes the rest at each size.
        c.Check(list.right - list.left == client.right && list.bottom - list.top == client.bottom - 81,
                "at " + asked + " the log list is the client width and its height less 81: list " +
                    std::to_string(list.right - list.left) + " x " + std::to_string(list.bottom - list.top) +
                    ", client " + std::to_string(client.right) + " x " + std::to_string(client.bottom));
    }
    CloseAndCheck(c);
}

void EnterDoesNothing(CCase& c) {
    if (!StartKickora(c)) return;
    const std::vector<std::string> before = LogLines(c);
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKey(VK_RETURN);
    // IDOK is the command that a dialog sends for Enter when no default button is set. Posting it
    // directly checks that the window ignores it even if the key stroke went elsewhere.
    PostCommand(c.hMain, IDOK);
    Sleep(700);
    c.Check(IsWindowVisible(c.hMain) && !KickoraEnded(c, 0), "Enter leaves the window open");
    c.Check(WaitDialog(c, "", 0) == nullptr, "Enter opens nothing");
    // The list from before the key stroke is compared in full, so neither a new line nor a lost
    // one passes.
    CheckLines(c, LogLines(c), before, "Enter adds no line");
    CloseAndCheck(c);
}

void ClearList(CCase& c) {
    if (!StartKickora(c)) return;
    // The two lines are that of the save game, since the setup has one in slot 0, and that of the
    // game's folder.
    c.Check(LogLines(c).size() == 2, "two start-up lines");
    PostCommand(c.hMain, kClearList);
    c.Check(WaitFor([&] { return LogLines(c).empty(); }, 1000), "Clear list empties the log list");
    PostCommand(c.hMain, kClearList);
    Sleep(300);
    c.Check(LogLines(c).empty() && IsWindowVisible(c.hMain), "Clear list on an empty list does nothing");
    CloseAndCheck(c);
}

// ---- Layout: the controls where the dialog tables put them, in dialog units ----

struct CPlace {
    int nId, x, y, w, h;  // h 0: not checked (a combo box's height is that of its open list)
};

// Checks each control's place against the table. The dialog-unit scale comes from the dialog's client size, or,
// for the resizable main window, from group box 1012 (220 x 45).
void CheckLayout(CCase& c, HWND hDlg, const std::string& name, int nDlgW, int nDlgH, const std::vector<CPlace>& table,
                 bool bFromGroupBox = false) {
    RECT client = {};
    GetClientRect(hDlg, &client);
    // Pixels for one dialog unit, across and down. This works for a dialog of fixed size, whose
    // client area is exactly the units of its table.
    double fx = static_cast<double>(client.right) / nDlgW, fy = static_cast<double>(client.bottom) / nDlgH;
    if (bFromGroupBox) {
        RECT group = {};
        GetWindowRect(GetDlgItem(hDlg, 1012), &group);
        // The main window can be resized, so its client area gives no scale, while the group box
        // keeps its size. A box 330 pixels wide gives 330 / 220 = 1.5, so a control at x 40 is
        // expected at 60, and 59 to 61 pass.
        fx = (group.right - group.left) / 220.0, fy = (group.bottom - group.top) / 45.0;
    }
    for (const CPlace& place : table) {
        HWND hItem = GetDlgItem(hDlg, place.nId);
        // A control that is missing has no place to compare, so it is recorded and the rest of the
        // table is still checked.
        if (!c.Check(hItem != nullptr, name + ": control " + std::to_string(place.nId) + " exists")) continue;
        RECT rc = {};
        GetWindowRect(hItem, &rc);
        // Turns the screen coordinates into those of the dialog's client area, which the table
        // uses. The rectangle is passed as its two corner points, hence the 2.
        MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
        // Dialog units become pixels with rounding; one pixel either way is rounding, more is a misplaced control.
        auto within = [](long px, int du, double f) { return std::labs(px - std::lround(du * f)) <= 1; };
        // All four values must fit. A height of 0 in the table leaves the height out, as the combo
        // boxes of the team dialog need.
        const bool bOk = within(rc.left, place.x, fx) && within(rc.top, place.y, fy) &&
                         within(rc.right - rc.left, place.w, fx) &&
                         (place.h == 0 || within(rc.bottom - rc.top, place.h, fy));
        char szWhat[200];
        std::snprintf(szWhat, sizeof(szWhat),
                      "%s: control %d at %d,%d %dx%d dialog units (%.0f,%.0f %.0fx%.0f px), got %ld,%ld %ldx%ld px",
                      name.c_str(), place.nId, place.x, place.y, place.w, place.h, place.x * fx, place.y * fy,
                      place.w * fx, place.h * fy, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        c.Check(bOk, szWhat);
    }
}

void CheckStyle(CCase& c, HWND hDlg, int nId, LONG nStyle, const std::string& what) {
    const LONG nHas = GetWindowLongW(GetDlgItem(hDlg, nId), GWL_STYLE);
    char szStyles[64];
    std::snprintf(szStyles, sizeof(szStyles), " (style %08lX, wanted bits %08lX)", static_cast<unsigned long>(nHas),
                  static_cast<unsigned long>(nStyle));
    // Demands all the wanted bits and lets others be set as well. Both values go into the message
    // in hexadecimal, so that a missing bit can be read off.
    c.Check((nHas & nStyle) == nStyle, what + szStyles);
}

void Layout(CCase& c) {
    if (!StartKickora(c)) return;
    // The size 232 x 145 has no effect on the result here, since the last argument takes the scale
    // from the group box.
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
    } small[] = {{kHelp, "&H"}, {kSettings, "&C"}, {kDefineKey, "&F"}, {kAbout, "&?"}};
    for (const auto& button : small) CheckText(c, ItemText(c.hMain, button.nId), button.pszText, "small button text");
    // A sunken edge can come from the static control's own style or from one of two extended
    // styles; any of them is accepted, since they look alike to the user.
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
        // The three lists have the height 0, so only their place and width are compared. The
        // labels beside them use the same numbers as the captions of the main window.
        CheckLayout(c, hDlg, "team dialog", 167, 76,
                    {{1013, 5, 7, 55, 10},
                     {1035, 65, 5, 100, 0},
                     {1014, 5, 22, 55, 10},
                     {1036, 65, 20, 100, 0},
                     {1015, 5, 37, 55, 10},
                     {1037, 65, 35, 100, 0},
                     {IDOK, 25, 55, 50, 14},
                     {IDCANCEL, 90, 55, 50, 14}});
        for (int nId : {kTeamsHome, kTeamsAway, kTeamsDivision})
            CheckStyle(c, hDlg, nId, CBS_DROPDOWNLIST | CBS_SORT,
                       "combo box " + std::to_string(nId) + ": drop-down list, sorted");
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    hDlg = OpenDialog(c, kDefineKey, kEnglish.keyTitle);
    if (hDlg) {
        CheckLayout(c, hDlg, "key dialog", 177, 81,
                    {{1030, 5, 5, 45, 10}, {1031, 5, 15, 165, 35}, {1032, 5, 55, 165, 20}});
        c.Check(GetWindowLongW(GetDlgItem(hDlg, 1031), GWL_EXSTYLE) & WS_EX_STATICEDGE, "text 1031 has a static edge");
        // Closed by message and not by a button or key, because any key pressed here would be
        // taken as the new key.
        PostMessageW(hDlg, WM_CLOSE, 0, 0);
        WaitGone(hDlg, 1500);
    }
    PostCommand(c.hMain, kAbout);
    // The about box has no title to look for, so an empty one is passed, as in AboutBox. The
    // settings, team and key dialogs must be gone by now, or one of them might be found instead.
    hDlg = WaitDialog(c, "", 3000);
    if (c.Check(hDlg != nullptr, "the about box opens")) {
        CheckLayout(c, hDlg, "about box", 235, 122, {{IDOK, 178, 7, 50, 14}, {kAboutVersion, 37, 10, 135, 16}});
        CheckStyle(c, hDlg, kAboutVersion, SS_NOPREFIX, "text 1046 shows no mnemonic prefix");
        EndDialog(c, hDlg, IDOK, "OK");
    }
    CloseAndCheck(c);
}

// ---- Closing ----

void CloseIdle(CCase& c) {
    if (!StartKickora(c)) return;
    PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    // The program has to wait for its key thread, which notices the end only at its next poll, so
    // the limit leaves room for that.
    c.Check(KickoraEnded(c, 1500), "closing while idle ends the program within the key thread's poll");
    CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg byte for byte after closing");
}

void QuitCommand(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kQuit);
    c.Check(KickoraEnded(c, 1500), "Quit ends the program");
    // Quit must go the same way as closing the window: the settings are written and, with nothing
    // changed, hold the same bytes.
    CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg after Quit");
}

void CloseDuringWatchSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "activated");
    Sleep(600);
    SaveGame(c, 0, "Arsenal", "Chelsea", "Premier");
    c.Check(WaitLogLine(c, "install-h Arsenal", 3000), "the watcher runs Arsenal's slow install");
    PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    Sleep(1000);
    // Closing is put off and not refused: the request was accepted, but the program must still be
    // there a second later, because the watcher's switch is writing to the game's files.
    c.Check(!KickoraEnded(c, 0), "the window stays while the watcher's switch runs");
    CheckResponsive(c, "while it waits for the watcher's switch");
    c.Check(KickoraEnded(c, 8000), "the program ends after the switch");
    // This file appears only when the slow program has run to its end. Together with the names in
    // Kickora.cfg it shows that the switch was completed before the program ended.
    c.Check(FileExists(c.dir + "\\slow.done"), "the switch was finished, not interrupted");
    CConfig saved = c.pEntry->setup.config;
    saved.home = "Arsenal", saved.away = "Chelsea", saved.division = "Premier";
    CheckConfigFile(c, saved, "Kickora.cfg after the finished switch");
}

void CloseDuringHandSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    ChooseTeams(c, 1, 0, 0);
    c.Check(WaitLogLine(c, "install-h Arsenal", 4000), "the slow by-hand switch runs");
    PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    // Unlike a watcher's switch, one started by hand is stopped by closing, so the limit is far
    // shorter than the 8000 ms of CloseDuringWatchSwitch.
    c.Check(KickoraEnded(c, 2500), "closing stops the by-hand switch and ends the program");
    c.Check(!FileExists(c.dir + "\\slow.done"), "the program did not wait for the slow program");
    CConfig saved = c.pEntry->setup.config;
    // The script was cut off, but its team is stored all the same, so the next start can offer
    // Cleanup for what was already changed.
    saved.home = "Arsenal";
    CheckConfigFile(c, saved, "Kickora.cfg records the by-hand switch's names");
}

void EscapeCloses(CCase& c) {
    if (!StartKickora(c)) return;
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKey(VK_ESCAPE);
    // Esc must lead to the same end as closing the window, including the writing of the settings,
    // which the next line compares.
    c.Check(KickoraEnded(c, 2000), "Esc closes the window through the close protocol");
    CheckConfigFile(c, c.pEntry->setup.config, "Kickora.cfg after Esc");
}

CSetup Setup() {
    CSetup s;
    // Sets the language in the stored settings, so that the English texts which the cases compare
    // do not depend on the default of CConfig.
    SetConfigLanguage(s.config);
    return s;
}
CSetup Installed(const char* pszHome, const char* pszAway, const char* pszDivision) {
    CSetup s = Setup();
    // Writes the names as an earlier switch would have left them. No script runs for this, so the
    // game's archive is still unpatched when the case begins.
    s.config.home = pszHome, s.config.away = pszAway, s.config.division = pszDivision;
    return s;
}
CSetup NoConfig(bool bHelp) {
    CSetup s;
    // Takes a bare CSetup: without a settings file the language is left to the system, which is
    // what the cases for German and French need.
    s.bConfig = false, s.bHelp = bHelp;
    return s;
}
// Works on its own copy and returns it, so a shared base such as Setup() is not altered and an
// entry can be written as one expression.
CSetup With(CSetup s, const std::function<void(CSetup&)>& change) {
    change(s);
    return s;
}
}  // namespace

// Ties each body above to its name, its sharing and the setup it relies on. The two belong
// together: CloseDuringHandSwitch, for example, has time to act only because bSlowHome makes
// Arsenal's install slow, and ClearList counts two lines only because a save slot is set.
const std::vector<CCaseEntry>& Cases() {
    static const std::vector<CCaseEntry> cases = {
        {"first_start", Sharing::kShared, NoConfig(true), FirstStart},
        {"missing_help", Sharing::kShared, NoConfig(false), MissingHelp},
        {"settings_file", Sharing::kShared,
         With(Installed("Arsenal", "Chelsea", "Premier"), [](CSetup& s) { s.nSaveSlot = 4; }), SettingsFile},
        {"neutral_installed", Sharing::kShared, Installed("Neutral", "", "Neutral"), NeutralInstalled},
        {"no_game_folder", Sharing::kShared, With(Installed("Arsenal", "", ""), [](CSetup& s) { s.bRegistry = false; }),
         NoGameFolder},
        {"missing_wave", Sharing::kShared, With(Setup(), [](CSetup& s) { s.bOkWav = false; }), MissingWave},
        {"german_system", Sharing::kShared, NoConfig(false), GermanSystem},
        {"french_system", Sharing::kShared, NoConfig(false), FrenchSystem},
        {"help_in_language", Sharing::kAlone,
         With(NoConfig(true), [](CSetup& s) { s.bConfig = true, s.pszOnlyHelp = "Kickora_de.chm"; }), HelpInLanguage},
        {"start_game_on_activation", Sharing::kGame,
         With(Setup(), [](CSetup& s) { s.config.bStartGame = true, s.bGameProgram = true; }), StartGameOnActivation},
        {"auto_activation", Sharing::kShared, With(Setup(), [](CSetup& s) { s.config.bAutoActivate = true; }),
         AutoActivation},
        {"watch_switch", Sharing::kGame, With(Setup(), [](CSetup& s) { s.bGame = true; }), WatchSwitch},
        {"user_file_appears", Sharing::kGame, With(Setup(), [](CSetup& s) { s.bUserFile = false; }), UserFileAppears},
        {"deactivate_during_switch", Sharing::kGame, With(Setup(), [](CSetup& s) { s.bSlowHome = true; }),
         DeactivateDuringSwitch},
        {"team_dialog_during_switch", Sharing::kGame, With(Setup(), [](CSetup& s) { s.bSlowHome = true; }),
         TeamDialogDuringSwitch},
        {"hidden_consoles_shown", Sharing::kAlone, Setup(), HiddenConsolesShown},
        {"select_teams", Sharing::kShared, Installed("arsenal", "CHELSEA", "premier"), SelectTeams},
        {"cancel_hand_switch", Sharing::kShared, With(Setup(), [](CSetup& s) { s.bSlowHome = true; }),
         CancelHandSwitch},
        {"cleanup", Sharing::kShared, Installed("Arsenal", "Chelsea", "Premier"), Cleanup},
        {"restore_originals", Sharing::kGame, Setup(), RestoreOriginals},
        {"settings_dialog", Sharing::kShared, Setup(), SettingsDialog},
        {"settings_hidden", Sharing::kShared, With(Setup(), [](CSetup& s) { s.config.nShowMode = 3; }), SettingsHidden},
        {"settings_cancel", Sharing::kShared,
         With(Setup(),
              [](CSetup& s) {
                  // SettingsCancel first checks that the dialog shows these values and at the end
                  // that the file still holds them, so both places must be changed together.
                  s.config.nShowMode = 5, s.config.bInternal = false, s.config.shell = "C:\\tools\\cmd.exe";
                  s.config.bStartGame = true;
              }),
         SettingsCancel},
        {"key_dialog_shift", Sharing::kAlone, Setup(), KeyDialogShift},
        {"key_dialog_mouse_esc", Sharing::kAlone, Setup(), KeyDialogMouseEsc},
        {"force_key", Sharing::kAlone, With(Setup(), [](CSetup& s) { s.bGame = true; }), ForceKey},
        {"about_box", Sharing::kAlone, Setup(), AboutBox},
        {"languages", Sharing::kAlone, Setup(), Languages},
        {"language_while_activated", Sharing::kShared, With(Setup(), [](CSetup& s) { s.config.bAutoActivate = true; }),
         LanguageWhileActivated},
        {"language_during_hand_switch", Sharing::kShared, With(Setup(), [](CSetup& s) { s.bSlowHome = true; }),
         LanguageDuringHandSwitch},
        {"layout", Sharing::kShared, Setup(), Layout},
        {"minimum_size", Sharing::kShared, Setup(), MinimumSize},
        {"enter_does_nothing", Sharing::kAlone, Setup(), EnterDoesNothing},
        {"clear_list", Sharing::kShared, With(Setup(), [](CSetup& s) { s.nSaveSlot = 0; }), ClearList},
        {"close_idle", Sharing::kShared, Installed("Arsenal", "", "Premier"), CloseIdle},
        {"quit_command", Sharing::kShared, Setup(), QuitCommand},
        {"close_during_watch_switch", Sharing::kGame, With(Setup(), [](CSetup& s) { s.bSlowHome = true; }),
         CloseDuringWatchSwitch},
        {"close_during_hand_switch", Sharing::kShared, With(Setup(), [](CSetup& s) { s.bSlowHome = true; }),
         CloseDuringHandSwitch},
        {"escape_closes", Sharing::kAlone, Setup(), EscapeCloses},
    };
    return cases;
}
