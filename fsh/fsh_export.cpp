// fsh_export.cpp: writing pictures to files named from the ID pattern and a file pattern.
#include <cinttypes>
#include <cstring>
#include <string>

#include "common/entry_export.h"
#include "common/path.h"
#include "common/text.h"
#include "fsh/fsh_file.h"

bool CFshFile::Export(const char* pszIdPattern, const char* pszFileName) {
    if (!pszIdPattern) return false;
    if (!pszFileName) pszFileName = pszIdPattern;
    if (!CheckOpen()) return false;
    if (!CheckPathLength(pszFileName)) return false;

    // The file name is a pattern when the ID pattern stands in it (case-sensitive): prefix + ID + suffix.
    const char* pszAt = std::strstr(pszFileName, pszIdPattern);
    const std::string prefix = pszAt ? std::string(pszFileName, pszAt) : std::string();
    const std::string suffix = pszAt ? std::string(pszAt + std::strlen(pszIdPattern)) : std::string();

    int32_t nCount = 0;
    int64_t nBytes = 0;
    char line[kLineSize];
    CEntryExport exporter(m_handle, GetPath(), m_pFileGuard, "w+b", "Can't open FSH file");
    for (int i = FindMatch(pszIdPattern, 0); i != -1; i = FindMatch(pszIdPattern, i + 1)) {
        const FshEntry* pEntry = GetEntry(i);
        if (!pEntry) continue;
        const std::string outPath = pszAt ? prefix + pEntry->m_szId + suffix : std::string(pszFileName);
        std::snprintf(line, sizeof(line), "Exporting %s... (%d Bytes)", outPath.c_str(), pEntry->m_nSize);
        const char* pszError = nullptr;
        // A picture ID from the archive that becomes part of the path must not leave the folder that the user
        // named; a device name would send the picture to a port or a printer instead of a file.
        if ((pszAt && !IsPlainComponent(pEntry->m_szId)) || IsDeviceName(outPath.c_str())) {
            pszError = "Invalid file name";
        } else if (outPath.size() >= static_cast<size_t>(kMaxPath)) {
            pszError = "Path too long";
        } else {
            pszError = exporter.Write(outPath.c_str(), pEntry->m_nOffset, pEntry->m_nSize);
        }
        if (pszError) SafeAppend(line, sizeof(line), pszError);
        ReportLine(line, pszError != nullptr);
        if (!pszError) {
            ++nCount;
            nBytes += pEntry->m_nSize;
        }
    }
    std::snprintf(line, sizeof(line), "Exported %d files with %" PRId64 " bytes", nCount, nBytes);
    ReportLine(line, false);
    return nCount > 0;
}
