// patch_folder.cpp: paths of the patch folders.
#include "core/patch_folder.h"

#include <cstdio>
#include <cstring>

#include "common/path.h"
#include "platform/files.h"

// On failure pszOut is left empty, so no caller gets half a path. A folder name cut to
// szFolderName still fills kMaxPath - 1 characters, and with the separator added it fails the
// length check.
bool FormPatchFolder(const char* pszAppDir, const char* pszName, bool bDivision, char* pszOut) {
    pszOut[0] = '\0';
    if (!pszAppDir || !IsPlainComponent(pszName)) return false;
    char szFolderName[kMaxPath];
    FormPatchFolderName(pszName, bDivision, szFolderName, sizeof(szFolderName));
    const int nLen = std::snprintf(pszOut, kMaxPath, "%s\\%s", pszAppDir, szFolderName);
    // snprintf returns the length it needed without the terminator, so a result of exactly
    // kMaxPath is already cut.
    if (nLen < 0 || nLen >= kMaxPath) {
        pszOut[0] = '\0';
        return false;
    }
    return true;
}

void FormPatchFolderName(const char* pszName, bool bDivision, char* pszOut, size_t nSize) {
    if (bDivision)
        std::snprintf(pszOut, nSize, "_%s", pszName ? pszName : "");
    else
        std::snprintf(pszOut, nSize, "%s\\%s", kTeamsFolderName, pszName ? pszName : "");
}

bool EnterProgramFolder(const char* pszAppDir) {
    // Only the bare two-character form is rewritten.
    if (pszAppDir && std::strlen(pszAppDir) == 2 && pszAppDir[1] == ':') {
        const char szRoot[] = {pszAppDir[0], ':', '\\', '\0'};
        return PlatChangeDir(szRoot);
    }
    return PlatChangeDir(pszAppDir);
}
