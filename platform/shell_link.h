// shell_link.h: desktop shortcuts for programs that patches bring along.
#pragma once

// The user's desktop folder in the system's own form, without a trailing separator. False when it is unknown.
bool PlatGetDesktopFolder(char* pszOut, int nSize);

// Writes a shortcut to pszTarget, started in pszWorkDir, as pszLinkPath plus the system's shortcut extension
// (".lnk" on Windows), replacing a shortcut of that name. False when nothing was written.
bool PlatCreateShortcut(const char* pszLinkPath, const char* pszTarget, const char* pszWorkDir);
