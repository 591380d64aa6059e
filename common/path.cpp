#include "common/path.h"

#include <cstring>

#include "common/text.h"

size_t FolderPartLength(const char* pszPath) {
    size_t nLen = 0;
    for (size_t i = 0; pszPath && pszPath[i]; ++i)
        if (pszPath[i] == '\\' || pszPath[i] == '/') nLen = i + 1;
    return nLen;
}

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsDeviceBase(const char* p, size_t nLen) {
    while (nLen > 0 && (p[nLen - 1] == ' ' || p[nLen - 1] == '.')) --nLen;
    static const char* const kPlain[] = {"con", "prn", "aux", "nul"};
    char base[5] = {};
    if (nLen < 3 || nLen > 4) return false;
    for (size_t i = 0; i < nLen; ++i) base[i] = FoldAscii(p[i]);
    if (nLen == 3) {
        for (const char* pszName : kPlain)
            if (std::strcmp(base, pszName) == 0) return true;
        return false;
    }
    return (std::strncmp(base, "com", 3) == 0 || std::strncmp(base, "lpt", 3) == 0) && base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool IsDeviceName(const char* pszPath) {
    if (!pszPath) return false;
    const char* pPart = pszPath;
    for (const char* p = pszPath;; ++p) {
        if (*p == '\0' || IsSeparator(*p)) {
            const char* pDot = static_cast<const char*>(std::memchr(pPart, '.', static_cast<size_t>(p - pPart)));
            if (IsDeviceBase(pPart, static_cast<size_t>((pDot ? pDot : p) - pPart))) return true;
            if (*p == '\0') return false;
            pPart = p + 1;
        }
    }
}
