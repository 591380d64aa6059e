// entry_export.h: the step both archive formats take to write one entry to a file of its own during an export:
// the archive checked once more, the output opened through the file guard, the range copied, the file closed.
// Each format's loop keeps its own lines and its own rules for the output's name.
#pragma once
#include <cstdint>

#include "common/archive_handle.h"
#include "common/file_guard.h"
#include "common/stream_copy.h"

class CEntryExport {
public:
    // The archive's held stream and its path; pGuard may be null (no guard). pszOpenMode and pszOpenError are
    // the format's: how the output is created and the text when it cannot be.
    CEntryExport(const CArchiveHandle& archive, const char* pszArchivePath, IFileGuard* pGuard,
                 const char* pszOpenMode, const char* pszOpenError);

    // Why the entry at nOffset, nLength may not be written to pszOutPath, asked in Write's order (the archive
    // truncated, the output the archive itself, the guard's refusal, asked last); null when it may.
    const char* Refuse(const char* pszOutPath, int64_t nOffset, int64_t nLength);
    // Writes bytes nOffset to nOffset + nLength of the archive to pszOutPath. Null when the file was written;
    // else the text that ends the entry's line. A file that was opened stays as the failed copy left it.
    const char* Write(const char* pszOutPath, int64_t nOffset, int64_t nLength);

private:
    const CArchiveHandle& m_archive;
    const char* m_pszArchivePath;
    IFileGuard* m_pGuard;
    const char* m_pszOpenMode;
    const char* m_pszOpenError;
    // One block for the whole export.
    CCopyBlock m_block;
};
