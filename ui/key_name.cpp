// key_name.cpp: the key's name from the keyboard layout, through its scan code.
#include "ui/key_name.h"

#include <windows.h>

#include <cstdio>

namespace {

// Keys that share their scan code with a number pad key and are told apart by the extended-key flag.
bool IsExtendedKey(UINT nKey) {
    switch (nKey) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
    case VK_SNAPSHOT:
        return true;
    default:
        return false;
    }
}

}  // namespace

void FormatKeyName(uint8_t nKey, char* pszText, size_t nSize) {
    if (!pszText || nSize == 0) return;
    char szName[64] = {};
    const UINT nScan = MapVirtualKeyA(nKey, MAPVK_VK_TO_VSC);
    LONG nParam = static_cast<LONG>(nScan << 16);
    if (IsExtendedKey(nKey)) nParam |= 1L << 24;
    if (nScan == 0 || GetKeyNameTextA(nParam, szName, sizeof(szName)) <= 0)
        std::snprintf(pszText, nSize, "%.2X", static_cast<unsigned>(nKey));
    else
        std::snprintf(pszText, nSize, "%s (%.2X)", szName, static_cast<unsigned>(nKey));
}
