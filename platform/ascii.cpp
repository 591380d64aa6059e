/*
 * Walks two strings in step, comparing folded bytes until they differ, both end or n bytes are
 * done; CompareNoCase passes the largest size_t as n, which in effect removes that limit.
 */
#include "platform/ascii.h"

int CompareNoCaseN(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(FoldAscii(a[i]));
        const unsigned char cb = static_cast<unsigned char>(FoldAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}

int CompareNoCase(const char* a, const char* b) {
    return CompareNoCaseN(a, b, static_cast<size_t>(-1));
}
