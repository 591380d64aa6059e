// big_rebuild.cpp: applies the import queue by writing the whole archive anew beside the old one, in the layout
// of big/big_format.h: the first entry's data starts right after the directory's 2 zero bytes (unaligned), each
// further one on a multiple of 8. The new file replaces the archive in one atomic step only when every byte of
// it was written; otherwise the old archive stays as it was.
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "common/file_range.h"
#include "common/path.h"
#include "common/replacement_file.h"
#include "common/stream_copy.h"
#include "common/text.h"

// One entry of the new archive, in the order of its directory.
struct BigNewEntry {
    const char* pszName;
    const BigQueueItem* pQueued;  // the file that replaces or adds the entry, or null
    const BigEntry* pOld;         // the old entry whose data is kept, when not queued
    uint32_t nOffset;
    uint32_t nSize;
};

namespace {

uint32_t PaddingAfter(uint64_t nPos) {
    return static_cast<uint32_t>(kBigAlign - nPos % kBigAlign);
}

// The header, every directory record and the zero bytes before the first entry's data.
bool WriteHead(FILE* pOut, const std::vector<BigNewEntry>& entries, uint32_t nArchiveSize, uint32_t nDirEnd) {
    std::vector<uint8_t> head(static_cast<size_t>(nDirEnd) + kBigDirectoryGap, 0);
    std::memcpy(&head[kBigMagicOffset], kBigMagic, sizeof(kBigMagic));
    StoreBe32(&head[kBigArchiveSizeOffset], nArchiveSize);
    StoreBe32(&head[kBigCountOffset], static_cast<uint32_t>(entries.size()));
    StoreBe32(&head[kBigDirEndOffset], nDirEnd);
    size_t nRecord = kBigHeaderSize;
    for (const BigNewEntry& e : entries) {
        StoreBe32(&head[nRecord + kBigRecordOffsetField], e.nOffset);
        StoreBe32(&head[nRecord + kBigRecordSizeField], e.nSize);
        const size_t nLen = std::strlen(e.pszName);
        std::memcpy(&head[nRecord + kBigRecordNameOffset], e.pszName, nLen);
        nRecord += kBigRecordNameOffset + nLen + 1;
    }
    return std::fwrite(head.data(), 1, head.size(), pOut) == head.size();
}

}  // namespace

// Plan, lay out (refused before anything is written), write the head, copy the data, commit.
bool CBigFile::Rebuild() {
    if (!m_bOpen) return false;
    std::vector<BigNewEntry> entries = PlanEntries();
    uint32_t nArchiveSize = 0;
    uint32_t nDirEnd = 0;
    if (!LayOut(entries, &nArchiveSize, &nDirEnd)) return false;

    // The stream's buffer must outlive the stream, so it is made first.
    std::vector<char> buffer(kRebuildOutputBuffer);  // glibc ignores the size unless it is given the buffer
    CReplacementFile output;
    if (!CreateOutput(output, buffer)) return false;
    bool bWriteOk = WriteHead(output.Stream(), entries, nArchiveSize, nDirEnd);
    const char* pszFailed = CopyData(output.Stream(), entries, &bWriteOk);
    return Commit(output, pszFailed, bWriteOk);
}

// Every old entry keeps its place, its data replaced by the queued file of its name; queued names the archive
// lacks follow in the order they were queued.
std::vector<BigNewEntry> CBigFile::PlanEntries() const {
    std::vector<BigNewEntry> entries;
    for (const auto& pOld : m_ppEntries) {
        const int nQueued = FindQueued(pOld->m_szName);
        entries.push_back({pOld->m_szName, nQueued >= 0 ? &m_queue[static_cast<size_t>(nQueued)] : nullptr,
                           pOld.get(), 0, 0});
    }
    for (const BigQueueItem& item : m_queue) {
        if (FindName(item.m_szName) < 0) entries.push_back({item.m_szName, &item, nullptr, 0, 0});
    }
    return entries;
}

