// lang.h: the process-wide language table: one atomic pointer to the constant table of the current language.
// A change of language replaces the pointer, so a worker thread that forms a line while the user changes the
// language reads one language whole, provided it takes the table once (const CLanguageTable& lang = Lang()).
#pragma once
#include <atomic>
#include <cstdint>

// Language identifiers are Windows primary language identifiers.
constexpr int32_t kLangGerman = 7;
constexpr int32_t kLangEnglish = 9;
constexpr int32_t kLangSpanish = 10;

struct CLanguageTable {
    // Log lines and messages.
    const char* m_pszLastSavegame;       // "Last savegame: Slot"
    const char* m_pszGameFoundIn;        // "Fifa 2001 was found in"
    const char* m_pszGameFoundAfter;     // text after the game folder ("" in English)
    const char* m_pszGameNotFound;       // "Unable to find Fifa 2001"
    const char* m_pszStartingGame;       // "Starting Fifa 2001..."
    const char* m_pszActualKey;          // "Actual ForceWindows-Key"
    const char* m_pszExecuting;          // "Executing:"
    const char* m_pszErrorOpening;       // "Error while opening "
    const char* m_pszErrorLoadingWave;   // "Error while loading wavefile"
    const char* m_pszErrorCopying;       // "Error coping"
    const char* m_pszErrorRenaming;      // "Error renaming"
    const char* m_pszErrorChangeDir;     // "Error: Can't change to"
    const char* m_pszErrorMakeDir;       // "Error: Can't create directory:"
    const char* m_pszErrorDeleting;      // "Error deleting"
    // Lines added to report failures that would otherwise pass silently.
    const char* m_pszErrorStartProgram;      // a program a script names cannot be started (command follows)
    const char* m_pszErrorLineTooLong;       // a script line over 1023 characters is not executed
    const char* m_pszSwitchRunning;          // a switch was asked for while another runs
    const char* m_pszScriptsSkipped;         // stop requested: the remaining scripts of a switch are skipped
    const char* m_pszErrorStartInterpreter;  // the external command interpreter cannot be started
    const char* m_pszFolderNameTooLong;      // the team dialog leaves out a folder whose name is too long
    const char* m_pszShellNotFound;          // the settings' interpreter does not exist (its path follows)
    const char* m_pszShellUsedInstead;       // ... and the system's is used instead (its path follows)
    // The game's original files, kept before a patch first changes them and restored by a menu command.
    const char* m_pszErrorKeepOriginal;      // the original could not be kept, the file is left alone (path follows)
    const char* m_pszOriginalRestored;       // a kept file was put back (path follows)
    const char* m_pszOriginalRemoved;        // a file a patch had created was removed (path follows)
    const char* m_pszErrorRestoring;         // a kept file could not be put back, its copy stays (path follows)
    const char* m_pszErrorRemovingCreated;   // a file a patch had created could not be removed (path follows)
    const char* m_pszRestoreCountBack;       // closing line, before the number of files put back
    const char* m_pszRestoreCountRemoved;    // closing line, before the number of files removed
    const char* m_pszNothingToRestore;       // no original is kept and no patch created a file
    const char* m_pszRestoreWillPutBack;     // before the question: a kept file that will go back (path follows)
    const char* m_pszRestoreWillRemove;      // before the question: a created file that will go (path follows)
    // What a switch tells: the names it read, its start and end, and the failures it met.
    const char* m_pszSaveGameNames;           // before the three names the save game holds
    const char* m_pszNeutralStandsIn;         // a name without a patch folder: Neutral stands in (folder follows)
    const char* m_pszNothingInstalled;        // a name without a patch folder and no Neutral folder (folder follows)
    const char* m_pszNoCleanupScript;         // an installed patch lacks its cleanup script (path follows)
    const char* m_pszSwitchBySave;            // heading after the time: the game saved
    const char* m_pszSwitchByHand;            // heading after the time: teams chosen by hand
    const char* m_pszSwitchCleanup;           // heading after the time: the Cleanup command
    const char* m_pszSwitchEndScripts;        // end line, before the number of scripts run
    const char* m_pszSwitchEndErrors;         // end line, before the number of errors
    const char* m_pszErrorArchiveMissing;     // an archive a script names does not exist (name follows)
    const char* m_pszErrorArchiveUnreadable;  // an archive exists but cannot be read as one (name follows)
    const char* m_pszErrorNoFileMatches;      // an import whose file or pattern matches nothing (pattern follows)
    const char* m_pszErrorUserFile;           // the game's user file cannot be read (path follows)
    const char* m_pszErrorLogFile;            // Kickora.log cannot be written (path follows)
    // The patch check: what the next switch would do, one line per finding, the closing counts.
    const char* m_pszCheckTitle;     // the check's first line (program folder follows)
    const char* m_pszCheckNextSlot;  // slot number and the names read follow
    const char* m_pszCheckNoGame;
    const char* m_pszCheckNoSaveGame;
    const char* m_pszCheckNoUserFile;
    const char* m_pszCheckWouldRun;       // a script of the next switch follows
    const char* m_pszCheckStandsIn;       // the name without a patch folder follows
    const char* m_pszCheckScriptMissing;  // after a script of the next switch that is missing
    const char* m_pszCheckNothingChanges;
    const char* m_pszCheckLine;      // before a script line's number
    const char* m_pszCheckIfExists;  // the IF EXIST test a finding's line depends on
    const char* m_pszCheckIfMissing;
    const char* m_pszCheckLineTooLong;  // findings, each followed by the name it is about
    const char* m_pszCheckSourceMissing;
    const char* m_pszCheckFolderMissing;
    const char* m_pszCheckDestinationIsFolder;
    const char* m_pszCheckNoSuchFolder;
    const char* m_pszCheckNothingToDelete;
    const char* m_pszCheckArchiveMissing;
    const char* m_pszCheckArchiveCompressed;
    const char* m_pszCheckArchiveOtherKind;
    const char* m_pszCheckArchiveInvalid;
    const char* m_pszCheckNoPictureFiles;
    const char* m_pszCheckNoSuchPicture;
    const char* m_pszCheckNoSuchEntry;
    const char* m_pszCheckNoForm;
    const char* m_pszCheckProgramMissing;
    const char* m_pszCheckNoCleanup;
    const char* m_pszCheckNoInstall;
    const char* m_pszCheckFileStays;
    const char* m_pszCheckPictureStays;
    const char* m_pszCheckEntryStays;
    const char* m_pszCheckNameTooLong;
    const char* m_pszCheckCountPatches;       // closing line, before the number of patches checked
    const char* m_pszCheckCountWithFindings;  // closing line, before the number of patches with findings
    const char* m_pszCheckCountFindings;      // closing line, before the number of findings
    const char* m_pszCheckPictureUnreadable;  // Pictor /p findings, each followed by the picture file
    const char* m_pszCheckNotAPicture;
    const char* m_pszCheckPictureSizeDiffers;  // then both sizes: "kit.png 32x32, ab12 64x64"
    // The originals' unfinished restore and a switch that was cut off.
    const char* m_pszRestoreCountRemaining;  // closing line of an unfinished restore, before the number left
    const char* m_pszSwitchCutOff;           // at start: the last switch was cut off (the started scripts follow)
    const char* m_pszSwitchCutOffNone;       // at start: the last switch was cut off before its first script

