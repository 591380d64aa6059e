// patcher.h: the core object of the patch manager. It finds and reaches the game, runs patch scripts in the
// built-in or an external interpreter, and switches the installed team and division patches.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "core/sound.h"
#include "core/switch_journal.h"
#include "script/script_engine.h"

// The game's identifiers.
constexpr const char* kGameRegistryKey = "Software\\EA SPORTS\\FIFA 2001";
constexpr const char* kGameRegistryValue = "Install Dir";
constexpr const char* kGameWindowClass = "FIFA 2001";
constexpr const char* kGameWindowTitle = "FIFA 2001";
// Save slots 0 to 29; each slot has a 280-byte record in the user file.
constexpr int kSaveSlots = 30;
constexpr long kUserRecordSize = 280;
constexpr long kHomeNameOffset = 16;
constexpr long kAwayNameOffset = 82;
constexpr long kDivisionNameOffset = 148;
// The names of a match: read from a save slot (19 characters each, trailing blanks dropped) or given by hand.
// They have room for one character more than the installed ones.
constexpr size_t kMatchNameSize = 21;
struct CMatchNames {
    char m_szHome[kMatchNameSize];
    char m_szAway[kMatchNameSize];
    char m_szDivision[kMatchNameSize];
};

// How a name of the next match found its patch folder: its own (or the name is empty), Neutral standing in, or
// none at all.
enum class NameFallback { OwnFolder, Neutral, Nothing };

// The folder that stands in for a team or division without a patch of its own.
constexpr const char* kNeutralName = "Neutral";

// What started a switch, as its heading line tells.
enum class SwitchCause { SaveGame, ByHand, Cleanup };

// Whether Cleanup has something to remove: a name that is neither empty nor exactly "Neutral". The Cleanup
// button follows this rule at the window's start and after every switch.
bool HasPatchToRemove(const CInstalledNames& names);

class CPatcher {
public:
    CPatcher();
    virtual ~CPatcher() = default;
    CPatcher(const CPatcher&) = delete;
    CPatcher& operator=(const CPatcher&) = delete;

    // Only the first call counts: keeps the record and loads "<program folder>\Ok.wav" and "Warning.wav". False
    // when that call could not load "Ok.wav" (the window then tells the user; switches end with a beep); a
    // missing "Warning.wav" is not told, its switches beep.
    bool AttachSettings(CSettings* pSettings);

    // Game locator and launcher.
    // Fills pszDir (nMaxLen + 1 bytes) with the game folder from the registry, cut at nMaxLen characters;
    // empty when the game is not installed.
    static void ReadGameDir(char* pszDir, int nMaxLen);
    // Forms the game's user file, "<game folder>\user\Fifa01", into pszPath (nSize bytes), cut at its size.
    static void FormUserFilePath(const char* pszGameDir, char* pszPath, size_t nSize);
    static bool IsGameRunning();
    // Gives the game's process the priority class and returns the class it had (0 when that could not be
    // read), or -1 when the game does not run or its process cannot be opened.
    int SetGamePriority(int nClass);
    void MinimiseGame();
    // Starts the game program from its folder and logs that it was started.
    void StartGame();
    // Logs where the game was found, or that it was not; true when found.
    bool ReportGameDir();

    // Script runner: runs one script of a patch folder and returns when it has finished.
    void RunScript(const char* pszScript, const char* pszFolder);
    void Log(const char* pszText);
    // Log for a line that reports a failure: it counts among the errors of the running switch.
    void LogError(const char* pszText);

    // Switcher. By hand the three names are used as given (null counts as empty); otherwise they are read
    // from the newest save slot. Never overlaps another switch: one asked for meanwhile is refused.
    // A switch tells its cause and time first and ends with the count of scripts run and errors met; one with an
    // error ends with the warning sound. The four-argument form names the cause by the flag.
    void Switch(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand);
    void Switch(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand, SwitchCause cause);
    // The slot of the newest save game (the lowest of equal times), or -1 when there is none.
    int FindNewestSlot() const;
    // Forms the line that names the newest slot ("<last save game> <slot + 1>") and returns the slot; -1 and
    // no line when there is none.
    int FormNewestSlotLine(char* pszLine, size_t nSize) const;
    // The three names of the slot's record in the game's user file; all empty, and false, when the file cannot be
    // opened. A name that cannot be reached stays empty.
    bool ReadSlotNames(int nSlot, CMatchNames& names) const;
    // Reads a name of 19 two-byte characters, keeping the first byte of each, and drops trailing blanks.
    static void ReadTeamName(FILE* pFile, char* pszName);

    // Puts the game's kept original files back, removes the files that patches created and forgets the
    // installed patches (names, labels, Cleanup button, settings). Refused with its line while a switch runs.
    void RestoreOriginals();

    // The user interface sets and clears both stop requests together.
    void RequestStop();
    void ClearStop();

    CSound m_sound;
    CScriptEngine m_engine;
    CSettings* m_pSettings;
    // Stop request of the running switch: ends the wait for an external interpreter and starts no further
    // one. Each switch begins with it cleared.
    std::atomic<bool> m_bStop;

private:
    // A switch in its steps: the next names (by hand, or from the newest slot), resolved to their patch folders;
    // then the scripts of what changed, the record, the labels, the settings file and the sound.
    void SwitchNow(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand, SwitchCause cause);
    bool TakeNextNames(CMatchNames& next, const char* pszHome, const char* pszAway, const char* pszDivision,
                       bool bByHand, SwitchCause cause);
    // True when a patch changed (scripts were due).
    bool InstallNextNames(const CMatchNames& next);
    void RunExternal(const char* pszScript, const CRunOptions& options);
    // The interpreter to start: the settings' one, or the system's when that does not exist.
    const char* ChooseShell(const char* pszConfigured, char* pszSystem, size_t nSize);
    // Tells, for each name without a patch folder of its own, that Neutral stands in or that nothing is installed.
    void LogFallbacks(const CMatchNames& read, const NameFallback aFallback[3]);
    // pszCleanup: the script that takes out what pszScript installs; its lack is told once pszScript has run.
    // False when the switch was cut off after the script (only a test's fault seam does that).
    bool RunPatchScript(const char* pszScript, const char* pszName, bool bDivision, size_t nMinLen,
                        const char* pszCleanup = nullptr);
    void LogHeading(SwitchCause cause);
    void LogStoredNames(const CMatchNames& names);
    void LogEnd();

    std::atomic<bool> m_bSwitching;
    // The settings' interpreter for which the use of the system's was last reported: once, not per script.
    std::string m_shellFallbackReported;
    CSwitchJournal m_journal;
    // The external interpreter reports the scripts it skipped after a stop once per switch.
    bool m_bSkipReported;
    // Of the running switch: scripts started and error lines met (the runner's, the engine's, the archives').
    int m_nScriptsRun;
    int m_nErrors;
    // Set when a test's fault seam cut the running switch off.
    bool m_bCutOff = false;
};

// The slot of the newest save game of the game folder (the lowest of equal times), -1 when there is none.
int FindNewestSlotIn(const char* pszGameDir);
// The three names of the slot's record in the game folder's user file; all empty, and false, when the file cannot
// be opened.
bool ReadSlotNamesIn(const char* pszGameDir, int nSlot, CMatchNames& names);

// The main window's core object, for the worker threads; not owned.
extern CPatcher* g_pPatcher;
