// cases_languages.cpp: the interface language: taken from the system, chosen from the menu, changed while a
// switch runs; the help of the language shown; a screenshot of the window and of each dialog in each language.
#include "kickora_version.h"
#include "tests/e2e/kickora/driver/cases.h"

#include "tests/e2e/kickora/driver/case_checks.h"

// F1 opens the help file of the language shown, from the program folder; here only the German one exists.
void HelpInLanguage(CCase& c) {
    if (!StartKickora(c)) return;
    const DWORD nPid = c.kickoraProcess.dwProcessId;
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKey(VK_F1);
    Sleep(1000);
    c.Check(FindWindowOf(nPid, L"HH Parent", "") == nullptr, "F1 in English: no Kickora_en.chm, no help window");
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    HWND hDlg = OpenDialog(c, kSettings, kGerman.settingsTitle);
    if (hDlg) {
        Focus(hDlg, GetDlgItem(hDlg, 1024));
        PressKey(VK_F1);
        Sleep(1000);
        c.Check(FindWindowOf(nPid, L"HH Parent", "") == nullptr, "F1 in the settings dialog opens nothing");
        EndDialog(c, hDlg, IDCANCEL, "Cancel");
    }
    Focus(c.hMain, GetDlgItem(c.hMain, kLog));
    PressKey(VK_F1);
    c.Check(WaitWindowOf(nPid, L"HH Parent", "", 5000) != nullptr, "F1 in German opens Kickora_de.chm");
    CheckLines(c, LogLines(c), {GameLine(c, kEnglish)}, "opening the help adds no line");
    CloseAndCheck(c);
}

// The team dialog is where a new user first needs the help.
void HelpInTeamDialog(CCase& c) {
    if (!StartKickora(c)) return;
    const DWORD nPid = c.kickoraProcess.dwProcessId;
    HWND hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (!hDlg) return;
    Focus(hDlg, GetDlgItem(hDlg, kTeamsHome));
    PressKey(VK_F1);
    c.Check(WaitWindowOf(nPid, L"HH Parent", "", 5000) != nullptr, "F1 in the team dialog opens Kickora_en.chm");
    c.Check(IsWindowVisible(hDlg) != 0, "the team dialog stays open");
    EndDialog(c, hDlg, IDCANCEL, "Cancel");
    CloseAndCheck(c);
}

namespace {
// Another system language, no language chosen yet: German is taken from the system, French gives English.
// Wine takes the system's language from the Unix locale of the first process: the test runs the driver with
// LC_ALL set, and Kickora inherits it.
void SystemLanguage(CCase& c, int nOs, const CUiTexts& t, const std::string& lang) {
    if (!c.Check(PRIMARYLANGID(GetUserDefaultLangID()) == nOs, "the driver runs on a " + lang + " system (LC_ALL)"))
        return;
    if (!StartKickora(c)) return;
    CheckMainTexts(c, t, false, lang + " system");
    CheckLines(c, LogLines(c), {GameLine(c, t)}, "the game folder line on a " + lang + " system");
    PostCommand(c.hMain, kFirstLanguage + (nOs == 7 ? 2 : 1));
    Sleep(300);
    PostCommand(c.hMain, kAutodetect);
    Sleep(300);
    CheckMainTexts(c, t, false, "Autodetect on a " + lang + " system");
    PostCommand(c.hMain, kAbout);
    HWND hDlg = WaitDialog(c, "", 3000);
    if (c.Check(hDlg != nullptr, "the about box opens")) {
        const std::string version = ItemText(hDlg, kAboutVersion);
        const std::string tail = "Version " KICKORA_VERSION "    (OS LangID: " + std::to_string(nOs) + ")";
        c.Check(version.size() >= tail.size() && version.compare(version.size() - tail.size(), tail.size(), tail) == 0,
                "about text 1046 on a " + lang + " system: " + Shown(version));
        EndDialog(c, hDlg, IDOK, "OK");
    }
    CConfig saved;
    saved.nLanguage = nOs == 7 ? 7 : 9;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "the language stored after a start on a " + lang + " system");
}
}  // namespace

void GermanSystem(CCase& c) { SystemLanguage(c, 7, kGerman, "German"); }

void FrenchSystem(CCase& c) { SystemLanguage(c, 12, kEnglish, "French"); }

namespace {
void LanguageDialogs(CCase& c, const CUiTexts& t, const std::string& lang) {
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
        c.Check(WaitLogLine(c, std::string(t.actualKey) + " 6D", 1000), "the key line in " + lang);
    }
}
}  // namespace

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
        WaitFor([&] { return ItemText(c.hMain, kActivate) == step.pTexts->activate; }, 1000);
        CheckMainTexts(c, *step.pTexts, false, step.pszName);
        LanguageDialogs(c, *step.pTexts, step.pszName);
    }
    // 42003 has no entry and means English too; Autodetect goes back to the system's language.
    PostCommand(c.hMain, kFirstLanguage + 1);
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
    PostCommand(c.hMain, kClearList);
    HWND hDlg = OpenDialog(c, kDefineKey, kSpanish.keyTitle);
    if (hDlg) PostMessageW(hDlg, WM_CLOSE, 0, 0);
    c.Check(WaitLogLine(c, std::string(kSpanish.actualKey) + " 6D", 1500), "a later line in Spanish");
    CConfig saved = c.pEntry->setup.config;
    saved.nLanguage = 10;
    if (CloseAndCheck(c)) CheckConfigFile(c, saved, "the language shown is stored");
}

void LanguageWhileActivated(CCase& c) {
    if (!StartKickora(c)) return;
    WaitLogLine(c, WatchLine(c), 2000);
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    CheckMainTexts(c, kGerman, true, "German, activated");
    PostCommand(c.hMain, kFirstLanguage + 2);
    Sleep(300);
    CheckMainTexts(c, kSpanish, true, "Spanish, activated");
    CloseAndCheck(c);
}

void LanguageDuringHandSwitch(CCase& c) {
    if (!StartKickora(c)) return;
    ChooseTeams(c, 1, 0, 0);
    c.Check(WaitLogLine(c, "install-h Arsenal", 4000), "the slow by-hand switch runs");
    PostCommand(c.hMain, kFirstLanguage + 1);
    Sleep(300);
    CheckText(c, MenuText(ReadMenu(c), kSelectTeams), kGerman.cancel, "menu entry 1002 stays on Cancel, in German");
    c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kSelectTeams) == kGerman.selectTeams; }, 6000),
            "after the switch menu entry 1002 reads the German \"Select teams\"");
    CloseAndCheck(c);
}
