// patch_folder.cpp: paths of the patch folders.
#include "core/patch_folder.h"

#include <cstdio>
#include <cstring>

#include "common/path.h"
#include "platform/files.h"

bool FormPatchFolder(const char* pszAppDir, const char* pszName, bool bDivision, char* pszOut) {
    pszOut[0] = '\0';
    if (!pszAppDir || !IsPlainComponent(pszName)) return false;
    const int nLen = bDivision ? std::snprintf(pszOut, kMaxPath, "%s\\_%s", pszAppDir, pszName)
                               : std::snprintf(pszOut, kMaxPath, "%s\\%s\\%s", pszAppDir, kTeamsFolderName, pszName);
    if (nLen < 0 || nLen >= kMaxPath) {
        pszOut[0] = '\0';
        return false;
    }
    return true;
}

bool EnterProgramFolder(const char* pszAppDir) {
    if (pszAppDir && std::strlen(pszAppDir) == 2 && pszAppDir[1] == ':') {
        const char szRoot[] = {pszAppDir[0], ':', '\\', '\0'};
        return PlatChangeDir(szRoot);
    }
    return PlatChangeDir(pszAppDir);
}