// An unreadable queued file or an archive that 32-bit offsets cannot address is refused here, while the old one
// is still untouched.
bool CBigFile::LayOut(std::vector<BigNewEntry>& entries, uint32_t* pnArchiveSize, uint32_t* pnDirEnd) {
    char line[kLineSize];
    uint64_t nPos = kBigHeaderSize;
    for (const BigNewEntry& e : entries) nPos += kBigRecordNameOffset + std::strlen(e.pszName) + 1;
    const uint64_t nDirEnd = nPos;
    nPos += kBigDirectoryGap;
    for (BigNewEntry& e : entries) {
        if (e.pQueued) {
            if (!MeasureRangeSource(e.pQueued->m_szPath, &e.nSize)) {
                std::snprintf(line, sizeof(line), "Error importing %s", e.pszName);
                ReportLine(line, true);
                return false;
            }
        } else {
            e.nSize = e.pOld->m_nSize;
        }
        e.nOffset = static_cast<uint32_t>(nPos);
        nPos += e.nSize;
        nPos += PaddingAfter(nPos);
        if (nPos > UINT32_MAX) {
            std::snprintf(line, sizeof(line), "Error: %s would grow to 4 GiB or more", m_strPath.c_str());
            ReportLine(line, true);
            return false;
        }
    }
    *pnArchiveSize = static_cast<uint32_t>(nPos);
    *pnDirEnd = static_cast<uint32_t>(nDirEnd);
    return true;
}

// In the archive's own folder, so that the final replace never moves data between volumes.
bool CBigFile::CreateOutput(CReplacementFile& output, std::vector<char>& buffer) {
    if (!output.CreateBeside(m_strPath.c_str())) {
        const size_t nFolder = FolderPartLength(m_strPath.c_str());
        const std::string folder = nFolder > 0 ? m_strPath.substr(0, nFolder) : ".";
        char line[kLineSize];
        std::snprintf(line, sizeof(line), "Error: can't create a temporary file in %s", folder.c_str());
        ReportLine(line, true);
        return false;
    }
    // Large writes: the data moves in blocks, but the padding between entries would split each of them.
    std::setvbuf(output.Stream(), buffer.data(), _IOFBF, buffer.size());
    ReportLine("Rebuilding file...", false);
    return true;
}

// Each entry's data and its padding; a line for each queued file. Returns the name of the entry whose data could
// not be read whole (the copy stops there), null when all were; a failed padding write clears *pbWriteOk.
const char* CBigFile::CopyData(FILE* pOut, const std::vector<BigNewEntry>& entries, bool* pbWriteOk) {
    char line[kLineSize];
    CCopyBlock block;
    FILE* pArchive = m_handle.StreamAt(m_strPath.c_str());
    for (const BigNewEntry& e : entries) {
        bool bOk;
        if (e.pQueued) {
            // A queued file is read through one open of its own.
            bOk = CopyFileRangeAt(pOut, e.pQueued->m_szPath, 0, e.nSize, block);
        } else {
            // The old entries come through the archive's own stream.
            bOk = IsRange32(e.pOld->m_nOffset, e.nSize) &&
                  CopyStreamRange(pOut, pArchive, e.pOld->m_nOffset, e.nSize, block);
        }
        if (!bOk) return e.pszName;
        if (e.pQueued) {
            std::snprintf(line, sizeof(line), "Importing queued file %s", e.pszName);
            ReportLine(line, false);
        }
        *pbWriteOk = WriteZeros(pOut, PaddingAfter(static_cast<uint64_t>(e.nOffset) + e.nSize)) && *pbWriteOk;
    }
    return nullptr;
}

// The new file takes the archive's place only when every byte of it is on disk; one flagged line otherwise.
bool CBigFile::Commit(CReplacementFile& output, const char* pszFailed, bool bWriteOk) {
    char line[kLineSize];
    const bool bWritten = !pszFailed && bWriteOk && output.Finish();
    if (pszFailed) {
        std::snprintf(line, sizeof(line), "Error importing %s", pszFailed);
    } else if (!bWritten) {
        std::snprintf(line, sizeof(line), "Error while writing %s", m_strPath.c_str());
    } else if (!m_handle.ReplaceWith(output, m_strPath.c_str())) {
        std::snprintf(line, sizeof(line), "Error: can't replace %s", m_strPath.c_str());
    } else {
        return true;
    }
    ReportLine(line, true);
    return false;
}
