// window.h: top-level windows of other programs, found by window class and title. Elsewhere than on Windows
// there are no such windows: every lookup answers "none".
#pragma once
#include <cstdint>

// An opaque window handle; null for none.
using PlatWindow = void*;

// Show-window code that minimises (SW_MINIMIZE).
constexpr int kShowMinimize = 6;

// The first top-level window whose class and title are both as given, or null.
PlatWindow PlatFindTopWindow(const char* pszClass, const char* pszTitle);

// Shows the window with a Win32 show-window code; false when there is no such window.
bool PlatShowWindow(PlatWindow window, int nShowCmd);

// Identifier of the process that owns the window's thread; 0 when it cannot be told.
uint32_t PlatGetWindowProcessId(PlatWindow window);
