// patch_folder.h: where the patch of a team or a division lives, relative to the program folder.
#pragma once
#include <cstddef>

// The folder inside the program folder that holds one folder per team patch.
constexpr const char* kTeamsFolderName = "Teams";

// Forms "<app>\Teams\<name>" for a team, "<app>\_<name>" for a division, into pszOut (kMaxPath bytes).
// False when the name is not a plain folder name (IsPlainComponent: a name read from the game's files must not
// lead out of the patch folders) or the path would not fit.
bool FormPatchFolder(const char* pszAppDir, const char* pszName, bool bDivision, char* pszOut);
// The folder as the user names it inside the program folder: "Teams\<name>" or "_<name>", cut to fit nSize.
void FormPatchFolderName(const char* pszName, bool bDivision, char* pszOut, size_t nSize);

// Makes the program folder current. A program folder at a drive root is kept as "C:", which by itself names the
// folder last current on that drive (a patch folder, after a switch), so its root is entered instead.
bool EnterProgramFolder(const char* pszAppDir);
