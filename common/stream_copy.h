// stream_copy.h: copies between two open streams, for the callers that copy many ranges in one run (a rebuild, an
// export of many entries): the source is opened once and the block is allocated once for the whole run. Beside
// them, the few stream operations that archive writing shares (seek, zeros, a big-endian number at a position).
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>

// Large blocks keep the number of system calls low; allocated once, their size costs nothing per copy.
constexpr size_t kStreamCopyBlock = 1 << 20;
// The output buffer of a rebuild: the padding between entries would otherwise split every block write.
constexpr size_t kRebuildOutputBuffer = 1 << 20;

class CCopyBlock {
public:
    // Size() bytes from where the byte of file offset nOffset lands in phase (common/copy_phase.h).
    char* DataFor(int64_t nOffset);
    size_t Size() const { return kStreamCopyBlock; }

    // Whether this block's last read from pIn left it at nPos. Wine's C library drops its read buffer at every
    // seek, and its ftell seeks twice, so a run of small entries read one after another would cost a seek and a
    // fresh buffer each: the block remembers instead. A caller that reads, moves or closes the stream by other
    // means between two copies with the same block must call ForgetSource first.
    bool SourceStandsAt(FILE* pIn, int64_t nPos) const { return SourceBehindBy(pIn, nPos) == 0; }
    // How far nPos lies ahead of where this block's last read left pIn; -1 when it lies behind or that is unknown.
    int64_t SourceBehindBy(FILE* pIn, int64_t nPos) const {
        return pIn && pIn == m_pSource && nPos >= m_nSourcePos ? nPos - m_nSourcePos : -1;
    }
    void SourceReadUpTo(FILE* pIn, int64_t nPos);
    void ForgetSource() { m_pSource = nullptr; }

private:
    std::unique_ptr<char[]> m_pData;  // allocated on first use
    FILE* m_pSource = nullptr;
    int64_t m_nSourcePos = -1;
};

// Copies nLength bytes of pIn from nStart to pOut's current position. False when a range is negative, pIn
// cannot be positioned there, or it ends or fails before nLength bytes are read: a range was checked against
// the file's length before, so a short read means the file changed under us. Write errors are left in pOut's
// error flag.
bool CopyStreamRange(FILE* pOut, FILE* pIn, int64_t nStart, int64_t nLength, CCopyBlock& block);
// The same from the file at pszPath, opened for this one range (a queued file of a rebuild); false also when it
// cannot be opened.
bool CopyFileRangeAt(FILE* pOut, const char* pszPath, int64_t nStart, int64_t nLength, CCopyBlock& block);

// fseek takes a long, which is 32 bits on Windows: positions beyond it are refused.
bool SeekStream(FILE* pFile, int64_t nPos);

// Writes nCount zero bytes at the current position (nothing for a count of 0 or less); false on a write error.
bool WriteZeros(FILE* pFile, int64_t nCount);

// Stores nValue big-endian at nPos; false when the stream cannot be positioned there or the write fails.
bool WriteBe32At(FILE* pFile, int64_t nPos, uint32_t nValue);

// Closes a file just written; true when bWritten and neither a write nor the close failed. The copies do not
// notice a failed write (a full disk): only the stream's error flag and the close do.
bool CloseWrittenFile(FILE* pOut, bool bWritten);
