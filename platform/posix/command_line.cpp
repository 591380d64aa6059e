// command_line.cpp: the C runtime's rules: blanks and tabs separate words outside quotes; 2n backslashes
// before a quote give n backslashes and the quote opens or closes; 2n+1 give n backslashes and a literal quote;
// "" inside quotes is a literal quote; other backslashes are literal.
#include "platform/posix/command_line.h"

std::vector<std::string> SplitCommandLine(const char* pszParams) {
    std::vector<std::string> words;
    if (!pszParams) return words;
    const char* p = pszParams;
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (!*p) break;
        std::string word;
        bool bQuoted = false;
        while (*p && (bQuoted || (*p != ' ' && *p != '\t'))) {
            if (*p == '\\') {
                size_t nSlashes = 0;
                while (*p == '\\') {
                    ++nSlashes;
                    ++p;
                }
                if (*p == '"') {
                    word.append(nSlashes / 2, '\\');
                    if (nSlashes % 2 == 1) {
                        word += '"';
                        ++p;
                    }
                } else {
                    word.append(nSlashes, '\\');
                }
            } else if (*p == '"') {
                if (bQuoted && p[1] == '"') {
                    word += '"';
                    p += 2;
                } else {
                    bQuoted = !bQuoted;
                    ++p;
                }
            } else {
                word += *p++;
            }
        }
        words.push_back(word);
    }
    return words;
}
