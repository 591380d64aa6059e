#include "platform/console.h"

#include <cstdio>
#include <string>

// Standard output has no text mode on posix systems.
void PlatSetStdoutBinary() {}

void PlatPrintTextLine(const char* pszText) {
    std::string utf8;
    for (const char* p = pszText; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c >= 0xA0) {
            // Windows 1252 agrees with Latin-1 from 0xA0 on, which is where the letters of the texts lie.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += '?';
        }
    }
    std::fputs(utf8.c_str(), stdout);
    std::fputc('\n', stdout);
}
