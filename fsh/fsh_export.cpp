// fsh_export.cpp: writing pictures to files named from the ID pattern and a file pattern.
#include <cinttypes>
#include <cstring>
#include <string>

#include "common/file_range.h"
#include "common/path.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "fsh/fsh_file.h"

std::string CFshFile::ExportPathFor(const char* pszIdPattern, const char* pszFileName, const char* pszId) {
    // The file name is a pattern when the ID pattern stands in it (case-sensitive): prefix + ID + suffix.
    const char* pszAt = std::strstr(pszFileName, pszIdPattern);
    if (!pszAt) return pszFileName;
    return std::string(pszFileName, pszAt) + pszId + (pszAt + std::strlen(pszIdPattern));
}

const char* CFshFile::RefuseExportPath(const FshEntry& entry, const std::string& outPath, bool bIdInPath) const {
    // A picture ID from the archive that becomes part of the path must not leave the folder that the user
    // named; a device name would send the picture to a port or a printer instead of a file.
    if ((bIdInPath && !IsPlainComponent(entry.m_szId)) || IsDeviceName(outPath.c_str())) return "Invalid file name";
    if (outPath.size() >= static_cast<size_t>(kMaxPath)) return "Path too long";
    // The picture reaches past the end of the file: zeros in its place would pass for a picture.
    if (IsRange32(entry.m_nOffset, entry.m_nSize) && !m_handle.HoldsRange(entry.m_nOffset, entry.m_nSize))
        return "Archive is truncated";
    // Creating the output would empty the archive that the picture is read from.
    if (PlatSameFile(outPath.c_str(), GetPath())) return "Can't export into the archive itself";
    // What the file holds now could not be kept (the guard says why): it is left as it is.
    if (m_pFileGuard && !m_pFileGuard->BeforeChange(outPath.c_str())) return "Original not kept";
    return nullptr;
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
    // Every picture is read through the archive's own stream, with one block for the whole export.
    CCopyBlock block;
    for (int i = FindMatch(pszIdPattern, 0); i != -1; i = FindMatch(pszIdPattern, i + 1)) {
        const FshEntry* pEntry = GetEntry(i);
        if (!pEntry) continue;
        const std::string outPath = ExportPathFor(pszIdPattern, pszFileName, pEntry->m_szId);
        std::snprintf(line, sizeof(line), "Exporting %s... (%d Bytes)", outPath.c_str(), pEntry->m_nSize);
        const char* pszError = RefuseExportPath(*pEntry, outPath, bSplit);
        if (!pszError) {
            if (FILE* pOut = PlatOpenFile(outPath.c_str(), "w+b")) {
                const bool bCopied = pEntry->m_nSize >= 0 && CopyStreamRange(pOut, m_handle.Stream(), pEntry->m_nOffset,
                                                                             pEntry->m_nSize, block);
                if (!CloseWrittenFile(pOut, bCopied)) pszError = "Error while writing";
            } else {
                pszError = "Can't open FSH file";
            }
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
