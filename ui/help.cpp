// help.cpp: HTML Help, loaded when first asked for, since many systems lack it or its viewer.
#include "ui/help.h"

#include <windows.h>

#include <cstdio>

#include "common/text.h"
#include "lang/lang.h"
#include "platform/files.h"

namespace {

// HtmlHelpA of htmlhelp.h, whose import library mingw does not ship.
using HtmlHelpAFn = HWND(WINAPI*)(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData);
constexpr UINT kHelpDisplayTopic = 0;

HtmlHelpAFn LoadHtmlHelp() {
    static bool bTried = false;
    static HtmlHelpAFn pfnHtmlHelp = nullptr;
    if (!bTried) {
        bTried = true;
        // From the system folder only: a library of that name beside the program must never be loaded.
        char szLibrary[MAX_PATH + 16];
        const UINT nLen = GetSystemDirectoryA(szLibrary, MAX_PATH);
        if (nLen == 0 || nLen >= MAX_PATH) return nullptr;
        lstrcatA(szLibrary, "\\hhctrl.ocx");
        HMODULE hLibrary = LoadLibraryA(szLibrary);
        if (hLibrary) pfnHtmlHelp = reinterpret_cast<HtmlHelpAFn>(
            reinterpret_cast<void*>(GetProcAddress(hLibrary, "HtmlHelpA")));
    }
    return pfnHtmlHelp;
}

}  // namespace

void ShowHelpFile(const char* pszPath) {
    // A missing file would make some viewers complain in a window of their own; the user gets nothing.
    if (!pszPath || !PlatFileExists(pszPath)) return;
    HtmlHelpAFn pfnHtmlHelp = LoadHtmlHelp();
    if (pfnHtmlHelp) pfnHtmlHelp(GetDesktopWindow(), pszPath, kHelpDisplayTopic, 0);
}

void ShowLanguageHelp(const char* pszAppDir) {
    if (!pszAppDir) return;
    char szPath[kMaxPath] = {};
    std::snprintf(szPath, sizeof(szPath), "%s\\%s", pszAppDir, Lang().m_pszHelpFile);
    ShowHelpFile(szPath);
}
