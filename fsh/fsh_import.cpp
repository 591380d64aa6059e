// fsh_import.cpp: putting files and pictures of other archives into an open archive: in place when they fit
// the room of the picture they replace, through the import queue otherwise. The queue keeps arrival order; the
// rebuild at Close consumes it.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/file_range.h"
#include "common/path.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "fsh/fsh_format.h"
#include "platform/find_files.h"

namespace {

// Copies nLength bytes of the file at pszPath from nStart into pOut. Refuses (false, nothing written) a
// negative start or length and a range whose end does not fit a 32-bit offset.
bool CopyRange(FILE* pOut, const char* pszPath, int64_t nStart, int64_t nLength) {
    if (!IsRange32(nStart, nLength)) return false;
    return AppendFileRange(pOut, pszPath, static_cast<int32_t>(nStart), static_cast<int32_t>(nStart + nLength));
}

// Writes nLength bytes of the source at the entry's offset and zeros over the rest of its room. False when
// nothing could be written or a write failed; the archive stream is flushed so that the answer is honest.
bool WriteInPlace(FILE* pArchive, const FshEntry& entry, const char* pszSource, int32_t nStart, int32_t nLength) {
    if (entry.m_nOffset < 0 || std::fseek(pArchive, entry.m_nOffset, SEEK_SET) != 0) return false;
    if (!CopyRange(pArchive, pszSource, nStart, nLength)) return false;
    bool bOk = WriteZeros(pArchive, static_cast<int64_t>(entry.m_nSize) - nLength);
    bOk = std::fflush(pArchive) == 0 && bOk;
    return !std::ferror(pArchive) && bOk;
}

}  // namespace

void FshImportId(const char* pszFilePattern, const char* pszIdPattern, const char* pszSource, char* pszId) {
    std::memset(pszId, 0, 6);
    // With the ID pattern inside the file pattern, each file's ID stands in its path where the ID pattern
    // stands in the file pattern; otherwise every file goes to the ID pattern's own ID.
    const char* pszAt = std::strstr(pszFilePattern, pszIdPattern);
    if (!pszAt) {
        std::memcpy(pszId, pszIdPattern, strnlen(pszIdPattern, 4));
        return;
    }
    const size_t nIdPos = static_cast<size_t>(pszAt - pszFilePattern);
    const size_t nSource = std::strlen(pszSource);
    if (nIdPos < nSource) std::memcpy(pszId, pszSource + nIdPos, strnlen(pszSource + nIdPos, 4));
}

bool CFshFile::OverlapsDirectory(const FshEntry& entry) const {
    return static_cast<int64_t>(entry.m_nOffset) < static_cast<int64_t>(kFshHeaderSize + m_ppEntries.size() * kFshRecordSize);
}

bool CFshFile::Import(const char* pszFilePattern, const char* pszIdPattern) {
    if (!pszFilePattern) return false;
    if (!pszIdPattern) pszIdPattern = pszFilePattern;
    if (!CheckOpen()) return false;
    if (!CheckPathLength(pszFilePattern)) return false;
    if (!CheckWritable()) return false;

    const std::string folder(pszFilePattern, FolderPartLength(pszFilePattern));

    std::vector<PlatFoundFile> found;
    PlatFindFiles(pszFilePattern, found);
    for (const PlatFoundFile& file : found) {
        if (file.bDirectory) continue;
        const std::string source = folder + file.szName;
        if (!CheckPathLength(source.c_str())) continue;
        char id[6];
        FshImportId(pszFilePattern, pszIdPattern, source.c_str(), id);
        ImportFile(source.c_str(), source.c_str(), file.nSizeLow, id);
    }
    return true;
}

bool CFshFile::ImportFileAs(const char* pszSource, const char* pszShownName, const char* pszId) {
    if (!pszSource || !pszShownName || !pszId) return false;
    if (!CheckOpen() || !CheckPathLength(pszSource) || !CheckWritable()) return false;
    int64_t nLength = -1;
    if (FILE* pFile = PlatOpenFile(pszSource, "rb")) {
        if (!PlatGetFileLength(pFile, &nLength)) nLength = -1;
        std::fclose(pFile);
    }
    if (nLength < 0) {
        char line[kLineSize];
        std::snprintf(line, sizeof(line), "Can't read %s", pszShownName);
        ReportLine(line, true);
        return false;
    }
    char id[6] = {};
    std::memcpy(id, pszId, strnlen(pszId, 4));
    ImportFile(pszSource, pszShownName, static_cast<uint32_t>(std::min<int64_t>(nLength, UINT32_MAX)), id);
    return true;
}

