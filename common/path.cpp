#include "common/path.h"

#include <cstring>
#include <initializer_list>

#include "platform/ascii.h"

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

namespace {

// Nothing but dots and blanks: after Windows drops the trailing ones, "." or ".." or nothing is left.
bool IsDotsAndBlanks(const char* p, size_t nLen) {
    if (nLen == 0) return false;
    for (size_t i = 0; i < nLen; ++i)
        if (p[i] != '.' && p[i] != ' ') return false;
    return true;
}

// The reserved names of Microsoft's "Naming Files, Paths, and Namespaces" (CON, PRN, AUX, NUL, COM1-COM9,
// LPT1-LPT9), the console's own CONIN$ and CONOUT$, which CreateFile opens as the console, and DOS's CLOCK$.
bool IsDeviceComponent(const char* p, size_t nLen) {
    size_t nBase = 0;
    while (nBase < nLen && p[nBase] != '.') ++nBase;
    while (nBase > 0 && p[nBase - 1] == ' ') --nBase;
    for (const char* pszDevice : {"con", "prn", "aux", "nul", "conin$", "conout$", "clock$"})
        if (std::strlen(pszDevice) == nBase && CompareNoCaseN(p, pszDevice, nBase) == 0) return true;
    if (nBase != 4 || p[3] < '1' || p[3] > '9') return false;
    return CompareNoCaseN(p, "com", 3) == 0 || CompareNoCaseN(p, "lpt", 3) == 0;
}

// Calls bFound(component, length) for every component; true as soon as one call is true.
template <typename Test>
bool AnyComponent(const char* pszPath, Test bFound) {
    const char* pPart = pszPath;
    for (const char* p = pszPath;; ++p) {
        if (*p == '\0' || IsSeparator(*p)) {
            if (bFound(pPart, static_cast<size_t>(p - pPart))) return true;
            if (*p == '\0') return false;
            pPart = p + 1;
        }
    }
}

}  // namespace

size_t FolderPartLength(const char* pszPath) {
    size_t nLen = 0;
    for (size_t i = 0; pszPath && pszPath[i]; ++i)
        if (IsSeparator(pszPath[i])) nLen = i + 1;
    return nLen;
}

bool IsInsideName(const char* pszPath) {
    if (!pszPath || !*pszPath || IsSeparator(pszPath[0])) return false;
    if (pszPath[1] == ':') return false;
    return !AnyComponent(pszPath, IsDotsAndBlanks);
}

bool IsPlainComponent(const char* pszName) {
    return IsInsideName(pszName) && !std::strpbrk(pszName, "\\/:");
}

bool IsDeviceName(const char* pszPath) {
    return pszPath && AnyComponent(pszPath, IsDeviceComponent);
}
