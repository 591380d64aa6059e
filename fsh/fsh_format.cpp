/*
 * Writes filler zeros in blocks, and copies part of a file given as start and length but passed on
 * as start and end.
 */
#include "fsh/fsh_format.h"

#include <cstring>

#include "common/file_range.h"
#include "common/text.h"

bool FshWriteZeros(FILE* pOut, int64_t n) {
    static const char s_zeros[4096] = {};
    while (n > 0) {
        // 5000 zeros go out as 4096, then 904.
        const size_t len = n < static_cast<int64_t>(sizeof(s_zeros)) ? static_cast<size_t>(n) : sizeof(s_zeros);
        if (std::fwrite(s_zeros, 1, len, pOut) != len) return false;
        n -= static_cast<int64_t>(len);
    }
    return true;
}

bool FshCopyRange(FILE* pOut, const char* pszPath, int64_t nStart, int64_t nLength) {
    // The end must fit 32 bits too.
    if (nStart < 0 || nLength < 0 || nStart + nLength > INT32_MAX) return false;
    return AppendFileRange(pOut, pszPath, static_cast<int32_t>(nStart), static_cast<int32_t>(nStart + nLength));
}
