#include "common/file_range.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace {
int32_t g_nCopyBlockSize = kCopyBlockKickora;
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
    if (nEnd == -1) {
        // Sizes are 32-bit in both archive formats; a larger source is taken up to 2 GiB - 1.
        std::fseek(pIn, 0, SEEK_END);
        const long size = std::ftell(pIn);
        nEnd = static_cast<int32_t>(std::min<long>(size < 0 ? 0 : size, INT32_MAX));
    }
    if (nStart > nEnd || nStart < 0) {
        std::fclose(pIn);
        return false;
    }
    std::fseek(pIn, nStart, SEEK_SET);
    std::vector<char> block(static_cast<size_t>(g_nCopyBlockSize));
    while (nStart < nEnd) {
        const int32_t len = std::min(g_nCopyBlockSize, nEnd - nStart);
        // What a short read leaves unfilled becomes zeros: the range is always written whole.
        const size_t got = std::fread(block.data(), 1, static_cast<size_t>(len), pIn);
        if (got < static_cast<size_t>(len)) std::memset(block.data() + got, 0, static_cast<size_t>(len) - got);
        (void)std::fwrite(block.data(), 1, static_cast<size_t>(len), pOut);
        nStart += len;
    }
    std::fclose(pIn);
    return true;
}
