// ui_texts.cpp: the texts a user sees in each language, as the program must show them.
// UTF-8; compared with what the windows report through the W calls.
#include "tests/e2e/kickora/driver/ui_texts.h"

#include "kickora_version.h"

// Supplies the expected wording for checks on windows, dialogs and menus: one constant table per
// language, and a function that maps a language number to its table. The tables are compared with
// text read as UTF-8, so blanks, colons and & marks count; errorOpening and patchWindowGroup end
// in a blank in all three. The tables hold only pointers to string literals, so they are ready
// before any constructor runs and nothing frees them. The title is joined with KICKORA_VERSION at
// compile time, which needs that macro to be a string literal.
const CUiTexts kEnglish = {
    .lastSavegame = "Last savegame: Slot",
    .gameFoundIn = "Fifa 2001 was found in",
    .gameFoundAfter = "",
    .gameNotFound = "Unable to find Fifa 2001",
    .startingGame = "Starting Fifa 2001...",
    .actualKey = "Actual ForceWindows-Key",
    .executing = "Executing:",
    .errorOpening = "Error while opening ",
    .errorLoadingWave = "Error while loading wavefile",
    .title = "Kickora V" KICKORA_VERSION,
    .activate = "&Activate",
    .deactivate = "&Deactivate",
    .cleanup = "&Cleanup",
    .installedPatch = "Current installed patch",
    .home = "Home:",
    .away = "Away:",
    .division = "Division:",
    .menuFile = "&File",
    .menuTools = "&Tools",
    .menuHelp = "&?",
    .selectTeams = "Select &teams",
    .quit = "&Quit\tAlt+F4",
    .settings = "&Settings",
    .defineKey = "Define ForceWindow Key",
    .clearList = "Clear &list",
    .help = "&Help\tF1",
    .about = "&About",
    .ok = "Ok",
    .cancel = "Cancel",
    .helpFile = "Kickora_en.chm",
    .settingsTitle = "Kickora Settings",
    .interpreterGroup = "Command interpreter:",
    .internal = "Intern (fast)",
    .external = "Extern (compatible)",
    .dosPromptGroup = "MS-DOS Prompt (C:\\Command.com)",
    .patchWindowGroup = "Patchwindow: ",
    .hidden = "Hidden",
    .visible = "Visible (only for debugging)",
    .visibleNote =
        "If the Patchwindow is set to \"Visible\", Kickora automatically switched to Windows while patching.",
    .startGameOnActivate = "Start Fifa on activation, if it's not running",
    .activateOnStartup = "Activate patch on startup",
    .keyTitle = "Define Force-Windows key",
    .keyWarning = "WARNING!",
    .keyExplanation =
        "The \"Force-Windows\"-key allows you to switch to window at any time. There is a possibility that Fifa 2001 "
        "crashed (Maybe on 3dfx-cards)",
    .keyPrompt = "...please press the new \"Force-Windows\"-key",
    .teamsTitle = "Please select your teams",
    .noPatch = "[No patch]",
    .keyRefused =
        "Letters, digits, Space, Enter, Tab, Backspace and the arrow keys are not taken: the game needs "
        "them. Esc keeps the key as it is.",
    .keyCurrent = "Key now:",
};

// German puts the folder in the middle of its sentence, so gameFoundIn and gameFoundAfter both
// carry words here. An umlaut takes two bytes in UTF-8 ("Führe" has 5 letters but 6 bytes), so
// this file has to be saved and compiled as UTF-8 or the match with the window text fails. The &
// marks the Alt letter: A, K and R for activate, deactivate and cleanup, D and H for the file and
// tools menus, all different. Esc is named in keyPrompt here, but in keyRefused in the other two
// tables.
const CUiTexts kGerman = {
    .lastSavegame = "Letzter Spielstand: Slot",
    .gameFoundIn = "Fifa 2001 wurde unter:",
    .gameFoundAfter = "gefunden",
    .gameNotFound = "Fifa 2001 wurde nicht gefunden",
    .startingGame = "Fifa 2001 wurde gestartet...",
    .actualKey = "Aktueller Force Window Keycode:",
    .executing = "Führe Patch aus:",
    .errorOpening = "Fehler beim Öffnen von: ",
    .errorLoadingWave = "Fehler beim Laden der Wavedatei",
    .title = "Kickora V" KICKORA_VERSION,
    .activate = "&Aktivieren",
    .deactivate = "Dea&ktivieren",
    .cleanup = "Auf&räumen",
    .installedPatch = "Momentan installierter Patch",
    .home = "Heim:",
    .away = "Auswärts:",
    .division = "Liga:",
    .menuFile = "&Datei",
    .menuTools = "&Hilfsmittel",
    .menuHelp = "&?",
    .selectTeams = "&Teams zum Patchen auswählen",
    .quit = "Be&enden\tAlt+F4",
    .settings = "&Einstellungen",
    .defineKey = "&ForceWindows-Taste definieren",
    .clearList = "Liste &löschen",
    .help = "&Hilfe\tF1",
    .about = "&Informationen",
    .ok = "Ok",
    .cancel = "Abbrechen",
    .helpFile = "Kickora_de.chm",
    .settingsTitle = "Kickora Einstellungen",
    .interpreterGroup = "Befehlsinterpreter:",
    .internal = "Intern (schnell)",
    .external = "Extern (kompatibel)",
    .dosPromptGroup = "MS-DOS Eingabeaufforderung (C:\\Command.com)",
    .patchWindowGroup = "Patchfenster: ",
    .hidden = "Versteckt",
    .visible = "Anzeigen (nur zum debuggen)",
    .visibleNote = "Wird das Patchfenster angezeigt, so wird automatisch zur Windowsoberfläche geschaltet",
    .startGameOnActivate = "Fifa beim Aktivieren starten, wenn es nicht läuft",
    .activateOnStartup = "Beim Programmstart Patch aktivieren",
    .keyTitle = "Force Windows Taste definieren",
    .keyWarning = "WARNUNG!",
    .keyExplanation =
        "Die Force-Windows Taste erlaubt es dem Benutzer jederzeit Fifa 2k1 zu verlassen. Da diese Funktion in Fifa "
        "nicht vorgesehen war, kann es zu einem Absturz kommen.",
    .keyPrompt = "... bitte die neue Force Windows Taste drücken. Oder ESC für Abbruch drücken.",
    .teamsTitle = "Teams auswählen",
    .noPatch = "[Kein Patch]",
    .keyRefused =
        "Buchstaben, Ziffern, Leertaste, Eingabe, Tab, Rücktaste und Pfeiltasten werden nicht angenommen: "
        "das Spiel braucht sie.",
    .keyCurrent = "Taste jetzt:",
};

