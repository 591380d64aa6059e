// menu_probe.cpp: a test-only DLL that reports the menu of a window in another process. Under Wine a menu cannot
// be read across processes, so the e2e driver hooks the target's user interface thread with this DLL
// (WH_GETMESSAGE) and posts it the registered message kMenuProbeMessage; the hook then runs inside the target,
// reads the window's menu there and writes it to the file named by the target's environment variable
// KICKORA_MENU_PROBE (the driver sets it when it starts the target).
//
// File format, UTF-8, one line per menu entry, depth-first:
//   <position path>|<command id>|<flags>|<text>
// The position path is the positions from the menu bar down, joined by '.' (the window's system menu follows
// with paths "s.<position>"); the command id is -1 for a submenu;
// flags are 'g' for grayed, 'c' for checked, 's' for a separator; a tab in a text is written as "\t". The last
// line is "end", so the reader knows that the file is whole.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {
std::string Utf8(const wchar_t* pszText) {
    const int nLen = WideCharToMultiByte(CP_UTF8, 0, pszText, -1, nullptr, 0, nullptr, nullptr);
    if (nLen <= 1) return std::string();
    std::string text(static_cast<size_t>(nLen - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, pszText, -1, &text[0], nLen, nullptr, nullptr);
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

void DumpMenu(HMENU hMenu, const std::string& path, std::string& out) {
    const int nCount = GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        wchar_t szText[256] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = szText;
        info.cch = sizeof(szText) / sizeof(szText[0]) - 1;
        if (!GetMenuItemInfoW(hMenu, static_cast<UINT>(i), TRUE, &info)) continue;
        const std::string itemPath = path.empty() ? std::to_string(i) : path + "." + std::to_string(i);
        std::string flags;
        if (info.fState & MFS_GRAYED) flags += 'g';
        if (info.fState & MFS_CHECKED) flags += 'c';
        if (info.fType & MFT_SEPARATOR) flags += 's';
        const long nId = info.hSubMenu ? -1L : static_cast<long>(info.wID);
        out += itemPath + "|" + std::to_string(nId) + "|" + flags + "|" + Escaped(Utf8(szText)) + "\n";
        if (info.hSubMenu) DumpMenu(info.hSubMenu, itemPath, out);
    }
}

void WriteMenuReport(HWND hWnd) {
    char szPath[MAX_PATH];
    const DWORD nLen = GetEnvironmentVariableA("KICKORA_MENU_PROBE", szPath, sizeof(szPath));
    if (nLen == 0 || nLen >= sizeof(szPath)) return;
    std::string report;
    if (HMENU hMenu = GetMenu(hWnd)) DumpMenu(hMenu, std::string(), report);
    if (HMENU hSystem = GetSystemMenu(hWnd, FALSE)) DumpMenu(hSystem, "s", report);
    report += "end\n";
    // Written beside and renamed, so the driver never reads half a report.
    const std::string partial = std::string(szPath) + ".part";
    FILE* pFile = std::fopen(partial.c_str(), "wb");
    if (!pFile) return;
    std::fwrite(report.data(), 1, report.size(), pFile);
    std::fclose(pFile);
    MoveFileExA(partial.c_str(), szPath, MOVEFILE_REPLACE_EXISTING);
}
}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuProbeHook(int nCode, WPARAM wParam, LPARAM lParam) {
    static const UINT kMenuProbeMessage = RegisterWindowMessageA("KickoraMenuProbe");
    if (nCode == HC_ACTION && wParam == PM_REMOVE) {
        MSG* pMsg = reinterpret_cast<MSG*>(lParam);
        if (pMsg->message == kMenuProbeMessage && pMsg->hwnd) {
            WriteMenuReport(pMsg->hwnd);
            pMsg->message = WM_NULL;  // the target never sees the probe
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
