// stand_in_game.cpp: stands in for the game in tests. It opens one top-level window whose class and title
// are the game's ("FIFA 2001"), so that tests can find, re-prioritise and minimise it.
//
// Environment:
//   KICKORA_GAME_RECORD  file to append events to, one per line: "cwd <folder>" at start, "minimised" when
//                        the window is minimised, "priority <class in hex>" each time another process changes
//                        the priority class of this one, "saved slot <n>: <home> v <away> (<division>)" at
//                        each save of the match panel. The program ends when "<that file>.quit" appears.
//   KICKORA_GAME_TEAMS   the Teams folder of a Kickora program folder: the window then offers the next match
//                        to choose and a "Save match" button that saves it as the game does (for the demo).
// Without a quit request it ends by itself after a minute, so that a failed test never leaves it behind; with
// the match panel it stays until it is closed or asked to quit, since a person may be trying it out.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/programs/stand_in_game_match.h"

namespace {
constexpr UINT_PTR kLifeTimer = 1;
constexpr UINT_PTR kQuitPollTimer = 2;
constexpr UINT kLifeMs = 60 * 1000;
constexpr UINT kQuitPollMs = 100;
// Often enough to see the idle class of a switch that takes a fraction of a second.
constexpr DWORD kPriorityPollMs = 5;

std::string g_record;

void Record(const std::string& line) {
    if (g_record.empty()) return;
    if (FILE* pFile = std::fopen(g_record.c_str(), "ab")) {
        std::fputs((line + "\n").c_str(), pFile);
        std::fclose(pFile);
    }
}

// Records every change of the process's priority class, as a switch lowers and restores it.
DWORD WINAPI PriorityWatch(LPVOID) {
    DWORD nLast = GetPriorityClass(GetCurrentProcess());
    for (;;) {
        Sleep(kPriorityPollMs);
        const DWORD nNow = GetPriorityClass(GetCurrentProcess());
        if (nNow == nLast) continue;
        char szLine[32];
        std::snprintf(szLine, sizeof(szLine), "priority %lx", static_cast<unsigned long>(nNow));
        Record(szLine);
        nLast = nNow;
    }
}

LRESULT CALLBACK GameWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    switch (nMsg) {
    case WM_TIMER:
        if (wParam == kLifeTimer) DestroyWindow(hWnd);
        if (wParam == kQuitPollTimer && !g_record.empty() &&
            GetFileAttributesA((g_record + ".quit").c_str()) != INVALID_FILE_ATTRIBUTES)
            DestroyWindow(hWnd);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) Record("minimised");
        return 0;
    case WM_COMMAND: {
        std::string line;
        if (OnMatchCommand(hWnd, wParam, &line)) Record(line);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        // The match panel's texts on the window's own background.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
}
}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) {
    char szValue[MAX_PATH];
    const DWORD nLen = GetEnvironmentVariableA("KICKORA_GAME_RECORD", szValue, sizeof(szValue));
    if (nLen > 0 && nLen < sizeof(szValue)) g_record = szValue;
    char szTeams[MAX_PATH];
    const DWORD nTeamsLen = GetEnvironmentVariableA("KICKORA_GAME_TEAMS", szTeams, sizeof(szTeams));
    const bool bMatchPanel = nTeamsLen > 0 && nTeamsLen < sizeof(szTeams);
    char szCwd[MAX_PATH];
    if (GetCurrentDirectoryA(sizeof(szCwd), szCwd)) Record(std::string("cwd ") + szCwd);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = GameWindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "FIFA 2001";
    if (!RegisterClassA(&wc)) return 1;
    HWND hWnd = CreateWindowA("FIFA 2001", "FIFA 2001", WS_OVERLAPPEDWINDOW, 10, 10, 320, 240, nullptr, nullptr,
                              hInstance, nullptr);
    if (!hWnd) return 2;
    if (bMatchPanel) CreateMatchPanel(hWnd, szTeams);
    ShowWindow(hWnd, SW_SHOWNORMAL);
    if (!bMatchPanel) SetTimer(hWnd, kLifeTimer, kLifeMs, nullptr);
    SetTimer(hWnd, kQuitPollTimer, kQuitPollMs, nullptr);
    // The watch runs while the window lives and ends with the process.
    if (HANDLE hWatch = CreateThread(nullptr, 0, PriorityWatch, nullptr, 0, nullptr)) CloseHandle(hWatch);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
