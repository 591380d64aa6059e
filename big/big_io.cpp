#include "big/big_io.h"

#include <climits>

#include "common/byte_reader.h"
#include "platform/files.h"

bool SeekTo(FILE* pFile, uint32_t nPos) {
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

bool MeasureFile(const char* pszPath, uint32_t* pnSize) {
    FILE* pFile = PlatOpenFile(pszPath, "rb");
    if (!pFile) return false;
    // Where long has 32 bits, ftell gives a file of 4 GiB or more as its low bits: a byte at offset
    // 2 GiB - 1 tells a file too large before ftell is asked.
    const bool bBelow2GiB = std::fseek(pFile, INT32_MAX, SEEK_SET) == 0 && std::fgetc(pFile) == EOF;
    std::clearerr(pFile);
    const bool bSeek = bBelow2GiB && std::fseek(pFile, 0, SEEK_END) == 0;
    const long nSize = bSeek ? std::ftell(pFile) : -1;
    std::fclose(pFile);
    if (nSize < 0 || nSize > INT32_MAX) return false;
    *pnSize = static_cast<uint32_t>(nSize);
    return true;
}
