// folder_path.h: whether a path that a script names lies inside a folder, and where in it. Scripts name files
// relative to the current directory, with '\' or '/', "." and "..", a drive or not; each name is read by the
// rules of the system that runs (platform/names.h): on Windows in any letter case and without its trailing dots
// and blanks, on posix byte for byte.
#pragma once
#include <string>

// The path of pszPath below pszFolder, its parts joined with '\', when it lies inside that folder (the folder
// itself does not count). pszPath is taken relative to pszCurrentDir (an absolute path) unless it is absolute.
// Compared by the names first, as the system compares them; failing that, by asking the system whether one of the
// path's folders is pszFolder under another spelling (a short name, a link). False for an empty folder.
// With pszAskBelow, and a path that lies by name inside that folder, the system is asked only about the path's
// folders below it.
bool PathBelowFolder(const char* pszFolder, const char* pszCurrentDir, const char* pszPath, std::string* pRelative,
                     const char* pszAskBelow = nullptr);

// Whether pszInner lies inside pszOuter by its names alone, without regard to case.
bool FolderInsideByName(const char* pszOuter, const char* pszInner);

// Makes the folders of a relative path (parts joined with '\', the last part a file's name) below pszBase, which
// must exist; folders that exist already are fine. False when one cannot be made.
bool MakeFoldersOf(const std::string& base, const std::string& relative);