void CFshFile::ImportFile(const char* pszSource, const char* pszShown, uint32_t nSizeLow, const char* pszId) {
    char line[kLineSize];
    // Pictures hold at most 2 GiB - 1 bytes: offsets are signed 32-bit. The search gives only the low 32
    // bits of the size, which for a file of 4 GiB or more look like a small picture.
    if (nSizeLow > static_cast<uint32_t>(INT32_MAX) || IsFileBeyondRange(pszSource)) {
        std::snprintf(line, sizeof(line), "%s is too large for an FSH file", pszShown);
        ReportLine(line, true);
        return;
    }
    const int32_t nSize = static_cast<int32_t>(nSizeLow);
    const FshEntry* pEntry = GetEntry(FindId(pszId));
    bool bError = false;
    if (!pEntry || pEntry->m_nSize < nSize || OverlapsDirectory(*pEntry)) {
        std::snprintf(line, sizeof(line), "Queueing %s (%d bytes)...", pszShown, nSize);
        if (!*pszId) {
            SafeAppend(line, sizeof(line), "no picture ID in the name");
            bError = true;
        } else {
            bError = !QueueImport(pszId, pszSource, 0, nSize);
        }
    } else {
        std::snprintf(line, sizeof(line), "Importing %s (%d bytes) to %s...", pszShown, nSize, pszId);
        // The size found is the size checked against the room: a file that grew since must not spill
        // into the next picture. A room past the end of the file would grow it with zeros.
        if (!m_handle.HoldsRange(pEntry->m_nOffset, pEntry->m_nSize)) {
            bError = true;
            SafeAppend(line, sizeof(line), "archive is truncated");
        } else {
            bError = !WriteInPlace(m_handle.Stream(), *pEntry, pszSource, 0, nSize);
            SafeAppend(line, sizeof(line), bError ? "error while importing" : "success");
        }
    }
    ReportLine(line, bError);
}

bool CFshFile::CopyFrom(const char* pszSourcePath, const char* pszDestId, int32_t nOffset, int32_t nSize) {
    if (!pszSourcePath || !pszDestId || nSize <= 0) return false;
    if (!CheckOpen()) return false;
    if (!CheckPathLength(pszSourcePath)) return false;
    char id[6] = {};
    std::memcpy(id, pszDestId, strnlen(pszDestId, 4));
    // Queued or in place, the archive is to be changed: one check for both.
    if (!CheckWritable()) return false;
    char line[kLineSize];
    const FshEntry* pEntry = GetEntry(FindId(id));
    if (!pEntry || nSize > pEntry->m_nSize || OverlapsDirectory(*pEntry)) {
        if (!QueueImport(id, pszSourcePath, nOffset, nSize)) {
            std::snprintf(line, sizeof(line), "Queueing %s from %s...no picture ID given", id, pszSourcePath);
            ReportLine(line, true);
            return false;
        }
        std::snprintf(line, sizeof(line), "Queueing %s from %s...", id, pszSourcePath);
        ReportLine(line, false);
        return true;
    }
    std::snprintf(line, sizeof(line), "Importing %s from %s...", id, pszSourcePath);
    if (!m_handle.HoldsRange(pEntry->m_nOffset, pEntry->m_nSize)) {
        SafeAppend(line, sizeof(line), "archive is truncated");
        ReportLine(line, true);
        return true;
    }
    const bool bOk = WriteInPlace(m_handle.Stream(), *pEntry, pszSourcePath, nOffset, nSize);
    SafeAppend(line, sizeof(line), bOk ? "success" : "error while importing");
    // A failed copy is an error, as it is for Import: the picture was not replaced.
    ReportLine(line, !bOk);
    return true;
}

bool CFshFile::QueueImport(const char* pszId, const char* pszPath, int32_t nStart, int32_t nLength) {
    if (!pszId || !*pszId || !pszPath) return false;
    if (!CheckPathLength(pszPath)) return false;
    FshQueueItem* pItem = new FshQueueItem{};
    std::memcpy(pItem->m_szId, pszId, strnlen(pszId, 4));
    SafeCopy(pItem->m_szPath, sizeof(pItem->m_szPath), pszPath);
    pItem->m_nStart = nStart;
    pItem->m_nLength = nLength;
    pItem->m_pPrev = m_pQueueTail;
    if (m_pQueueTail)
        m_pQueueTail->m_pNext = pItem;
    else
        m_pQueue = pItem;
    m_pQueueTail = pItem;
    return true;
}

void CFshFile::FreeQueue() {
    while (m_pQueue) {
        FshQueueItem* pNext = m_pQueue->m_pNext;
        delete m_pQueue;
        m_pQueue = pNext;
    }
    m_pQueueTail = nullptr;
}
