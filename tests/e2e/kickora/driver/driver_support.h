// driver_support.h: what the Kickora e2e driver needs around its cases: the fixture folders, the
// registry value, the stand-in game, starting Kickora, reading and driving its windows as a user sees them,
// reading its menu through the menu probe DLL, and screenshots.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The persistent fields of Kickora.cfg, in the record's terms.
struct CConfig {
    std::string home, away, division;
    std::string shell = "c:\\command.com";
    int32_t nShowMode = 0;
    uint8_t nKey = 0x6D;
    bool bStartGame = false;
    int32_t nLanguage = 9;
    bool bAutoActivate = false;
    bool bInternal = true;
};
// The 333 bytes the program writes for these values.
Bytes ConfigBytes(const CConfig& config);

// What a case finds in place before Kickora starts.
struct CSetup {
    bool bConfig = true;  // Kickora.cfg from `config`
    CConfig config;
    bool bOkWav = true;
    bool bHelp = false;                 // the test's help file as Kickora_en/_de/_sp.chm
    const char* pszOnlyHelp = nullptr;  // with bHelp: only this one of them
    bool bGameProgram = false;          // the stand-in game is the game folder's Fifa2001.exe
    bool bGame = false;                 // the stand-in game window runs
    bool bRegistry = true;              // the game folder is registered
    int nSaveSlot = -1;                 // a save game of this slot exists at start (Arsenal v Chelsea, Premier)
    bool bUserFile = true;              // the game's user file exists at start
    bool bSlowHome = false;             // Arsenal's install-h.bat runs a program for about three seconds
    int nManyTeams = 0;                 // so many more team folders, each with a few lines to check
};

struct CCase;
using CaseBody = void (*)(CCase&);

// What a case shares with the cases that run beside it.
enum class Sharing {
    kShared,  // nothing of the desktop
    kGame,    // the game window, which every Kickora switches: one such case at a time (a named lock)
    kAlone,   // keyboard input or screenshots: no other case may open a window meanwhile (CTest RUN_SERIAL)
};

struct CCaseEntry {
    const char* pszName;
    Sharing sharing;
    CSetup setup;
    CaseBody body;
};

struct CMenuEntry {
    std::string path;   // positions from the menu bar down, "1.4.2"
    long nId;           // -1 for a submenu
    std::string flags;  // 'g' grayed, 'c' checked, 's' separator
    std::string text;   // a tab reads "\t"
};

struct CCase {
    const CCaseEntry* pEntry = nullptr;
    // Windows paths.
    std::string dir, app, game, driverDir, kickora, chm;
    std::string helpTitle;  // the help file's title, when known
    std::string shotDir;  // a Unix path: the screenshots are taken by a Unix program
    std::vector<std::string> failures;

    PROCESS_INFORMATION kickoraProcess = {};
    PROCESS_INFORMATION gameProcess = {};
    HWND hMain = nullptr;
    HHOOK hProbe = nullptr;

    // Records a failure (the case goes on, so one run shows every fault).
    bool Check(bool bOk, const std::string& what);
    template <class T>
    bool Equal(const T& actual, const T& expected, const std::string& what);
};

// Text conversions: the driver works in UTF-8, the windows are read through the W calls.
std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& text);
std::string Shown(const std::string& text);  // for messages: tabs and line ends made visible

// Files.
bool WriteBytes(const std::string& path, const Bytes& bytes);
bool ReadBytes(const std::string& path, Bytes& bytes);
bool FileExists(const std::string& path);
Bytes BytesOf(const std::string& text);
bool WriteText(const std::string& path, const std::string& text);
// A Windows path: the name inside the folder.
std::string Join(const std::string& folder, const std::string& name);

// Fixture: program folder, game folder, registry, save games.
void MakeFixture(CCase& c);
// Writes the three names into the user file's record of the slot and a save game of the slot, both with the
// current time (later than every earlier save) moved by nShiftSeconds.
void SaveGame(CCase& c, int nSlot, const std::string& home, const std::string& away, const std::string& division,
              int nShiftSeconds = 0);
// The picture of the archive in the game folder that the home or away scripts import.
std::string ArchivePicture(CCase& c, const char* pszId);
// Lines of the stand-in game's record and the slow program's marker.
std::vector<std::string> GameRecord(CCase& c);

// Processes.
bool StartGame(CCase& c);
void StopGame(CCase& c);
// Starts Kickora in the program folder; true when its main window appeared (then in c.hMain). A message box
// that appears first is left for the case (bAcceptBox), else it fails the start.
bool StartKickora(CCase& c, bool bAcceptBox = false);
HWND WaitMainWindow(CCase& c, int nMs);
// Posts WM_CLOSE and waits for the process to end; false when it did not end in time.
bool CloseKickora(CCase& c, int nMs);
bool KickoraEnded(CCase& c, int nMs);
// Ends Kickora at once, as a power cut or the task manager would (TerminateProcess), and forgets its window.
bool KillKickora(CCase& c);
void EndEverything(CCase& c);

// Windows of the Kickora process.
HWND FindWindowOf(DWORD nPid, const wchar_t* pszClass, const std::string& title);
HWND WaitWindowOf(DWORD nPid, const wchar_t* pszClass, const std::string& title, int nMs);
// A visible top-level dialog of the process other than the main window, with the title.
HWND WaitDialog(CCase& c, const std::string& title, int nMs);
bool WaitGone(HWND hWnd, int nMs);
std::string Text(HWND hWnd);
std::string ItemText(HWND hDlg, int nId);
bool ItemEnabled(HWND hDlg, int nId);
bool ItemChecked(HWND hDlg, int nId);
std::vector<std::string> ListLines(HWND hList);
std::vector<std::string> ComboLines(HWND hCombo);
int ComboSelection(HWND hCombo);
std::vector<std::string> LogLines(CCase& c);
bool WaitFor(const std::function<bool()>& done, int nMs);
// Waits for a log line equal to the text, or (bPrefix) beginning with it.
bool WaitLogLine(CCase& c, const std::string& text, int nMs, bool bPrefix = false);
bool HasLine(const std::vector<std::string>& lines, const std::string& text);
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start);
void PostCommand(HWND hWnd, int nId);
void PostClick(HWND hDlg, int nId);
// Puts the window in front and gives it the keyboard focus, for SendInput.
void Focus(HWND hWnd, HWND hFocus = nullptr);
void PressKey(WORD nVk, bool bExtended = false);
// Presses the keys one after the other and lets them go in reverse order (Alt+F: {VK_MENU, 'F'}).
void PressKeys(std::initializer_list<WORD> keys);
void PressMouseLeft();

// The main window's menu, read inside Kickora by the menu probe.
std::vector<CMenuEntry> ReadMenu(CCase& c);
std::string MenuText(const std::vector<CMenuEntry>& menu, long nId);
std::string MenuPathText(const std::vector<CMenuEntry>& menu, const std::string& path);

// Saves a PNG of the window under the shots folder, as <case>-<name>.png.
void Screenshot(CCase& c, HWND hWnd, const std::string& name);

template <class T>
bool CCase::Equal(const T& actual, const T& expected, const std::string& what) {
    return Check(actual == expected, what);
}
