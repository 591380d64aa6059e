#include "common/file_range.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "platform/files.h"

namespace {
int32_t g_nCopyBlockSize = kCopyBlockKickora;

// Where long has 32 bits ftell cannot measure a file of 2 GiB or more, so a byte at offset 2^31 - 1 is what
// tells. False also when the test cannot be made.
bool HasByteBeyondRange(FILE* pIn) {
    const bool bBeyond = std::fseek(pIn, INT32_MAX, SEEK_SET) == 0 && std::fgetc(pIn) != EOF;
    std::clearerr(pIn);
    return bBeyond;
}

// The source's size, or -1 when it cannot be told or does not fit a 32-bit range end.
int32_t SourceSize(FILE* pIn) {
    if (HasByteBeyondRange(pIn)) return -1;
    if (std::fseek(pIn, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(pIn);
    return size < 0 || size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}
}  // namespace

bool IsFileBeyondRange(const char* pszPath) {
    FILE* pIn = pszPath && *pszPath ? PlatOpenFile(pszPath, "rb") : nullptr;
    if (!pIn) return false;
    const bool bBeyond = HasByteBeyondRange(pIn);
    std::fclose(pIn);
    return bBeyond;
}

bool MeasureRangeSource(const char* pszPath, uint32_t* pnSize) {
    FILE* pIn = pszPath && *pszPath ? PlatOpenFile(pszPath, "rb") : nullptr;
    if (!pIn) return false;
    const int32_t nSize = SourceSize(pIn);
    std::fclose(pIn);
    if (nSize < 0) return false;
    *pnSize = static_cast<uint32_t>(nSize);
    return true;
}

void SetCopyBlockSize(int32_t nBytes) {
    if (nBytes > 0) g_nCopyBlockSize = nBytes;
}

int32_t GetCopyBlockSize() {
    return g_nCopyBlockSize;
}

bool AppendFileRange(FILE* pOut, const char* pszPath, int32_t nStart, int32_t nEnd) {
    if (!pOut || !pszPath || !*pszPath) return false;
    FILE* pIn = PlatOpenFile(pszPath, "rb");
    if (!pIn) return false;
    // A source too large for a 32-bit end is refused: a cut-off copy reported as done would lose data.
    if (nEnd == -1) nEnd = SourceSize(pIn);
    if (nEnd < 0 || nStart > nEnd || nStart < 0) {
        std::fclose(pIn);
        return false;
    }
    std::fseek(pIn, nStart, SEEK_SET);
    // Not value-initialised: every byte written is first read or zero-filled below.
    std::unique_ptr<char[]> block(new char[static_cast<size_t>(g_nCopyBlockSize)]);
    while (nStart < nEnd) {
        const int32_t len = std::min(g_nCopyBlockSize, nEnd - nStart);
        // What a short read leaves unfilled becomes zeros: the range is always written whole.
        const size_t got = std::fread(block.get(), 1, static_cast<size_t>(len), pIn);
        if (got < static_cast<size_t>(len)) std::memset(block.get() + got, 0, static_cast<size_t>(len) - got);
        (void)std::fwrite(block.get(), 1, static_cast<size_t>(len), pOut);
        nStart += len;
    }
    std::fclose(pIn);
    return true;
}

bool IsRange32(int64_t nStart, int64_t nLength) {
    return nStart >= 0 && nLength >= 0 && nStart + nLength <= INT32_MAX;
}
