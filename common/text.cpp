#include "common/text.h"

#include <cstring>

bool SafeCopy(char* pszDest, size_t nSize, const char* pszSource) {
    if (!pszDest || nSize == 0) return false;
    if (!pszSource) pszSource = "";
    const size_t len = std::strlen(pszSource);
    const size_t n = len < nSize ? len : nSize - 1;
    std::memcpy(pszDest, pszSource, n);
    pszDest[n] = 0;
    return n == len;
}

bool SafeAppend(char* pszDest, size_t nSize, const char* pszSource) {
    if (!pszDest || nSize == 0) return false;
    const size_t used = strnlen(pszDest, nSize);
    if (used >= nSize) return false;
    return SafeCopy(pszDest + used, nSize - used, pszSource);
}
