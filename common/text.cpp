/*
 * Builds C strings in buffers of a given size, cutting what does not fit; appending finds the end
 * by a bounded scan, then writes from the old terminator on.
 */
#include "common/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

bool SafeCopy(char* pszDest, size_t nSize, const char* pszSource) {
    if (!pszDest || nSize == 0) return false;
    if (!pszSource) pszSource = "";
    const size_t len = std::strlen(pszSource);
    // With nSize 4, "abc" fits whole; "abcd" is cut to 3 characters, keeping the last byte for the
    // terminator.
    const size_t n = len < nSize ? len : nSize - 1;
    std::memcpy(pszDest, pszSource, n);
    pszDest[n] = 0;
    return n == len;
}

bool SafeAppend(char* pszDest, size_t nSize, const char* pszSource) {
    if (!pszDest || nSize == 0) return false;
    const size_t used = strnlen(pszDest, nSize);
    if (used >= nSize) return false;
    return SafeCopy(pszDest + used, nSize - used, pszSource);
}

void AppendFormat(char* pszLine, size_t nSize, const char* pszFormat, ...) {
    if (!pszLine || nSize == 0 || !pszFormat) return;
    const size_t nUsed = strnlen(pszLine, nSize);
    if (nUsed >= nSize) return;
    va_list args;
    va_start(args, pszFormat);
    // At least one byte is left here, so the result is terminated even when cut.
    std::vsnprintf(pszLine + nUsed, nSize - nUsed, pszFormat, args);
    va_end(args);
}
