// big_import.cpp: a file that fits into the room of its entry is written in place at once; a new name, a
// file too large, or a name already queued goes on the queue that the rebuild at Close applies.
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "common/file_range.h"
#include "common/path.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "platform/find_files.h"

namespace {

bool IsValidEntryName(const char* pszName) {
    return *pszName && std::strlen(pszName) < static_cast<size_t>(kBigNameSize);
}

}  // namespace

uint32_t CBigFile::RoomOf(size_t nIndex, bool* pbLast) const {
    const int64_t nOffset = m_ppEntries[nIndex]->m_nOffset;
    int64_t nRoom = m_header.m_nArchiveSize;
    bool bLast = true;
    for (const auto& pOther : m_ppEntries) {
        const int64_t nDiff = static_cast<int64_t>(pOther->m_nOffset) - nOffset;
        if (nDiff <= 0) continue;
        bLast = false;
        if (nDiff < nRoom) nRoom = nDiff;
    }
    if (pbLast) *pbLast = bLast;
    return static_cast<uint32_t>(nRoom);
}

// Writing in place over data that starts inside the directory or inside another entry would damage them;
// such an entry is rebuilt instead.
bool CBigFile::OverlapsOtherData(size_t nIndex) const {
    const BigEntry& entry = *m_ppEntries[nIndex];
    if (entry.m_nOffset < m_nDirectoryEnd) return true;
    for (size_t j = 0; j < m_ppEntries.size(); ++j) {
        const BigEntry& other = *m_ppEntries[j];
        if (j == nIndex || other.m_nSize == 0) continue;
        const uint64_t nOtherEnd = static_cast<uint64_t>(other.m_nOffset) + other.m_nSize;
        if (other.m_nOffset <= entry.m_nOffset && entry.m_nOffset < nOtherEnd) return true;
    }
    return false;
}

int32_t CBigFile::GetRoom(int nIndex) const {
    if (!GetEntry(nIndex)) return 0;
    return static_cast<int32_t>(RoomOf(static_cast<size_t>(nIndex), nullptr));
}

int CBigFile::FindQueued(const char* pszName) const {
    for (size_t i = 0; i < m_queue.size(); ++i) {
        if (CompareNoCase(m_queue[i].m_szName, pszName) == 0) return static_cast<int>(i);
    }
    return -1;
}

bool CBigFile::QueueImport(const char* pszName, const char* pszPath) {
    if (!pszName || !pszPath || !*pszName) return false;
    if (std::strlen(pszName) >= sizeof(BigQueueItem::m_szName) || std::strlen(pszPath) >= sizeof(BigQueueItem::m_szPath))
        return false;
    // The later import of a name wins: it is the user's last word on that entry.
    const int nQueued = FindQueued(pszName);
    if (nQueued >= 0) {
        SafeCopy(m_queue[static_cast<size_t>(nQueued)].m_szPath, kMaxPath, pszPath);
        return true;
    }
    BigQueueItem item{};
    SafeCopy(item.m_szName, sizeof(item.m_szName), pszName);
    SafeCopy(item.m_szPath, sizeof(item.m_szPath), pszPath);
    m_queue.push_back(item);
    return true;
}

bool CBigFile::Import(const char* pszSource, const char* pszName) {
    if (!pszSource) return false;
    if (!CheckOpen()) return false;
    char line[kLineSize];
    if (pszName && !IsValidEntryName(pszName)) {
        std::snprintf(line, sizeof(line), "Error: %s is not a valid entry name", pszName);
        ReportLine(line, true);
        return false;
    }
    if (!CanChangeOrReport(m_handle, m_strPath.c_str(), m_report)) return false;
    FILE* pArchive = m_handle.Stream();
    std::vector<PlatFoundFile> found;
    if (!PlatFindFiles(pszSource, found)) {
        std::snprintf(line, sizeof(line), "Error: %s no such file", pszSource);
        ReportLine(line, true);
    } else {
        // Found names come without folder: each is read from the folder the source names ('/' counts too,
        // or a file of the current directory would be read in its place).
        const std::string folder(pszSource, FolderPartLength(pszSource));
        for (const PlatFoundFile& file : found) {
            if (file.bDirectory) continue;
            const std::string path = folder + file.szName;
            if (path.size() >= static_cast<size_t>(kMaxPath)) {
                std::snprintf(line, sizeof(line), "Error: %s is too long", path.c_str());
                ReportLine(line, true);
            } else {
                ImportOne(pArchive, path.c_str(), file.nSizeLow, pszName ? pszName : file.szName);
            }
            if (pszName) break;
        }
    }
    return true;
}

