/*
 * Judges a name by its text alone, without touching the disk, one path component at a time.
 */
#include "big/big_names.h"

#include <cstring>

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Windows drops trailing dots and spaces from a path component, so ".. " and "..." climb like "..".
bool IsParentComponent(const char* p, size_t nLen) {
    size_t nDots = 0;
    for (size_t i = 0; i < nLen; ++i) {
        if (p[i] == '.') ++nDots;
        else if (p[i] != ' ') return false;
    }
    // A single dot passes, since it stays in the same folder.
    return nDots >= 2;
}

}  // namespace

bool IsSafeExportName(const char* pszName) {
    if (!pszName) return false;
    if (IsSeparator(pszName[0])) return false;
    if (pszName[0] && pszName[1] == ':') return false;
    const char* pPart = pszName;
    for (const char* p = pszName;; ++p) {
        // The NUL ends a component too, so the ".." in "a/.." is still tested.
        if (*p == '\0' || IsSeparator(*p)) {
            if (IsParentComponent(pPart, static_cast<size_t>(p - pPart))) return false;
            if (*p == '\0') return true;
            pPart = p + 1;
        }
    }
}