// The Alt letters differ here too: A belongs to the Archivo menu, so activate uses C, beside D, L
// and H. In quit, the tab parts the label from the shortcut; the menu probe reports that tab as a
// backslash and a t, two characters, so a comparison needs both sides in the same form. The help
// file ends in _sp, as in the fixture, not in the language code es. The wording follows the
// program letter by letter, accents included: a spelling changed only here makes a check fail.
const CUiTexts kSpanish = {
    .lastSavegame = "Ultimo juego guardado: Slot",
    .gameFoundIn = "Fifa 2001 fue encontrado en",
    .gameFoundAfter = "",
    .gameNotFound = "No fue posible encontrar Fifa 2001",
    .startingGame = "Comenzando Fifa 2001...",
    .actualKey = "Tecla de Forzar a Windows actual",
    .executing = "Ejecutando:",
    .errorOpening = "Error abriendo ",
    .errorLoadingWave = "Error al cargar archivo wav",
    .title = "Kickora V" KICKORA_VERSION,
    .activate = "A&ctivar",
    .deactivate = "&Desactivar",
    .cleanup = "&Limpiar",
    .installedPatch = "Parche actual instalado",
    .home = "Local:",
    .away = "Visitante:",
    .division = "División:",
    .menuFile = "&Archivo",
    .menuTools = "&Herramientas",
    .menuHelp = "&?",
    .selectTeams = "Seleccionar &equipos",
    .quit = "&Salir\tAlt+F4",
    .settings = "&Configuración",
    .defineKey = "Definir tecla de Forzar a Windows",
    .clearList = "Limpiar &lista",
    .help = "&Ayuda\tF1",
    .about = "&Acerca de Kickora",
    .ok = "Ok",
    .cancel = "Cancelar",
    .helpFile = "Kickora_sp.chm",
    .settingsTitle = "Configuración de Kickora",
    .interpreterGroup = "Interpretador de comandos:",
    .internal = "Interno (rapido)",
    .external = "Externo (compatible)",
    .dosPromptGroup = "MS-DOS Prompt (C:\\Command.com)",
    .patchWindowGroup = "Ventana de parche: ",
    .hidden = "Invisible",
    .visible = "Visible (solo para editores)",
    .visibleNote =
        "Sí la ventana de parche esta \"Visible\", Kickora automaticamente regresara a Windows mientras esta "
        "parcheando.",
    .startGameOnActivate = "Comenzar Fifa en eactivación, sí no esta corriendo",
    .activateOnStartup = "Activar parche al inicio",
    .keyTitle = "Definir tecla de Forzar a Windows",
    .keyWarning = "¡Precaución!",
    .keyExplanation =
        "La tecla de \"Forzar a Windows\" permie regresar al escritorio mientras juegas Fifa. Pero hay una posibilidad "
        "de que el juego se estrellé (Tal vez en tarjetas 3dfx)",
    .keyPrompt = "...por favor presiona la nueva tecla de \"Forzar a Windows\" ahora",
    .teamsTitle = "Por favor selecciona tus equipos",
    .noPatch = "[Nin parche]",
    .keyRefused =
        "Letras, dígitos, Espacio, Intro, Tab, Retroceso y flechas no se aceptan: el juego las necesita. "
        "Esc deja la tecla como está.",
    .keyCurrent = "Tecla actual:",
};

// In the order of the language menu's entries: English, German, Spanish.
const CUiTexts* UiTexts(int nLanguage) {
    // The numbers are those of nLanguage in CConfig, without a region: a full Windows identifier
    // such as 1031 (0x0407, German in Germany) does not equal 7 and would get the English table.
    if (nLanguage == 7) return &kGerman;
    if (nLanguage == 10) return &kSpanish;
    // Also the answer for 9, the default in CConfig, and for 0 or a negative number, so a caller
    // never gets null. A language added to the program without its own test above is therefore
    // compared with the English texts.
    return &kEnglish;
}