    // Main window and its menu.
    const char* m_pszWindowTitle;        // "Kickora V" and the version, e.g. "Kickora V1.0.0"
    const char* m_pszActivate;           // "&Activate"
    const char* m_pszDeactivate;         // "&Deactivate"
    const char* m_pszCleanup;            // "&Cleanup"
    const char* m_pszInstalledPatch;     // "Current installed patch"
    const char* m_pszHome;               // "Home:"
    const char* m_pszAway;               // "Away:"
    const char* m_pszDivision;           // "Division:"
    const char* m_pszMenuFile;           // "&File"
    const char* m_pszMenuTools;          // "&Tools"
    const char* m_pszMenuHelp;           // "&?"
    const char* m_pszSelectTeams;        // "Select &teams"
    const char* m_pszQuit;               // "&Quit\tAlt+F4"
    const char* m_pszSettings;           // "&Settings"
    const char* m_pszDefineKey;          // "Define ForceWindow Key"
    const char* m_pszClearList;          // "Clear &list"
    const char* m_pszRestoreOriginals;   // "Restore original game files"
    const char* m_pszRestoreToPutBack;   // confirmation box, before the number of files put back
    const char* m_pszRestoreToRemove;    // confirmation box, before the number of files removed
    const char* m_pszRestoreQuestion;    // confirmation box, its question
    const char* m_pszHelp;               // "&Help\tF1"
    const char* m_pszAbout;              // "&About"
    const char* m_pszOk;                 // "Ok"
    const char* m_pszCancel;             // "Cancel"
    const char* m_pszHelpFile;           // "Kickora_en.chm"
    const char* m_pszCheckPatches;       // "Check patches"

    // Settings dialog.
    const char* m_pszSettingsTitle;      // "Kickora Settings"
    const char* m_pszInterpreterGroup;   // "Command interpreter:"
    const char* m_pszInternal;           // "Intern (fast)"
    const char* m_pszExternal;           // "Extern (compatible)"
    const char* m_pszDosPromptGroup;     // "MS-DOS Prompt (C:\Command.com)"
    const char* m_pszPatchWindowGroup;   // "Patchwindow: "
    const char* m_pszHidden;             // "Hidden"
    const char* m_pszVisible;            // "Visible (only for debugging)"
    const char* m_pszVisibleNote;        // text 1028
    const char* m_pszStartGameOnActivate;  // "Start Fifa on activation, if it's not running"
    const char* m_pszActivateOnStartup;  // "Activate patch on startup"
    const char* m_pszFileFilter;         // "Executable files|*.exe;*.com;|All files|*.*||"

    // Force-Windows key dialog.
    const char* m_pszKeyTitle;           // "Define Force-Windows key"
    const char* m_pszKeyWarning;         // "WARNING!"
    const char* m_pszKeyExplanation;     // text 1031
    const char* m_pszKeyPrompt;          // text 1032
    const char* m_pszKeyRefused;         // which keys the dialog does not take
    const char* m_pszKeyCurrent;         // before the name of the key set now

    // Team selection dialog.
    const char* m_pszTeamsTitle;         // "Please select your teams"
    const char* m_pszNoPatch;            // "[No patch]"
};

// The table of the current language; English until SetLanguage runs, so code may log before the choice. Each call
// reads the current table anew; a line made of several entries takes Lang() once instead.
extern std::atomic<const CLanguageTable*> g_pLanguageTable;
inline const CLanguageTable& Lang() {
    return *g_pLanguageTable.load(std::memory_order_acquire);
}

// The language shown: 7, 9 or 10.
extern std::atomic<int32_t> g_nLanguage;

// The primary language of the user's default language (low 10 bits of its identifier).
int32_t GetOsLanguage();
// Fills every entry for the language (-1: the system's language); 7 German, 10 Spanish, anything else English.
void SetLanguage(int32_t nId);
