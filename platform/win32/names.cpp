// names.cpp (win32): names formed and compared by the system itself, so that the keeper of originals and a
// command agree on which file a name opens.
#include "platform/names.h"

#include <windows.h>

#include <vector>

namespace {

// The name in UTF-16 through the ANSI code page, as the ANSI file calls convert it.
bool ToWide(const char* psz, std::vector<wchar_t>& wide) {
    const int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    if (n <= 0) return false;
    wide.resize(static_cast<size_t>(n));
    return MultiByteToWideChar(CP_ACP, 0, psz, -1, wide.data(), n) == n;
}

}  // namespace

bool PlatSystemPathForm(const char* pszPath, std::string* pOut) {
    if (!pszPath || !*pszPath || !pOut) return false;
    const DWORD nNeeded = GetFullPathNameA(pszPath, 0, nullptr, nullptr);
    if (nNeeded == 0) return false;
    std::vector<char> buffer(nNeeded + 1);
    const DWORD n = GetFullPathNameA(pszPath, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (n == 0 || n >= buffer.size()) return false;
    pOut->assign(buffer.data(), n);
    return true;
}

bool PlatSameName(const char* pszA, const char* pszB) {
    std::vector<wchar_t> a, b;
    if (!pszA || !pszB || !ToWide(pszA, a) || !ToWide(pszB, b)) return false;
    // Ordinal and without case: the comparison Microsoft names for file names, independent of the locale.
    return CompareStringOrdinal(a.data(), -1, b.data(), -1, TRUE) == CSTR_EQUAL;
}
