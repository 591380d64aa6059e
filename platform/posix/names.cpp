// names.cpp (posix): a posix file system keeps every byte of a name, so names are formed and compared as given.
#include "platform/names.h"

#include <cstring>

bool PlatSystemPathForm(const char* pszPath, std::string* pOut) {
    if (!pszPath || !pOut) return false;
    *pOut = pszPath;
    return true;
}

bool PlatSameName(const char* pszA, const char* pszB) {
    return pszA && pszB && std::strcmp(pszA, pszB) == 0;
}