// A last entry that grows the file gets its new length first, written out as zeros, so that a full disk fails
// before a byte of the old data is overwritten; the file is then cut back to what it was.
bool CBigFile::ReserveLength(FILE* pArchive, int64_t nLength) {
    const int64_t nOld = m_handle.Length();
    if (nLength <= nOld) return true;
    bool bOk = SeekStream(pArchive, nOld) && WriteZeros(pArchive, nLength - nOld);
    bOk = bOk && std::fflush(pArchive) == 0 && !std::ferror(pArchive);
    if (!bOk) {
        CutBack(pArchive, nOld);
        return false;
    }
    m_handle.SetLength(nLength);
    return true;
}

void CBigFile::CutBack(FILE* pArchive, int64_t nLength) {
    std::clearerr(pArchive);
    if (PlatSetFileLength(pArchive, nLength)) m_handle.SetLength(nLength);
    std::clearerr(pArchive);
}

bool CBigFile::ImportOne(FILE* pArchive, const char* pszSourcePath, uint32_t nFileSize, const char* pszName) {
    char line[kLineSize];
    const int nIndex = FindName(pszName);
    bool bLast = false;
    const uint32_t nRoom = nIndex >= 0 ? RoomOf(static_cast<size_t>(nIndex), &bLast) : 0;
    // A name already queued stays queued, or an earlier, larger file would win over this one at Close. Data
    // that would end past what 32-bit offsets address goes to the rebuild, which refuses it.
    if (nIndex < 0 || nRoom < nFileSize || FindQueued(pszName) >= 0 ||
        OverlapsOtherData(static_cast<size_t>(nIndex)) ||
        static_cast<uint64_t>(m_ppEntries[static_cast<size_t>(nIndex)]->m_nOffset) + nFileSize > UINT32_MAX) {
        std::snprintf(line, sizeof(line), "Queueing %s...", pszSourcePath);
        QueueImport(pszName, pszSourcePath);
        ReportLine(line, false);
        return true;
    }

    BigEntry& entry = *m_ppEntries[static_cast<size_t>(nIndex)];
    std::snprintf(line, sizeof(line), "Importing %s (%u bytes) to %s...", pszSourcePath, nFileSize, pszName);
    // The room must lie inside the file (zeros written past its end would grow it from a lie in the directory).
    const uint64_t nRoomEnd = bLast ? static_cast<uint64_t>(entry.m_nOffset) + entry.m_nSize
                                    : static_cast<uint64_t>(entry.m_nOffset) + nRoom;
    if (!m_handle.HoldsRange(entry.m_nOffset, static_cast<int64_t>(nRoomEnd - entry.m_nOffset))) {
        SafeAppend(line, sizeof(line), "archive is truncated");
        ReportLine(line, true);
        return false;
    }
    // Exactly the size that was measured against the room, even if the file has grown since. The search
    // gives only the low 32 bits of a size: a file of 4 GiB or more must not go in cut to them.
    // A source that shrank since it was found would be padded with zeros: it fails instead.
    uint32_t nWholeSize = 0;
    const uint64_t nEnd = static_cast<uint64_t>(entry.m_nOffset) + nFileSize;
    const int64_t nOldLength = m_handle.Length();
    bool bOk = nFileSize <= static_cast<uint32_t>(INT32_MAX) && MeasureRangeSource(pszSourcePath, &nWholeSize) &&
               nWholeSize >= nFileSize && ReserveLength(pArchive, static_cast<int64_t>(nEnd));
    const bool bGrown = bOk && m_handle.Length() > nOldLength;
    bOk = bOk && SeekStream(pArchive, entry.m_nOffset) &&
          AppendFileRange(pArchive, pszSourcePath, 0, static_cast<int32_t>(nFileSize));
    // The new size goes into the directory only once the data is there.
    bOk = bOk && std::fflush(pArchive) == 0 && !std::ferror(pArchive);
    // A copy that failed after the growth leaves the file at its old length: the directory never learnt of it.
    if (!bOk && bGrown) CutBack(pArchive, nOldLength);
    if (bOk) {
        if (!bLast && nFileSize < nRoom) bOk = WriteZeros(pArchive, nRoom - nFileSize);
        bOk = bOk && WriteBe32At(pArchive, entry.m_nDirPos + kBigRecordSizeField, nFileSize);
        // A last entry that grew past the recorded archive size would otherwise lose room on the next open.
        if (bOk && bLast && nEnd > m_header.m_nArchiveSize) {
            bOk = WriteBe32At(pArchive, kBigArchiveSizeOffset, static_cast<uint32_t>(nEnd));
            if (bOk) m_header.m_nArchiveSize = static_cast<uint32_t>(nEnd);
        }
        bOk = std::fflush(pArchive) == 0 && !std::ferror(pArchive) && bOk;
        if (bOk) entry.m_nSize = nFileSize;
    }
    SafeAppend(line, sizeof(line), bOk ? "success" : "error while importing");
    ReportLine(line, !bOk);
    return bOk;
}
