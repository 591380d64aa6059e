// texts_german.cpp: the German texts.
// Texts are bytes of Windows code page 1252, the code page of the ANSI calls that show them; a literal is split
// after a hex escape where a hex digit follows.
#include "kickora_version.h"
#include "lang/texts.h"

// Supplies the German wording as a constant, matched to the members by designators in their
// declared order. A hex escape swallows every hex digit after it: "\xFC" directly followed by "ck"
// would be read as 0xFCC, too large for a char, hence the split, while "\xFChrt" can stay whole
// because h is no hex digit. The octal forms give the same bytes, \374 being 0xFC and \344 being
// 0xE4. German word order puts some words behind the inserted name: "wurde unter:", the folder,
// then "gefunden"; likewise "das es nicht gibt" is a clause that follows a script's name.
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
    // The patch check.
    .m_pszCheckTitle =
        "Pr\xFC"
        "fe die Patches in",
    .m_pszCheckNextSlot =
        "N\xE4"
        "chstes Spiel, aus Spielstand",
    .m_pszCheckNoGame =
        "Das Spiel wurde nicht gefunden: der n\xE4"
        "chste Wechsel ist unbekannt",
    .m_pszCheckNoSaveGame =
        "Kein Spielstand gefunden: der n\xE4"
        "chste Wechsel ist unbekannt",
    .m_pszCheckNoUserFile =
        "Die Benutzerdatei des Spiels ist nicht lesbar: der n\xE4"
        "chste Wechsel tut nichts",
    .m_pszCheckWouldRun =
        "N\xE4"
        "chster Wechsel f\xFChrt aus:",
    .m_pszCheckStandsIn = "Neutral steht f\xFCr",
    .m_pszCheckScriptMissing = "das es nicht gibt",
    .m_pszCheckNothingChanges =
        "Der n\xE4"
        "chste Wechsel \xE4ndert nichts: diese Patches sind installiert",
    .m_pszCheckLine = "Zeile",
    .m_pszCheckIfExists = "das jetzt da ist",
    .m_pszCheckIfMissing = "das jetzt fehlt",
    .m_pszCheckLineTooLong = "die Zeile ist l\xE4nger als 1023 Zeichen und wird nicht ausgef\xFChrt",
    .m_pszCheckSourceMissing = "Datei nicht gefunden:",
    .m_pszCheckFolderMissing = "der Ordner des Ziels existiert nicht:",
    .m_pszCheckDestinationIsFolder = "das Ziel ist ein Ordner, keine Datei:",
    .m_pszCheckNoSuchFolder = "Ordner nicht gefunden:",
    .m_pszCheckNothingToDelete = "zu l\xF6schende Datei nicht gefunden:",
    .m_pszCheckArchiveMissing = "Archiv nicht gefunden:",
    .m_pszCheckArchiveCompressed =
        "das Archiv ist gepackt und kann nicht ge\xF6"
        "ffnet werden:",
    .m_pszCheckArchiveOtherKind = "das Archiv ist von der anderen Art (FSH oder BIG):",
    .m_pszCheckArchiveInvalid = "kein g\xFCltiges Archiv:",
    .m_pszCheckNoPictureFiles = "keine Bilddatei passt zu:",
    .m_pszCheckNoSuchPicture = "das Archiv hat kein Bild",
    .m_pszCheckNoSuchEntry = "das Archiv hat keinen Eintrag zu",
    .m_pszCheckNoForm = "keine Form des Befehls passt zu der Zeile",
    .m_pszCheckProgramMissing = "Programm nicht gefunden:",
    .m_pszCheckNoCleanup = "kein Aufr\xE4um-Skript, der Patch kann nie entfernt werden:",
    .m_pszCheckNoInstall = "ein Aufr\xE4um-Skript ohne sein Installations-Skript:",
    .m_pszCheckFileStays =
        "das Aufr\xE4um-Skript schreibt diese Spieldatei nie zur\xFC"
        "ck:",
    .m_pszCheckPictureStays =
        "das Aufr\xE4um-Skript schreibt dieses Bild nie zur\xFC"
        "ck:",
    .m_pszCheckEntryStays =
        "das Aufr\xE4um-Skript schreibt diesen Eintrag nie zur\xFC"
        "ck:",
    .m_pszCheckNameTooLong =
        "nicht gepr\xFC"
        "ft: das Spiel speichert h\xF6"
        "chstens 19 Zeichen, dieser Ordner wird nie benutzt",
    .m_pszCheckCountPatches =
        "Gepr\xFC"
        "fte Patches:",
    .m_pszCheckCountWithFindings = ", mit Befunden:",
    .m_pszCheckCountFindings = ", Befunde:",
    .m_pszCheckPictureUnreadable = "die Bilddatei ist nicht lesbar:",
    .m_pszCheckNotAPicture = "die Bilddatei ist kein PNG-, BMP- oder TGA-Bild:",
    .m_pszCheckPictureSizeDiffers = "die Bilddatei und das Bild im Archiv sind verschieden gro\xDF:",
    // The originals' unfinished restore and a switch that was cut off.
    // Octal escapes end after three digits, so no letter after them needs a split literal.
    .m_pszRestoreCountRemaining = ", f\374r die n\344chste Wiederherstellung \374brig:",
    .m_pszSwitchCutOff = "Der letzte Patchwechsel wurde abgebrochen. Begonnene Skripte:",
    .m_pszSwitchCutOffNone = "Der letzte Patchwechsel wurde vor seinem ersten Skript abgebrochen",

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
    .m_pszCheckPatches =
        "Patches pr\xFC"
        "fen",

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
