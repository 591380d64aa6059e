#include "platform/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <vector>

void PlatSetStdoutBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

void PlatPrintTextLine(const char* pszText) {
    // A console gets the letters through the wide call, so its code page (the user's, shared with the prompt
    // the program was started from) stays as it is; a file or a pipe gets the bytes.
    HANDLE hOut = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD nMode = 0;
    if (hOut != INVALID_HANDLE_VALUE && GetConsoleMode(hOut, &nMode)) {
        const int nWide = MultiByteToWideChar(1252, 0, pszText, -1, nullptr, 0);
        if (nWide > 0) {
            std::vector<wchar_t> wide(static_cast<size_t>(nWide) + 2);
            MultiByteToWideChar(1252, 0, pszText, -1, wide.data(), nWide);
            wide[static_cast<size_t>(nWide) - 1] = L'\r';
            wide[static_cast<size_t>(nWide)] = L'\n';
            std::fflush(stdout);
            DWORD nWritten = 0;
            WriteConsoleW(hOut, wide.data(), static_cast<DWORD>(nWide) + 1, &nWritten, nullptr);
            return;
        }
    }
    std::fputs(pszText, stdout);
    std::fputc('\n', stdout);
}
