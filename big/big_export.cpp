// big_export.cpp: every matching entry is written to a file of its own name under the current directory.
#include <cstdio>

#include "big/big_file.h"
#include "common/entry_export.h"
#include "common/path.h"
#include "common/text.h"

bool CBigFile::Export(const char* pszPattern) {
    if (!pszPattern) return false;
    if (!CheckOpen()) return false;
    int nCount = 0;
    unsigned long long nBytes = 0;
    CEntryExport exporter(m_handle, m_strPath.c_str(), m_pFileGuard, "wb", "Can't open BIG file");
    for (int i = FindMatch(pszPattern, 0); i >= 0; i = FindMatch(pszPattern, i + 1)) {
        const BigEntry& entry = *m_ppEntries[static_cast<size_t>(i)];
        char line[kLineSize];
        std::snprintf(line, sizeof(line), "Exporting %s... (%u Bytes)", entry.m_szName, entry.m_nSize);
        const char* pszError = nullptr;
        if (!IsInsideName(entry.m_szName) || IsDeviceName(entry.m_szName)) {
            // A name from the archive must not place a file outside the folder the user is in, nor reach a device.
            pszError = "Invalid file name";
        } else {
            pszError = exporter.Write(entry.m_szName, entry.m_nOffset, entry.m_nSize);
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
