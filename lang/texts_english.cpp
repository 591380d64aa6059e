// texts_english.cpp: the English texts, also the table's starting value.
// Texts are bytes of Windows code page 1252, the code page of the ANSI calls that show them; a literal is split
// after a hex escape where a hex digit follows.
#include "kickora_version.h"
#include "lang/texts.h"

// Supplies the English wording as a constant that needs no code to run at start, so a line logged
// during static initialization already finds its text. Entries are matched by designator, which
// must follow the member order of CLanguageTable, so a member moved there has to move here too.
// Many texts are fragments that a number or path completes, and their colons, leading commas and
// the trailing space of "Error while opening " belong to the finished line. In menu texts "&"
// marks the access key and "\t" sets off the shortcut. The file filter alternates label and
// pattern between bars; only labels are translatable.
extern constexpr CLanguageTable kTextsEnglish = {
    // Log lines and messages.
    .m_pszLastSavegame = "Last savegame: Slot",
    .m_pszGameFoundIn = "Fifa 2001 was found in",
    .m_pszGameFoundAfter = "",
    .m_pszGameNotFound = "Unable to find Fifa 2001",
    .m_pszStartingGame = "Starting Fifa 2001...",
    .m_pszActualKey = "Actual ForceWindows-Key",
    .m_pszExecuting = "Executing:",
    .m_pszErrorOpening = "Error while opening ",
    .m_pszErrorLoadingWave = "Error while loading wavefile",
    .m_pszErrorCopying = "Error coping",
    .m_pszErrorRenaming = "Error renaming",
    .m_pszErrorChangeDir = "Error: Can't change to",
    .m_pszErrorMakeDir = "Error: Can't create directory:",
    .m_pszErrorDeleting = "Error deleting",
    // Lines added to report failures that would otherwise pass silently.
    .m_pszErrorStartProgram = "Error: Can't start",
    .m_pszErrorLineTooLong = "Error: Line too long, not executed:",
    .m_pszSwitchRunning = "A patch switch is already running, not started",
    .m_pszScriptsSkipped = "Stopped: remaining scripts skipped",
    .m_pszErrorStartInterpreter = "Error: Can't start command interpreter:",
    .m_pszFolderNameTooLong = "Folder name too long (19 characters at most), not offered:",
    .m_pszShellNotFound = "Command interpreter not found:",
    .m_pszShellUsedInstead = ", using",
    // The game's original files.
    .m_pszErrorKeepOriginal = "Error: Can't keep the original of",
    .m_pszOriginalRestored = "Restored:",
    .m_pszOriginalRemoved = "Removed:",
    .m_pszErrorRestoring = "Error restoring",
    .m_pszErrorRemovingCreated = "Error removing",
    .m_pszRestoreCountBack = "Original game files put back:",
    .m_pszRestoreCountRemoved = ", removed:",
    .m_pszNothingToRestore = "No original game files are kept",
    .m_pszRestoreWillPutBack = "To put back:",
    .m_pszRestoreWillRemove = "To remove:",
    // What a switch tells.
    .m_pszSaveGameNames = "Names in the save game:",
    .m_pszNeutralStandsIn = "No patch folder, Neutral stands in:",
    .m_pszNothingInstalled = "No patch folder and no Neutral, nothing installed:",
    .m_pszNoCleanupScript = "Warning: this patch cannot be taken out again, missing:",
    .m_pszSwitchBySave = "Patch switch: the game saved",
    .m_pszSwitchByHand = "Patch switch: teams chosen by hand",
    .m_pszSwitchCleanup = "Patch switch: Cleanup",
    .m_pszSwitchEndScripts = "Switch done, scripts run:",
    .m_pszSwitchEndErrors = ", errors:",
    .m_pszErrorArchiveMissing = "Error: Archive not found:",
    .m_pszErrorArchiveUnreadable = "Error: Not an archive of its kind (or compressed):",
    .m_pszErrorNoFileMatches = "Error: No file found for",
    .m_pszErrorUserFile = "Error: Can't read the game's user file:",
    .m_pszErrorLogFile = "Error: Can't write the log file, going on without it:",

    // Main window and its menu.
    .m_pszWindowTitle = "Kickora V" KICKORA_VERSION,
    .m_pszActivate = "&Activate",
    .m_pszDeactivate = "&Deactivate",
    .m_pszCleanup = "&Cleanup",
    .m_pszInstalledPatch = "Current installed patch",
    .m_pszHome = "Home:",
    .m_pszAway = "Away:",
    .m_pszDivision = "Division:",
    .m_pszMenuFile = "&File",
    .m_pszMenuTools = "&Tools",
    .m_pszMenuHelp = "&?",
    .m_pszSelectTeams = "Select &teams",
    .m_pszQuit = "&Quit\tAlt+F4",
    .m_pszSettings = "&Settings",
    .m_pszDefineKey = "Define ForceWindow Key",
    .m_pszClearList = "Clear &list",
    .m_pszRestoreOriginals = "Restore original game files",
    .m_pszRestoreToPutBack = "Files to put back:",
    .m_pszRestoreToRemove = "Files created by patches, to remove:",
    .m_pszRestoreQuestion = "Put the original game files back now? The installed patches are forgotten.",
    .m_pszHelp = "&Help\tF1",
    .m_pszAbout = "&About",
    .m_pszOk = "Ok",
    .m_pszCancel = "Cancel",
    .m_pszHelpFile = "Kickora_en.chm",

    // Settings dialog.
    .m_pszSettingsTitle = "Kickora Settings",
    .m_pszInterpreterGroup = "Command interpreter:",
    .m_pszInternal = "Intern (fast)",
    .m_pszExternal = "Extern (compatible)",
    .m_pszDosPromptGroup = "MS-DOS Prompt (C:\\Command.com)",
    .m_pszPatchWindowGroup = "Patchwindow: ",
    .m_pszHidden = "Hidden",
    .m_pszVisible = "Visible (only for debugging)",
    .m_pszVisibleNote = "If the Patchwindow is set to \"Visible\", Kickora automatically switched to Windows while patching.",
    .m_pszStartGameOnActivate = "Start Fifa on activation, if it's not running",
    .m_pszActivateOnStartup = "Activate patch on startup",
    .m_pszFileFilter = "Executable files|*.exe;*.com;|All files|*.*||",

    // Force-Windows key dialog.
    .m_pszKeyTitle = "Define Force-Windows key",
    .m_pszKeyWarning = "WARNING!",
    .m_pszKeyExplanation =
        "The \"Force-Windows\"-key allows you to switch to window at any time. There is a possibility that Fifa 2001 "
        "crashed (Maybe on 3dfx-cards)",
    .m_pszKeyPrompt = "...please press the new \"Force-Windows\"-key",
    .m_pszKeyRefused =
        "Letters, digits, Space, Enter, Tab, Backspace and the arrow keys are not taken: the game needs them. Esc "
        "keeps the key as it is.",
    .m_pszKeyCurrent = "Key now:",

    // Team selection dialog.
    .m_pszTeamsTitle = "Please select your teams",
    .m_pszNoPatch = "[No patch]",
};
