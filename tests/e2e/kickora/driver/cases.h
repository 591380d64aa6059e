// cases.h: the bodies of the Kickora e2e cases, by the area they drive; case_table.cpp gives each its name.
#pragma once
#include "tests/e2e/kickora/driver/driver_support.h"

// Start and files (cases_start.cpp).
void FirstStart(CCase& c);
void MissingHelp(CCase& c);
void SettingsFile(CCase& c);
void NeutralInstalled(CCase& c);
void NoGameFolder(CCase& c);
void MissingWave(CCase& c);

// Watcher and switches (cases_switches.cpp).
void StartGameOnActivation(CCase& c);
void AutoActivation(CCase& c);
void WatchSwitch(CCase& c);
void DeactivateDuringSwitch(CCase& c);
void TeamDialogDuringSwitch(CCase& c);
void HiddenConsolesShown(CCase& c);
void UserFileAppears(CCase& c);
void SelectTeams(CCase& c);
void CancelHandSwitch(CCase& c);
void Cleanup(CCase& c);
void RestoreOriginals(CCase& c);
void KilledSwitch(CCase& c);

// What a switch tells: error lines, Kickora.log, the sound (cases_reports.cpp).
void SwitchWithError(CCase& c);
void SwitchLinesInLanguages(CCase& c);

// Dialogs (cases_dialogs.cpp).
void SettingsDialog(CCase& c);
void SettingsHidden(CCase& c);
void SettingsCancel(CCase& c);
void KeyDialogShift(CCase& c);
void KeyDialogMouseEsc(CCase& c);
void KeyDialogRefusesGameKeys(CCase& c);
void ForceKey(CCase& c);
void AboutBox(CCase& c);

// Languages (cases_languages.cpp).
void HelpInLanguage(CCase& c);
void HelpInTeamDialog(CCase& c);
void GermanSystem(CCase& c);
void FrenchSystem(CCase& c);
void Languages(CCase& c);
void LanguageWhileActivated(CCase& c);
void LanguageDuringHandSwitch(CCase& c);

// Layout, size, keys and the log list (cases_layout.cpp).
void MinimumSize(CCase& c);
void EnterDoesNothing(CCase& c);
void ClearList(CCase& c);
void AltFOpensTheFileMenu(CCase& c);
void Layout(CCase& c);

// The patch check (cases_check.cpp).
void CheckPatches(CCase& c);
void CheckPatchesSlow(CCase& c);

// Closing (cases_closing.cpp).
void CloseIdle(CCase& c);
void QuitCommand(CCase& c);
void CloseDuringWatchSwitch(CCase& c);
void CloseDuringHandSwitch(CCase& c);
void EscapeDoesNothing(CCase& c);
