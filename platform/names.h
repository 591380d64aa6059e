// names.h: file names as the system's own file systems see them. Windows reads a name without its trailing dots
// and blanks and ignores letter case; a posix file system keeps and compares every byte. Code that decides
// whether two names are one file (the keeper of originals, its restore) asks here instead of guessing.
#pragma once
#include <string>

// The absolute path as the system reads it when a file of that name is opened: on Windows its own full path
// form (GetFullPathName); on posix the path unchanged. False when the system cannot form it.
bool PlatSystemPathForm(const char* pszPath, std::string* pOut);

// Whether two names, or two paths written with the same separators, name one entry: on Windows without regard
// to case, by the system's own ordinal comparison; on posix byte for byte.
bool PlatSameName(const char* pszA, const char* pszB);
