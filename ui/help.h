// help.h: the help files, shown through HTML Help.
#pragma once

// Shows the compiled help file with the desktop window as owner, so the help window lives on its own. The
// HTML Help library is loaded on first use; without it, or without the file, nothing happens.
void ShowHelpFile(const char* pszPath);

// Shows the help file of the language shown now, from the program folder pszAppDir, whatever the current
// directory is.
void ShowLanguageHelp(const char* pszAppDir);
