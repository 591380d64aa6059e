// big_export.cpp: every matching entry is written to a file of its own name under the current directory.
#include <cstdio>

#include "big/big_file.h"
#include "common/file_range.h"
#include "common/path.h"
#include "common/stream_copy.h"
#include "common/text.h"

bool CBigFile::Export(const char* pszPattern) {
    if (!pszPattern) return false;
    if (!CheckOpen()) return false;
    int nCount = 0;
    unsigned long long nBytes = 0;
    // Every entry is read through the archive's own stream, with one block for the whole export.
    CCopyBlock block;
    for (int i = FindMatch(pszPattern, 0); i >= 0; i = FindMatch(pszPattern, i + 1)) {
        const BigEntry& entry = *m_ppEntries[static_cast<size_t>(i)];
        char line[kLineSize];
        std::snprintf(line, sizeof(line), "Exporting %s... (%u Bytes)", entry.m_szName, entry.m_nSize);
        const char* pszError = nullptr;
        if (!IsInsideName(entry.m_szName) || IsDeviceName(entry.m_szName)) {
            // A name from the archive must not place a file outside the folder the user is in, nor reach a device.
            pszError = "Invalid file name";
        } else if (IsRange32(entry.m_nOffset, entry.m_nSize) && !m_handle.HoldsRange(entry.m_nOffset, entry.m_nSize)) {
            // The entry reaches past the end of the file: zeros in its place would pass for its data.
            pszError = "Archive is truncated";
        } else if (PlatSameFile(entry.m_szName, m_strPath.c_str())) {
            // Creating the output would empty the archive that the entry is read from.
            pszError = "Can't export into the archive itself";
        } else if (m_pFileGuard && !m_pFileGuard->BeforeChange(entry.m_szName)) {
            // What the file holds now could not be kept (the guard says why): it is left as it is.
            pszError = "Original not kept";
        } else if (FILE* pOut = PlatOpenFile(entry.m_szName, "wb")) {
            const bool bCopied = IsRange32(entry.m_nOffset, entry.m_nSize) &&
                                 CopyStreamRange(pOut, m_handle.Stream(), entry.m_nOffset, entry.m_nSize, block);
            if (!CloseWrittenFile(pOut, bCopied)) pszError = "Error while writing";
        } else {
            pszError = "Can't open BIG file";
        }
        if (pszError) SafeAppend(line, sizeof(line), pszError);
        ReportLine(line, pszError != nullptr);
        if (!pszError) {
            ++nCount;
            nBytes += entry.m_nSize;
        }
    }
    char line[kLineSize];
    std::snprintf(line, sizeof(line), "Exported %d files with %llu bytes", nCount, nBytes);
    ReportLine(line, false);
    return nCount > 0;
}
