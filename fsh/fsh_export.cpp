// fsh_export.cpp: writing pictures to files named from the ID pattern and a file pattern.
#include <cinttypes>
#include <cstring>
#include <string>

#include "common/entry_export.h"
#include "common/path.h"
#include "common/text.h"
#include "fsh/fsh_file.h"

std::string CFshFile::ExportPathFor(const char* pszIdPattern, const char* pszFileName, const char* pszId) {
    // The file name is a pattern when the ID pattern stands in it (case-sensitive): prefix + ID + suffix.
    const char* pszAt = std::strstr(pszFileName, pszIdPattern);
    if (!pszAt) return pszFileName;
    return std::string(pszFileName, pszAt) + pszId + (pszAt + std::strlen(pszIdPattern));
}

const char* CFshFile::RefuseExportName(const char* pszIdInPath, const std::string& outPath) {
    // A picture ID from the archive that becomes part of the path must not leave the folder that the user
    // named; a device name would send the picture to a port or a printer instead of a file.
    if ((pszIdInPath && !IsPlainComponent(pszIdInPath)) || IsDeviceName(outPath.c_str())) return "Invalid file name";
    if (outPath.size() >= static_cast<size_t>(kMaxPath)) return "Path too long";
    return nullptr;
}

const char* CFshFile::RefuseExportPath(const FshEntry& entry, const std::string& outPath, bool bIdInPath) const {
    if (const char* pszRefused = RefuseExportName(bIdInPath ? entry.m_szId : nullptr, outPath)) return pszRefused;
    CEntryExport exporter(m_handle, GetPath(), m_pFileGuard, "wb", "");
    return exporter.Refuse(outPath.c_str(), entry.m_nOffset, entry.m_nSize);
}

bool CFshFile::Export(const char* pszIdPattern, const char* pszFileName) {
    if (!pszIdPattern) return false;
    if (!pszFileName) pszFileName = pszIdPattern;
    if (!CheckOpen()) return false;
    if (!CheckPathLength(pszFileName)) return false;

    const bool bSplit = std::strstr(pszFileName, pszIdPattern) != nullptr;

    int32_t nCount = 0;
    int64_t nBytes = 0;
    char line[kLineSize];
    CEntryExport exporter(m_handle, GetPath(), m_pFileGuard, "w+b", "Can't open FSH file");
    for (int i = FindMatch(pszIdPattern, 0); i != -1; i = FindMatch(pszIdPattern, i + 1)) {
        const FshEntry* pEntry = GetEntry(i);
        if (!pEntry) continue;
        const std::string outPath = ExportPathFor(pszIdPattern, pszFileName, pEntry->m_szId);
        std::snprintf(line, sizeof(line), "Exporting %s... (%d Bytes)", outPath.c_str(), pEntry->m_nSize);
        const char* pszError = RefuseExportName(bSplit ? pEntry->m_szId : nullptr, outPath);
        if (!pszError) pszError = exporter.Write(outPath.c_str(), pEntry->m_nOffset, pEntry->m_nSize);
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
