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

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

int CompareNoCaseN(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(FoldAscii(a[i]));
        const unsigned char cb = static_cast<unsigned char>(FoldAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}

int CompareNoCase(const char* a, const char* b) {
    return CompareNoCaseN(a, b, static_cast<size_t>(-1));
}
