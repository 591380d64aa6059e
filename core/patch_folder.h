// patch_folder.h: where the patch of a team or a division lives, relative to the program folder.
#pragma once
#include <cstddef>

// Forms "<app>\Teams\<name>" for a team, "<app>\_<name>" for a division, into pszOut (kMaxPath bytes).
// False when the name is not a plain folder name (empty, only dots, or holding '\', '/' or ':' — a name
// read from the game's files must not lead out of the patch folders) or the path would not fit.
bool FormPatchFolder(const char* pszAppDir, const char* pszName, bool bDivision, char* pszOut);

bool IsPlainFolderName(const char* pszName);
