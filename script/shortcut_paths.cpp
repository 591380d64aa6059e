/*
 * Joins the folders and names of a REM [LINK] command by text handling alone, without looking at
 * the disk. CmdLink takes the target and working folder first, then the link path once the desktop
 * folder is known, and gives up when either function returns false.
 */
#include "script/shortcut_paths.h"

#include <cstring>

#include "common/text.h"
#include "platform/files.h"

bool MakeShortcutPaths(const char* pszCurrentDir, const char* pszRelTarget, char* pszTarget, char* pszWorkDir) {
    if (!pszCurrentDir || !pszRelTarget || !pszTarget || !pszWorkDir) return false;
    pszTarget[0] = '\0';
    pszWorkDir[0] = '\0';
    const size_t nDir = std::strlen(pszCurrentDir);
    const bool bSep = nDir == 0 || pszCurrentDir[nDir - 1] != '\\';
    if (!SafeCopy(pszTarget, kMaxPath, pszCurrentDir) || (bSep && !SafeAppend(pszTarget, kMaxPath, "\\")) ||
        !SafeAppend(pszTarget, kMaxPath, pszRelTarget)) {
        pszTarget[0] = '\0';
        return false;
    }
    // Index 0 is never a cut point: a lone leading backslash would leave no folder.
    size_t nCut = std::strlen(pszTarget);
    while (nCut > 1 && pszTarget[nCut - 1] != '\\') --nCut;
    // A target such as "\a.exe" stops here, with pszTarget filled but pszWorkDir empty.
    if (nCut <= 1) return false;
    size_t nKeep = nCut - 1;
    // For "C:\a.exe" nCut is 3 and nKeep 2; the colon raises it to 3, giving "C:\".
    if (pszTarget[nKeep - 1] == ':') ++nKeep;
    std::memcpy(pszWorkDir, pszTarget, nKeep);
    pszWorkDir[nKeep] = '\0';
    return true;
}

bool MakeShortcutFile(const char* pszDesktop, const char* pszName, char* pszOut) {
    if (!pszDesktop || !pszName || !pszOut) return false;
    if (!SafeCopy(pszOut, kMaxPath, pszDesktop) || !SafeAppend(pszOut, kMaxPath, "\\") ||
        !SafeAppend(pszOut, kMaxPath, pszName)) {
        pszOut[0] = '\0';
        return false;
    }
    return true;
}
