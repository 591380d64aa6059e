// path.h: the folder part of a path, and the rules for names that must stay inside a folder. Both '\' and '/'
// separate folders: Windows takes either, and the Linux build is given either.
#pragma once
#include <cstddef>

// '\' or '/'.
bool IsSeparator(char c);

// Length of the folder part, its last separator included; 0 when the path names no folder.
size_t FolderPartLength(const char* pszPath);

// A relative path that stays inside the folder it is written under (a BIG entry name): not empty, not absolute
// ('\' or '/' first), no drive ("C:"), and no component that Windows reads as "." or "..". Windows drops the
// trailing dots and blanks of a component, so every component of only dots and blanks (". ", "...", ".. ",
// "  ") names the folder itself or one above it.
bool IsInsideName(const char* pszPath);

// One component that stays inside its folder (a picture ID, a team or division folder name): the rule above,
// and no '\', '/' or ':' at all.
bool IsPlainComponent(const char* pszName);

// True when some component of the path opens a device under Windows: its base (before the first dot, trailing
// blanks and dots dropped) is CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$ or CLOCK$ in any case
// ("com1.dat", "NUL .txt", "conout$.txt").
// Refused on both builds, so an archive exports the same files everywhere.
bool IsDeviceName(const char* pszPath);
