// wildcard.cpp: the Windows match rules. The pattern is first translated as the Windows file search does
// (every '?' becomes DOS_QM, a '*' before '.' becomes DOS_STAR, a '.' before '?', '*' or the end becomes
// DOS_DOT); then the matcher follows the meaning of those three:
//   DOS_STAR  any characters, but never past the last '.' of the name
//   DOS_QM    one character; at a '.' or the end of the name it matches nothing
//   DOS_DOT   a '.', or nothing at the end of the name
#include "platform/wildcard.h"

#include <cstring>
#include <string>

#include "platform/ascii.h"

namespace {

constexpr char kDosStar = 1;
constexpr char kDosQm = 2;
constexpr char kDosDot = 3;

std::string Translate(const char* pszPattern) {
    std::string out;
    for (const char* p = pszPattern; *p; ++p) {
        const char next = p[1];
        if (*p == '?')
            out += kDosQm;
        else if (*p == '*' && next == '.')
            out += kDosStar;
        else if (*p == '.' && (next == '?' || next == '*' || next == 0))
            out += kDosDot;
        else
            out += *p;
    }
    return out;
}

bool Match(const char* p, const char* n, const char* pLastDot) {
    for (;;) {
        switch (*p) {
        case 0:
            return *n == 0;
        case '*':
            for (const char* k = n;; ++k) {
                if (Match(p + 1, k, pLastDot)) return true;
                if (*k == 0) return false;
            }
        case kDosStar: {
            const char* limit = (pLastDot && n <= pLastDot) ? pLastDot : n + std::strlen(n);
            for (const char* k = n; k <= limit; ++k)
                if (Match(p + 1, k, pLastDot)) return true;
            return false;
        }
        case kDosQm:
            if (*n == 0 || *n == '.') {
                ++p;
                continue;
            }
            ++p;
            ++n;
            continue;
        case kDosDot:
            if (*n == '.') {
                ++n;
            } else if (*n != 0) {
                return false;
            }
            ++p;
            continue;
        default:
            if (*n == 0 || FoldAscii(*p) != FoldAscii(*n)) return false;
            ++p;
            ++n;
            continue;
        }
    }
}

}  // namespace

bool PlatWildcardMatch(const char* pszPattern, const char* pszName) {
    if (!pszPattern || !pszName) return false;
    const std::string pattern = Translate(pszPattern);
    return Match(pattern.c_str(), pszName, std::strrchr(pszName, '.'));
}
