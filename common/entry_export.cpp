// entry_export.cpp: one entry of an export written to its file.
#include "common/entry_export.h"

#include "common/file_range.h"
#include "platform/files.h"

CEntryExport::CEntryExport(const CArchiveHandle& archive, const char* pszArchivePath, IFileGuard* pGuard,
                           const char* pszOpenMode, const char* pszOpenError)
    : m_archive(archive),
      m_pszArchivePath(pszArchivePath),
      m_pGuard(pGuard),
      m_pszOpenMode(pszOpenMode),
      m_pszOpenError(pszOpenError) {}

const char* CEntryExport::Refuse(const char* pszOutPath, int64_t nOffset, int64_t nLength) {
    // The entry reaches past the end of the file: zeros in its place would pass for its data.
    if (IsRange32(nOffset, nLength) && !m_archive.HoldsRange(nOffset, nLength)) return "Archive is truncated";
    // Creating the output would empty the archive that the entry is read from.
    if (PlatSameFile(pszOutPath, m_pszArchivePath)) return "Can't export into the archive itself";
    // What the file holds now could not be kept (the guard says why): it is left as it is.
    if (m_pGuard && !m_pGuard->BeforeChange(pszOutPath)) return "Original not kept";
    return nullptr;
}

const char* CEntryExport::Write(const char* pszOutPath, int64_t nOffset, int64_t nLength) {
    const bool bRange32 = IsRange32(nOffset, nLength);
    if (const char* pszRefused = Refuse(pszOutPath, nOffset, nLength)) return pszRefused;
    FILE* pOut = PlatOpenFile(pszOutPath, m_pszOpenMode);
    if (!pOut) return m_pszOpenError;
    // Every entry is read through the archive's own stream.
    const bool bCopied = bRange32 && CopyStreamRange(pOut, m_archive.Stream(), nOffset, nLength, m_block);
    return CloseWrittenFile(pOut, bCopied) ? nullptr : "Error while writing";
}
