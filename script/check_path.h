// check_path.h: paths as a script names them, resolved the way the system would resolve them against the
// folder that would be current at that line, without entering any folder: the patch check follows CD lines
// in a string, so it never changes the process's current directory.
#pragma once
#include <string>

// pszPath taken relative to currentDir (an absolute folder) unless it is absolute itself: '\' or '/' first
// (the root of currentDir's drive), a drive with a separator ("C:\x"), a drive alone ("C:x": relative to
// currentDir when it is on that drive, else to the drive's root), or "\\server". "." and ".." are resolved, runs
// of separators count as one. The result keeps the style of its root: '/' after a posix root, '\' otherwise.
std::string ResolvePath(const std::string& currentDir, const char* pszPath);

// The same path for comparison: ASCII letters folded, as Windows compares names.
std::string PathKey(const std::string& resolved);

// The folder that holds a resolved path (the root itself for an entry of the root).
std::string ParentOf(const std::string& resolved);

// True when a resolved path lies inside a resolved folder (the folder itself does not count).
bool IsInside(const std::string& folder, const std::string& resolved);

// The folder part of a path as written (its last separator included), as the archive commands read it.
std::string WrittenFolder(const char* pszPath);
