// case_table.cpp: the Kickora e2e cases by name, with what each shares with the cases beside it, what it finds
// in place, and the body that drives it. CMake reads the names and sharings from the lines of the table.
#include "tests/e2e/kickora/driver/case_table.h"

#include "tests/e2e/kickora/driver/case_checks.h"
#include "tests/e2e/kickora/driver/cases.h"

namespace {
// Fixes the stored language to English, so that the texts a case expects do not hang on the
// default that CConfig brings along.
void SetConfigLanguage(CConfig& config) { config.nLanguage = kOsLanguage; }

// The base of most entries: a CSetup with its own defaults and only the language set. Entries that
// need more change a copy of it through With or Installed.
CSetup Setup() {
    CSetup s;
    SetConfigLanguage(s.config);
    return s;
}
CSetup Installed(const char* pszHome, const char* pszAway, const char* pszDivision) {
    CSetup s = Setup();
    // The names go into the settings as if an earlier run had installed these patches. An empty
    // name means that nothing is installed in that place.
    s.config.home = pszHome, s.config.away = pszAway, s.config.division = pszDivision;
    return s;
}
CSetup NoConfig(bool bHelp) {
    CSetup s;
    // Starts from a bare CSetup and not from Setup(), since with bConfig off no settings file is
    // there to hold a language. bHelp decides whether a help file is in place: first_start wants
    // its window to open, missing_help wants none.
    s.bConfig = false, s.bHelp = bHelp;
    return s;
}
// Takes the setup by value, so the change touches only this entry's copy. It lets an entry state
// its difference from a base in one expression, for example Setup() with bSlowHome set.
CSetup With(CSetup s, const std::function<void(CSetup&)>& change) {
    change(s);
    return s;
}
}  // namespace

// Each entry joins a name, a sharing, a setup and the body to run. Cases that press real keys,
// such as force_key and enter_does_nothing, are kAlone, because key strokes go to whichever window
// has the focus. Cases that save a game for the watcher, such as watch_switch and
// user_file_appears, are kGame. A new entry needs its sharing chosen by what its body touches
// outside its own folder.
const std::vector<CCaseEntry>& Cases() {
    // Built once, at the first call, and const from then on, so references and pointers to its
    // entries stay valid until the program ends. Bodies read their own setup back through c.pEntry
    // to know what Kickora.cfg should hold.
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
        {"switch_with_error", Sharing::kGame, Setup(), SwitchWithError},
        {"switch_lines_in_languages", Sharing::kAlone, Setup(), SwitchLinesInLanguages},
        {"killed_switch", Sharing::kGame,
         With(Installed("Chelsea", "Arsenal", "Premier"), [](CSetup& s) { s.bSlowHome = true; }), KilledSwitch},
        {"settings_dialog", Sharing::kShared, Setup(), SettingsDialog},
        {"settings_hidden", Sharing::kShared, With(Setup(), [](CSetup& s) { s.config.nShowMode = 3; }), SettingsHidden},
        {"settings_cancel", Sharing::kShared,
         With(Setup(),
              [](CSetup& s) {
                  // These values are the starting point that SettingsCancel must find unchanged at
                  // the end: the body first checks that the dialog shows them, then clicks the
                  // opposite choices and cancels. A value changed here has to be changed in the
                  // body's checks too.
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
        {"escape_does_nothing", Sharing::kAlone, Setup(), EscapeDoesNothing},
        {"alt_f_opens_file_menu", Sharing::kAlone, Setup(), AltFOpensTheFileMenu},
        {"key_dialog_refuses_game_keys", Sharing::kAlone, Setup(), KeyDialogRefusesGameKeys},
        {"help_in_team_dialog", Sharing::kAlone,
         With(Setup(), [](CSetup& s) { s.bHelp = true, s.pszOnlyHelp = "Kickora_en.chm"; }), HelpInTeamDialog},
        {"check_patches", Sharing::kAlone, Installed("Arsenal", "Chelsea", "Premier"), CheckPatches},
        {"check_patches_slow", Sharing::kShared, With(Setup(), [](CSetup& s) { s.nManyTeams = 600; }),
         CheckPatchesSlow},
    };
    return cases;
}
