#include "platform/console.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

void PlatSetStdoutBinary() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

void PlatPrintTextLine(const char* pszText) {
    static const bool s_bCodePage = SetConsoleOutputCP(1252) != 0;
    (void)s_bCodePage;
    std::fputs(pszText, stdout);
    std::fputc('\n', stdout);
}
