// texts_spanish.cpp: the Spanish texts.
// Texts are bytes of Windows code page 1252, the code page of the ANSI calls that show them; a literal is split
// after a hex escape where a hex digit follows.
#include "kickora_version.h"
#include "lang/texts.h"

// Fills one CLanguageTable with the Spanish wording of messages, main window and dialogs. The
// designated initialisers must follow the order in which the struct declares its fields, so a new
// text goes in at the matching place. The word extern gives the table external linkage, which a
// constexpr object at namespace scope lacks by default. Some texts are fragments, such as ",
// usando" and ", errores:", and carry the comma that joins them to what stands before. In menu
// texts & marks the mnemonic letter and \t starts the shortcut column. KICKORA_VERSION must be a
// string literal, since it is joined to the title at compile time.
extern constexpr CLanguageTable kTextsSpanish = {
    // Log lines and messages.
    .m_pszLastSavegame = "Ultimo juego guardado: Slot",
    .m_pszGameFoundIn = "Fifa 2001 fue encontrado en",
    .m_pszGameFoundAfter = "",
    .m_pszGameNotFound = "No fue posible encontrar Fifa 2001",
    .m_pszStartingGame = "Comenzando Fifa 2001...",
    .m_pszActualKey = "Tecla de Forzar a Windows actual",
    .m_pszExecuting = "Ejecutando:",
    .m_pszErrorOpening = "Error abriendo ",
    .m_pszErrorLoadingWave = "Error al cargar archivo wav",
    .m_pszErrorCopying = "Error copiando",
    .m_pszErrorRenaming = "Error renonmbrando",
    .m_pszErrorChangeDir = "Error: No puedo cambiarlo a",
    .m_pszErrorMakeDir = "Error: No puedo crear directorio: ",
    .m_pszErrorDeleting = "Error borrando",
    // Lines added to report failures that would otherwise pass silently.
    .m_pszErrorStartProgram = "Error: No puedo iniciar",
    .m_pszErrorLineTooLong = "Error: L\xEDnea demasiado larga, no ejecutada:",
    .m_pszSwitchRunning = "Ya hay un cambio de parche en curso, no iniciado",
    .m_pszScriptsSkipped = "Detenido: scripts restantes omitidos",
    .m_pszErrorStartInterpreter = "Error: No puedo iniciar el interpretador de comandos:",
    .m_pszFolderNameTooLong = "Nombre de carpeta demasiado largo (19 caracteres como m\xE1" "ximo), no se ofrece:",
    .m_pszShellNotFound = "Interpretador de comandos no encontrado:",
    .m_pszShellUsedInstead = ", usando",
    // The game's original files.
    .m_pszErrorKeepOriginal = "Error: No puedo guardar el original de",
    .m_pszOriginalRestored = "Restaurado:",
    .m_pszOriginalRemoved = "Eliminado:",
    .m_pszErrorRestoring = "Error restaurando",
    .m_pszErrorRemovingCreated = "Error eliminando",
    .m_pszRestoreCountBack = "Archivos originales del juego restaurados:",
    .m_pszRestoreCountRemoved = ", eliminados:",
    .m_pszNothingToRestore = "No hay archivos originales del juego guardados",
    .m_pszRestoreWillPutBack = "Para restaurar:",
    .m_pszRestoreWillRemove = "Para borrar:",
    // What a switch tells.
    .m_pszSaveGameNames = "Nombres en el juego guardado:",
    .m_pszNeutralStandsIn = "Sin carpeta de parche, Neutral la sustituye:",
    .m_pszNothingInstalled = "Sin carpeta de parche y sin Neutral, nada instalado:",
    .m_pszNoCleanupScript = "Atenci\xF3n: este parche no se podr\xE1 quitar, falta:",
    .m_pszSwitchBySave = "Cambio de parche: el juego guard\xF3",
    .m_pszSwitchByHand = "Cambio de parche: equipos elegidos a mano",
    .m_pszSwitchCleanup = "Cambio de parche: Limpiar",
    .m_pszSwitchEndScripts = "Cambio terminado, scripts ejecutados:",
    .m_pszSwitchEndErrors = ", errores:",
    .m_pszErrorArchiveMissing = "Error: Archivo no encontrado:",
    .m_pszErrorArchiveUnreadable = "Error: No es un archivo de su tipo (o est\xE1 comprimido):",
    .m_pszErrorNoFileMatches = "Error: Ning\xFAn archivo encontrado para",
    .m_pszErrorUserFile = "Error: No puedo leer el archivo de usuario del juego:",
    .m_pszErrorLogFile = "Error: No puedo escribir el archivo de registro, sigo sin \xE9l:",

    // Main window and its menu.
    .m_pszWindowTitle = "Kickora V" KICKORA_VERSION,
    .m_pszActivate = "A&ctivar",
    .m_pszDeactivate = "&Desactivar",
    .m_pszCleanup = "&Limpiar",
    .m_pszInstalledPatch = "Parche actual instalado",
    .m_pszHome = "Local:",
    .m_pszAway = "Visitante:",
    .m_pszDivision = "Divisi\xF3n:",
    .m_pszMenuFile = "&Archivo",
    .m_pszMenuTools = "&Herramientas",
    .m_pszMenuHelp = "&?",
    .m_pszSelectTeams = "Seleccionar &equipos",
    .m_pszQuit = "&Salir\tAlt+F4",
    .m_pszSettings = "&Configuraci\xF3n",
    .m_pszDefineKey = "Definir tecla de Forzar a Windows",
    .m_pszClearList = "Limpiar &lista",
    .m_pszRestoreOriginals = "Restaurar los archivos originales del juego",
    .m_pszRestoreToPutBack = "Archivos a restaurar:",
    .m_pszRestoreToRemove = "Archivos creados por parches, a eliminar:",
    .m_pszRestoreQuestion = "\xBFRestaurar ahora los archivos originales del juego? Los parches instalados se olvidan.",
    .m_pszHelp = "&Ayuda\tF1",
    .m_pszAbout = "&Acerca de Kickora",
    .m_pszOk = "Ok",
    .m_pszCancel = "Cancelar",
    .m_pszHelpFile = "Kickora_sp.chm",

    // Settings dialog.
    .m_pszSettingsTitle = "Configuraci\xF3n de Kickora",
    .m_pszInterpreterGroup = "Interpretador de comandos:",
    .m_pszInternal = "Interno (rapido)",
    .m_pszExternal = "Externo (compatible)",
    .m_pszDosPromptGroup = "MS-DOS Prompt (C:\\Command.com)",
    .m_pszPatchWindowGroup = "Ventana de parche: ",
    .m_pszHidden = "Invisible",
    .m_pszVisible = "Visible (solo para editores)",
    .m_pszVisibleNote = "S\xED la ventana de parche esta \"Visible\", Kickora automaticamente regresara a Windows mientras esta parcheando.",
    .m_pszStartGameOnActivate = "Comenzar Fifa en eactivaci\xF3n, s\xED no esta corriendo",
    .m_pszActivateOnStartup = "Activar parche al inicio",
    .m_pszFileFilter = "Executable files|*.exe;*.com;|All files|*.*||",

    // Force-Windows key dialog.
    .m_pszKeyTitle = "Definir tecla de Forzar a Windows",
    .m_pszKeyWarning = "\xA1Precauci\xF3n!",
    .m_pszKeyExplanation = "La tecla de \"Forzar a Windows\" permie regresar al escritorio mientras juegas Fifa. Pero hay una posibilidad de que el juego se estrell\xE9 (Tal vez en tarjetas 3dfx)",
    .m_pszKeyPrompt = "...por favor presiona la nueva tecla de \"Forzar a Windows\" ahora",
    .m_pszKeyRefused =
        "Letras, d\xEDgitos, Espacio, Intro, Tab, Retroceso y flechas no se aceptan: el juego las necesita. Esc deja "
        "la tecla como est\xE1.",
    .m_pszKeyCurrent = "Tecla actual:",

    // Team selection dialog.
    .m_pszTeamsTitle = "Por favor selecciona tus equipos",
    .m_pszNoPatch = "[Nin parche]",
};
