// registry.cpp (win32): string values, read access only.
#include "platform/registry.h"

#include <windows.h>

namespace {

// A value that expands to more than this is refused.
constexpr DWORD kExpandedSize = 1024;

bool ReadFromView(HKEY hRoot, REGSAM view, const char* pszKey, const char* pszValue, char* pszOut, int nSize) {
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(hRoot, pszKey, 0, KEY_READ | view, &hKey) != ERROR_SUCCESS) return false;
    DWORD type = 0;
    DWORD cb = static_cast<DWORD>(nSize);
    const LONG rc = RegQueryValueExA(hKey, pszValue, nullptr, &type, reinterpret_cast<BYTE*>(pszOut), &cb);
    RegCloseKey(hKey);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    // A value may be stored without its terminator; it is added when there is room, else the value is refused
    // rather than cut.
    if (cb == 0 || pszOut[cb - 1] != '\0') {
        if (cb >= static_cast<DWORD>(nSize)) return false;
        pszOut[cb] = '\0';
    }
    if (type == REG_EXPAND_SZ) {
        char szExpanded[kExpandedSize];
        const DWORD n = ExpandEnvironmentStringsA(pszOut, szExpanded, sizeof(szExpanded));
        if (n == 0 || n > sizeof(szExpanded) || n > static_cast<DWORD>(nSize)) return false;
        lstrcpyA(pszOut, szExpanded);
    }
    return true;
}

}  // namespace

bool PlatReadRegistryString(RegRoot root, const char* pszKey, const char* pszValue, char* pszOut, int nSize) {
    if (!pszKey || !pszValue || !pszOut || nSize < 2) return false;
    const HKEY hRoot = root == RegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    // 32-bit installers write into the 32-bit view, so it is asked first.
    if (ReadFromView(hRoot, KEY_WOW64_32KEY, pszKey, pszValue, pszOut, nSize)) return true;
    if (ReadFromView(hRoot, KEY_WOW64_64KEY, pszKey, pszValue, pszOut, nSize)) return true;
    pszOut[0] = '\0';
    return false;
}
