// language_menu.h: the entries of the "Language" submenu that choose a language.
#pragma once
#include <windows.h>

#include <cstdint>

// Appends "English", "German" and "Español" with the ids nFirstId, nFirstId + 1 and nFirstId + 2.
void AppendLanguageMenu(HMENU hMenu, int nFirstId);
// The language that a command of the language entries chooses (offset 0 and 3 English, 1 German, 2 Spanish).
int32_t LanguageOfCommand(int nCommand, int nFirstId);
