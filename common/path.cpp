#include "common/path.h"

size_t FolderPartLength(const char* pszPath) {
    size_t nLen = 0;
    for (size_t i = 0; pszPath && pszPath[i]; ++i)
        if (pszPath[i] == '\\' || pszPath[i] == '/') nLen = i + 1;
    return nLen;
}
