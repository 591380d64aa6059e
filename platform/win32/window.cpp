// window.cpp (win32): top-level window lookup by class and title.
#include "platform/window.h"

#include <windows.h>

// FindWindowA takes a null class or title as "any", so one of them can be left open.
PlatWindow PlatFindTopWindow(const char* pszClass, const char* pszTitle) {
    return FindWindowA(pszClass, pszTitle);
}

bool PlatShowWindow(PlatWindow window, int nShowCmd) {
    HWND hWnd = static_cast<HWND>(window);
    if (!hWnd || !IsWindow(hWnd)) return false;
    ShowWindow(hWnd, nShowCmd);
    return true;
}

uint32_t PlatGetWindowProcessId(PlatWindow window) {
    if (!window) return 0;
    // Stays 0 when the handle no longer names a window, which gives the "cannot be told" answer.
    DWORD nPid = 0;
    GetWindowThreadProcessId(static_cast<HWND>(window), &nPid);
    return nPid;
}
