#include "common/stream_copy.h"

#include <climits>

#include "common/byte_reader.h"
#include "common/copy_phase.h"
#include "platform/files.h"

char* CCopyBlock::DataFor(int64_t nOffset) {
    // Not value-initialised: every byte written is first read. Room for the largest phase gap besides the block.
    if (!m_pData) m_pData.reset(new char[kStreamCopyBlock + kCopyPhase]);
    return m_pData.get() + CopyPhaseGap(reinterpret_cast<uintptr_t>(m_pData.get()), nOffset);
}

void CCopyBlock::SourceReadUpTo(FILE* pIn, int64_t nPos) {
    m_pSource = pIn;
    m_nSourcePos = nPos;
}

namespace {
// The largest gap read past, and the largest range read past one: the C library's buffer (4 KiB), which a seek
// would read again anyway.
constexpr int64_t kReadPastGap = 4096;
}  // namespace

bool SeekStream(FILE* pFile, int64_t nPos) {
    return pFile && nPos >= 0 && nPos <= LONG_MAX && std::fseek(pFile, static_cast<long>(nPos), SEEK_SET) == 0;
}

bool CopyStreamRange(FILE* pOut, FILE* pIn, int64_t nStart, int64_t nLength, CCopyBlock& block) {
    if (!pOut || !pIn || nLength < 0 || nStart < 0 || nStart > LONG_MAX) return false;
    // A range of a block or more goes inside the system where it can: measured about twice as fast as the block
    // for entries of 1 MiB, but slower for entries of 256 KiB and less, whose few bytes cannot pay for the
    // calls that the system's copy needs around it.
    if (nLength >= static_cast<int64_t>(block.Size())) {
        const int64_t nCopied = PlatCopyFileRange(pOut, pIn, nStart, nLength);
        if (nCopied >= 0) return nCopied == nLength;
    }
    // The block's size is a whole number of phases, so every read of the range lands in phase.
    char* pData = block.DataFor(nStart);
    // A small range behind a gap of padding is read past the gap rather than sought to: the seek would cost the
    // C library's buffer, which serves such a range. A larger range is read straight into the block, and a gap
    // read first would only split that read.
    const int64_t nGap = block.SourceBehindBy(pIn, nStart);
    const bool bPastGap = nGap == 0 || (nGap > 0 && nGap <= kReadPastGap && nLength < kReadPastGap);
    const size_t nSkip = bPastGap ? static_cast<size_t>(nGap) : 0;
    const bool bReadOn = bPastGap && std::fread(pData, 1, nSkip, pIn) == nSkip;
    block.ForgetSource();
    if (!bReadOn && !SeekStream(pIn, nStart)) return false;
    for (int64_t nLeft = nLength; nLeft > 0;) {
        const size_t len = nLeft < static_cast<int64_t>(block.Size()) ? static_cast<size_t>(nLeft) : block.Size();
        const size_t got = std::fread(pData, 1, len, pIn);
        if (got > 0) (void)std::fwrite(pData, 1, got, pOut);
        if (got < len) return false;
        nLeft -= static_cast<int64_t>(len);
    }
    block.SourceReadUpTo(pIn, nStart + nLength);
    return true;
}

bool CopyFileRangeAt(FILE* pOut, const char* pszPath, int64_t nStart, int64_t nLength, CCopyBlock& block) {
    FILE* pIn = PlatOpenFile(pszPath, "rb");
    if (!pIn) return false;
    const bool bOk = CopyStreamRange(pOut, pIn, nStart, nLength, block);
    std::fclose(pIn);
    // The next stream opened may get the same address.
    block.ForgetSource();
    return bOk;
}

bool WriteZeros(FILE* pFile, int64_t nCount) {
    static const char s_zeros[65536] = {};
    constexpr int64_t kZeros = sizeof(s_zeros);
    while (nCount > 0) {
        const size_t len = static_cast<size_t>(nCount < kZeros ? nCount : kZeros);
        if (std::fwrite(s_zeros, 1, len, pFile) != len) return false;
        nCount -= static_cast<int64_t>(len);
    }
    return true;
}

bool WriteBe32At(FILE* pFile, int64_t nPos, uint32_t nValue) {
    uint8_t raw[4];
    StoreBe32(raw, nValue);
    return SeekStream(pFile, nPos) && std::fwrite(raw, 1, sizeof(raw), pFile) == sizeof(raw);
}

bool CloseWrittenFile(FILE* pOut, bool bWritten) {
    bWritten = !std::ferror(pOut) && bWritten;
    return std::fclose(pOut) == 0 && bWritten;
}
