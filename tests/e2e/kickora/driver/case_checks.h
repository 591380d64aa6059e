// case_checks.h: what the cases of several areas share: the main window's and the dialogs' control numbers, the
// log lines a case expects, and the checks and steps around the windows.
#pragma once
#include <string>
#include <vector>

#include "tests/e2e/kickora/driver/driver_support.h"
#include "tests/e2e/kickora/driver/ui_texts.h"

// Control and command numbers of the main window and its dialogs.
constexpr int kHelp = 1000, kSettings = 1001, kSelectTeams = 1002, kDefineKey = 1003, kActivate = 1004;
constexpr int kCleanup = 1005, kHomeLabel = 1007, kLog = 1008, kAwayLabel = 1009, kDivisionLabel = 1010;
constexpr int kPatchGroup = 1012, kHomeCaption = 1013, kAwayCaption = 1014, kDivisionCaption = 1015;
constexpr int kAbout = 57664, kQuit = 57665, kAutodetect = 40000, kClearList = 40001, kFirstLanguage = 42000;
constexpr int kTeamsHome = 1035, kTeamsAway = 1036, kTeamsDivision = 1037;
constexpr int kAboutVersion = 1046;
// The OS language of the test prefix (LANG=C.UTF-8): English.
constexpr int kOsLanguage = 9;

// Log lines and folders as Kickora shows them.
std::string Folder(CCase& c, const std::string& team);
std::string Executing(const std::string& folder, const char* pszScript);
std::string GameLine(CCase& c, const CUiTexts& t);
std::string WatchLine(CCase& c);
// The lines that came after the first line equal to `after` (all lines when it is empty).
std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& after);
std::string Listed(const std::vector<std::string>& lines);
// The log lines that a script's ECHO wrote, in order (the "Executing:" lines left out).
std::vector<std::string> EchoLines(const std::vector<std::string>& lines);

// What a switch tells about itself: its heading begins with the time of day, its last line with this.
constexpr const char* kSwitchEndPrefix = "Switch done, scripts run: ";
// The lines with a heading's time of day replaced by "<time>".
std::vector<std::string> WithoutTimeOfDay(std::vector<std::string> lines);
// The lines of the last switch in the log, from its heading to its end line.
std::vector<std::string> SwitchLines(const std::vector<std::string>& lines);
// Kickora.log in the program folder holds these lines in this order, each behind a date and time.
void CheckLogFileHolds(CCase& c, const std::vector<std::string>& lines, const std::string& what);

void CheckLines(CCase& c, const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                const std::string& what);
void CheckText(CCase& c, const std::string& actual, const std::string& expected, const std::string& what);
void CheckLabels(CCase& c, const std::string& home, const std::string& away, const std::string& division);
// Kickora.cfg after the program has ended, byte for byte.
void CheckConfigFile(CCase& c, const CConfig& expected, const std::string& what);
bool CloseAndCheck(CCase& c, int nMs = 3000);
// Texts of the main window and its menu in one language, with the activation state.
void CheckMainTexts(CCase& c, const CUiTexts& t, bool bActivated, const std::string& lang);
void CheckSettingsTexts(CCase& c, HWND hDlg, const CUiTexts& t, const std::string& lang);
void CheckKeyTexts(CCase& c, HWND hDlg, const CUiTexts& t, const std::string& lang);
// Whether the menu entry of the command is greyed now (read through the menu probe).
bool MenuGrayed(CCase& c, long nId);
// The window answers at once: its thread never waits for a worker.
void CheckResponsive(CCase& c, const std::string& when);

HWND OpenDialog(CCase& c, int nCommand, const std::string& title);
void EndDialog(CCase& c, HWND hDlg, int nButton, const std::string& what);
// Chooses entries of the team dialog's lists and confirms with OK.
void ChooseTeams(CCase& c, int nHome, int nAway, int nDivision);
// Away from where the windows of the cases beside it open, so that the screenshots show this case's windows.
void MoveAside(CCase& c);
