/*
 * Positions, pads and patches archive streams; a number is stored by seeking first, then writing
 * four big-endian bytes.
 */
#include "big/big_io.h"

#include <climits>

#include "common/byte_reader.h"

bool SeekTo(FILE* pFile, uint32_t nPos) {
    // Where long has 32 bits, 0x80000000 is refused before the cast could turn it negative.
    return nPos <= static_cast<uint32_t>(LONG_MAX) && std::fseek(pFile, static_cast<long>(nPos), SEEK_SET) == 0;
}

void WriteZeros(FILE* pFile, uint32_t nCount) {
    static const char s_zeros[65536] = {};
    while (nCount > 0) {
        const uint32_t n = nCount < sizeof(s_zeros) ? nCount : static_cast<uint32_t>(sizeof(s_zeros));
        std::fwrite(s_zeros, 1, n, pFile);
        nCount -= n;
    }
}

bool WriteBe32At(FILE* pFile, uint32_t nPos, uint32_t nValue) {
    uint8_t raw[4];
    StoreBe32(raw, nValue);
    return SeekTo(pFile, nPos) && std::fwrite(raw, 1, sizeof(raw), pFile) == sizeof(raw);
}
