// texts_german.cpp: the German texts.
// Texts are bytes of Windows code page 1252, the code page of the ANSI calls that show them; a literal is split
// after a hex escape where a hex digit follows.
#include "kickora_version.h"
#include "lang/texts.h"

extern constexpr CLanguageTable kTextsGerman = {
    // Log lines and messages.
    .m_pszLastSavegame = "Letzter Spielstand: Slot",
    .m_pszGameFoundIn = "Fifa 2001 wurde unter:",
    .m_pszGameFoundAfter = "gefunden",
    .m_pszGameNotFound = "Fifa 2001 wurde nicht gefunden",
    .m_pszStartingGame = "Fifa 2001 wurde gestartet...",
    .m_pszActualKey = "Aktueller Force Window Keycode:",
    .m_pszExecuting = "F\xFChre Patch aus:",
    .m_pszErrorOpening = "Fehler beim \xD6" "ffnen von: ",
    .m_pszErrorLoadingWave = "Fehler beim Laden der Wavedatei",
    .m_pszErrorCopying = "Fehler beim Kopieren von",
    .m_pszErrorRenaming = "Fehler beim Umbewegen von",
    .m_pszErrorChangeDir = "Fehler beim Verzeichniswechsel nach",
    .m_pszErrorMakeDir = "Kann folgendes Verzeichnis nicht erstellen:",
    .m_pszErrorDeleting = "Fehler beim L\xF6schen von",
    // Lines added to report failures that would otherwise pass silently.
    .m_pszErrorStartProgram = "Fehler beim Starten von",
    .m_pszErrorLineTooLong = "Fehler: Zeile zu lang, nicht ausgef\xFChrt:",
    .m_pszSwitchRunning = "Es l\xE4uft bereits ein Patchwechsel, nicht gestartet",
    .m_pszScriptsSkipped = "Abgebrochen: restliche Patches \xFC" "bersprungen",
    .m_pszErrorStartInterpreter = "Fehler beim Starten des Befehlsinterpreters:",
    .m_pszFolderNameTooLong = "Ordnername zu lang (h\xF6" "chstens 19 Zeichen), nicht angeboten:",
    .m_pszShellNotFound = "Befehlsinterpreter nicht gefunden:",
    .m_pszShellUsedInstead = ", verwende",
    // The game's original files.
    .m_pszErrorKeepOriginal = "Fehler: Kann das Original nicht sichern:",
    .m_pszOriginalRestored = "Wiederhergestellt:",
    .m_pszOriginalRemoved = "Entfernt:",
    .m_pszErrorRestoring = "Fehler beim Wiederherstellen von",
    .m_pszErrorRemovingCreated = "Fehler beim Entfernen von",
    .m_pszRestoreCountBack = "Originaldateien des Spiels zur\xFC" "ckgelegt:",
    .m_pszRestoreCountRemoved = ", entfernt:",
    .m_pszNothingToRestore = "Es sind keine Originaldateien des Spiels gesichert",
    .m_pszRestoreWillPutBack =
        "Zur\xFC"
        "ckzulegen:",
    .m_pszRestoreWillRemove = "Zu entfernen:",
    // What a switch tells.
    .m_pszSaveGameNames = "Namen im Spielstand:",
    .m_pszNeutralStandsIn = "Kein Patchordner, Neutral springt ein:",
    .m_pszNothingInstalled = "Kein Patchordner und kein Neutral, nichts installiert:",
    .m_pszNoCleanupScript = "Warnung: Dieser Patch kann nicht wieder entfernt werden, es fehlt:",
    .m_pszSwitchBySave = "Patchwechsel: Spiel gespeichert",
    .m_pszSwitchByHand = "Patchwechsel: Teams von Hand gew\xE4hlt",
    .m_pszSwitchCleanup = "Patchwechsel: Aufr\xE4umen",
    .m_pszSwitchEndScripts = "Patchwechsel fertig, Skripte ausgef\xFChrt:",
    .m_pszSwitchEndErrors = ", Fehler:",
    .m_pszErrorArchiveMissing = "Fehler: Archiv nicht gefunden:",
    .m_pszErrorArchiveUnreadable = "Fehler: Kein Archiv dieser Art (oder gepackt):",
    .m_pszErrorNoFileMatches = "Fehler: Keine Datei gefunden f\xFCr",
    .m_pszErrorUserFile = "Fehler: Kann die Benutzerdatei des Spiels nicht lesen:",
    .m_pszErrorLogFile = "Fehler: Kann die Logdatei nicht schreiben, es geht ohne sie weiter:",

    // Main window and its menu.
    .m_pszWindowTitle = "Kickora V" KICKORA_VERSION,
    .m_pszActivate = "&Aktivieren",
    .m_pszDeactivate = "Dea&ktivieren",
    .m_pszCleanup = "Auf&r\xE4umen",
    .m_pszInstalledPatch = "Momentan installierter Patch",
    .m_pszHome = "Heim:",
    .m_pszAway = "Ausw\xE4rts:",
    .m_pszDivision = "Liga:",
    .m_pszMenuFile = "&Datei",
    .m_pszMenuTools = "&Hilfsmittel",
    .m_pszMenuHelp = "&?",
    .m_pszSelectTeams = "&Teams zum Patchen ausw\xE4hlen",
    .m_pszQuit = "Be&enden\tAlt+F4",
    .m_pszSettings = "&Einstellungen",
    .m_pszDefineKey = "&ForceWindows-Taste definieren",
    .m_pszClearList = "Liste &l\xF6schen",
    .m_pszRestoreOriginals = "Originaldateien des Spiels wiederherstellen",
    .m_pszRestoreToPutBack = "Dateien zum Zur\xFC" "cklegen:",
    .m_pszRestoreToRemove = "Von Patches erstellte Dateien, zum Entfernen:",
    .m_pszRestoreQuestion =
        "Die Originaldateien des Spiels jetzt zur\xFC" "cklegen? "
        "Die installierten Patches werden vergessen.",
    .m_pszHelp = "&Hilfe\tF1",
    .m_pszAbout = "&Informationen",
    .m_pszOk = "Ok",
    .m_pszCancel = "Abbrechen",
    .m_pszHelpFile = "Kickora_de.chm",

    // Settings dialog.
    .m_pszSettingsTitle = "Kickora Einstellungen",
    .m_pszInterpreterGroup = "Befehlsinterpreter:",
    .m_pszInternal = "Intern (schnell)",
    .m_pszExternal = "Extern (kompatibel)",
    .m_pszDosPromptGroup = "MS-DOS Eingabeaufforderung (C:\\Command.com)",
    .m_pszPatchWindowGroup = "Patchfenster: ",
    .m_pszHidden = "Versteckt",
    .m_pszVisible = "Anzeigen (nur zum debuggen)",
    .m_pszVisibleNote = "Wird das Patchfenster angezeigt, so wird automatisch zur Windowsoberfl\xE4" "che geschaltet",
    .m_pszStartGameOnActivate = "Fifa beim Aktivieren starten, wenn es nicht l\xE4uft",
    .m_pszActivateOnStartup = "Beim Programmstart Patch aktivieren",
    .m_pszFileFilter = "Ausf\xFChrbare Dateien|*.exe;*.com;|Alle Dateien|*.*||",

    // Force-Windows key dialog.
    .m_pszKeyTitle = "Force Windows Taste definieren",
    .m_pszKeyWarning = "WARNUNG!",
    .m_pszKeyExplanation = "Die Force-Windows Taste erlaubt es dem Benutzer jederzeit Fifa 2k1 zu verlassen. Da diese Funktion in Fifa nicht vorgesehen war, kann es zu einem Absturz kommen.",
    .m_pszKeyPrompt = "... bitte die neue Force Windows Taste dr\xFC" "cken. Oder ESC f\xFCr Abbruch dr\xFC" "cken.",
    .m_pszKeyRefused =
        "Buchstaben, Ziffern, Leertaste, Eingabe, Tab, R\xFC"
        "cktaste und Pfeiltasten werden nicht angenommen: das Spiel braucht sie.",
    .m_pszKeyCurrent = "Taste jetzt:",

    // Team selection dialog.
    .m_pszTeamsTitle = "Teams ausw\xE4hlen",
    .m_pszNoPatch = "[Kein Patch]",
};
