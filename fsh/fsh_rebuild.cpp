// fsh_rebuild.cpp: applying the import queue. The whole archive is written anew into a temporary file beside
// it, put on disk and then swapped in by one atomic replace; when anything fails the old archive stays as it
// was and the temporary file goes.
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/byte_reader.h"
#include "common/file_range.h"
#include "common/replacement_file.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "fsh/fsh_format.h"

namespace {

struct OutputEntry {
    char achId[4];
    const FshQueueItem* pSource;  // null: the archive's own bytes at the same directory position
    const FshEntry* pOwn;
    int32_t nOffset;
};

bool WriteHeaderAndDirectory(FILE* pOut, const std::vector<OutputEntry>& entries, int32_t nArchiveSize) {
    std::vector<uint8_t> head(kFshHeaderSize + entries.size() * kFshRecordSize);
    if (nArchiveSize) {
        std::memcpy(head.data() + kFshMagicOffset, kFshMagic, 4);
        StoreLe32(head.data() + kFshArchiveSizeOffset, static_cast<uint32_t>(nArchiveSize));
        StoreLe32(head.data() + kFshCountOffset, static_cast<uint32_t>(entries.size()));
        std::memcpy(head.data() + kFshDirIdOffset, kFshRebuildDirId, 4);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        uint8_t* pRecord = head.data() + kFshHeaderSize + i * kFshRecordSize;
        std::memcpy(pRecord + kFshRecordIdField, entries[i].achId, 4);
        StoreLe32(pRecord + kFshRecordOffsetField, static_cast<uint32_t>(entries[i].nOffset));
    }
    return std::fwrite(head.data(), 1, head.size(), pOut) == head.size();
}

// A queued picture comes from its own file, opened once for it; the archive's own pictures come through the
// stream held since Open.
bool CopyEntry(FILE* pOut, FILE* pArchive, const OutputEntry& out, int64_t nStart, int64_t nLength,
               CCopyBlock& block) {
    if (!IsRange32(nStart, nLength)) return false;
    if (!out.pSource) return CopyStreamRange(pOut, pArchive, nStart, nLength, block);
    return CopyFileRangeAt(pOut, out.pSource->m_szPath, nStart, nLength, block);
}

// The archive's entries keep their places; a queued picture replaces the entry that FindId names (the first of
// equal IDs, as an import in place would), the first queued item for an ID winning. Queued IDs the archive lacks
// become new entries at the end, one per ID.
std::vector<OutputEntry> PlanEntries(const CFshFile& archive) {
    std::vector<OutputEntry> entries;
    const size_t nOwn = static_cast<size_t>(archive.GetCount());
    entries.reserve(nOwn);
    for (int i = 0; i < archive.GetCount(); ++i) {
        OutputEntry out{};
        out.pOwn = archive.GetEntry(i);
        std::memcpy(out.achId, out.pOwn->m_szId, 4);
        entries.push_back(out);
    }
    for (const FshQueueItem* pItem = archive.GetQueue(); pItem; pItem = pItem->m_pNext) {
        const int nIndex = archive.FindId(pItem->m_szId);
        if (nIndex >= 0) {
            if (!entries[static_cast<size_t>(nIndex)].pSource) entries[static_cast<size_t>(nIndex)].pSource = pItem;
            continue;
        }
        bool bQueuedBefore = false;
        for (size_t i = nOwn; i < entries.size() && !bQueuedBefore; ++i)
            bQueuedBefore = CompareNoCaseN(entries[i].achId, pItem->m_szId, 4) == 0;
        if (bQueuedBefore) continue;
        OutputEntry out{};
        std::memcpy(out.achId, pItem->m_szId, 4);
        out.pSource = pItem;
        entries.push_back(out);
    }
    return entries;
}

// Every picture with its padding, each placed where the one before ended; a line for each queued picture, a
// flagged one for each that cannot be copied (the others are still tried, so that every failure is named).
// *pnEnd: where the data starts, then where it ends. False when any picture failed.
bool CopyPictures(FILE* pOut, FILE* pArchive, const CFshFile& archive, std::vector<OutputEntry>& entries,
                  int64_t* pnEnd) {
    char line[kLineSize];
    CCopyBlock block;
    bool bOk = true;
    int64_t nPos = *pnEnd;
    for (OutputEntry& out : entries) {
        const char* pszPath = out.pSource ? out.pSource->m_szPath : archive.GetPath();
        const int64_t nStart = out.pSource ? out.pSource->m_nStart : out.pOwn->m_nOffset;
        const int64_t nLength = out.pSource ? out.pSource->m_nLength : out.pOwn->m_nSize;
        const int64_t nPadding = kFshAlign - (nPos + (nLength > 0 ? nLength : 0)) % kFshAlign;
        const bool bFits = nLength >= 0 && nPos + nLength + nPadding <= INT32_MAX;
        const bool bCopied =
            bFits && CopyEntry(pOut, pArchive, out, nStart, nLength, block) && WriteZeros(pOut, nPadding);
        out.nOffset = static_cast<int32_t>(nPos);
        char id[6] = {};
        std::memcpy(id, out.achId, 4);
        if (bCopied) {
            nPos += nLength + nPadding;
            if (out.pSource) {
                std::snprintf(line, sizeof(line), "Imported %s from %s...", id, pszPath);
                archive.ReportLine(line, false);
            }
        } else {
            std::snprintf(line, sizeof(line), "Error importing %s", id);
            archive.ReportLine(line, true);
            bOk = false;
        }
    }
    *pnEnd = nPos;
    return bOk;
}

// The whole new archive: placeholders for the header and directory first (the offsets are known only at the
// end), the pictures, then the real header and directory. False when any part failed.
bool WriteArchive(FILE* pOut, FILE* pArchive, const CFshFile& archive, std::vector<OutputEntry>& entries) {
    const int64_t nDirectoryEnd = static_cast<int64_t>(kFshHeaderSize + entries.size() * kFshRecordSize);
    bool bOk = nDirectoryEnd <= INT32_MAX && WriteHeaderAndDirectory(pOut, entries, 0);
    int64_t nEnd = nDirectoryEnd;
    bOk = CopyPictures(pOut, pArchive, archive, entries, &nEnd) && bOk;
    return bOk && std::fseek(pOut, 0, SEEK_SET) == 0 &&
           WriteHeaderAndDirectory(pOut, entries, static_cast<int32_t>(nEnd));
}

}  // namespace

// Plan, write, commit: the old archive is replaced only by a new one that was written whole.
bool CFshFile::Rebuild() {
    if (!m_bOpen) return false;
    char line[kLineSize];
    std::vector<OutputEntry> entries = PlanEntries(*this);

    // The stream's buffer must outlive the stream, which the output closes at Finish or when it goes: the buffer
    // is made first, so that it goes last.
    std::vector<char> buffer(kRebuildOutputBuffer);
    CReplacementFile output;
    if (!output.CreateBeside(GetPath())) {
        std::snprintf(line, sizeof(line), "Can't create a temporary file to rebuild %s: queued pictures not imported",
                      GetPath());
        ReportLine(line, true);
        return false;
    }
    ReportLine("Rebuilding file...", false);
    std::setvbuf(output.Stream(), buffer.data(), _IOFBF, buffer.size());

    const bool bOk = WriteArchive(output.Stream(), m_handle.StreamAt(GetPath()), *this, entries) && output.Finish() &&
                     m_handle.ReplaceWith(output, GetPath());
    if (!bOk) {
        std::snprintf(line, sizeof(line), "Rebuild failed: %s was left unchanged", GetPath());
        ReportLine(line, true);
    }
    return bOk;
}
