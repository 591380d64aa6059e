// shortcut_paths.h: the values a REM [LINK] line hands to the shell, computed without the shell so that they
// can be checked anywhere.
#pragma once

// Target: the current directory, a backslash unless it ends in one, then the script's relative target.
// Working folder: the target up to its last backslash, keeping that backslash only after a drive colon ("C:\").
// Both buffers hold kMaxPath bytes. False when the target does not fit or has no backslash to cut at.
bool MakeShortcutPaths(const char* pszCurrentDir, const char* pszRelTarget, char* pszTarget, char* pszWorkDir);

// The shortcut's path without extension: desktop folder, a backslash, the name (kMaxPath bytes). False when it
// does not fit; the platform refuses a path that leaves no room for its extension.
bool MakeShortcutFile(const char* pszDesktop, const char* pszName, char* pszOut);
