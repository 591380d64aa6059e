// png_export.cpp: each matching picture as a PNG file, named as Export names its files.
#include <cstring>
#include <string>

#include "common/text.h"
#include "fsh/fsh_file.h"
#include "picture/image_files.h"
#include "picture/picture_record.h"
#include "picture_files/entry_bytes.h"
#include "picture_files/picture_files.h"

namespace {

constexpr char kPng[] = ".png";

// The length is tested first so that the pointer to the last four characters never starts before
// the text. "a.PNG" stays as it is, while "a.bmp" becomes "a.bmp.png".
std::string WithPngEnding(std::string path) {
    const size_t n = std::strlen(kPng);
    if (path.size() < n || CompareNoCase(path.c_str() + path.size() - n, kPng) != 0) path += kPng;
    return path;
}

// Converts one entry and writes its file; null when written, else the phrase for its line.
const char* WritePng(CEntryBytes& entry, int nIndex, const std::string& outPath, std::string& why, char* pszSize,
                     size_t nSize) {
    CPictureImage image;
    std::vector<uint8_t> png;
    // The returned pointer lies inside the caller's why, so that string must live, unchanged,
    // until the phrase has been used.
    if (!entry.Read(nIndex, why) || !DecodePicture(entry.Bytes(), image, why)) return why.c_str();
    if (!EncodePng(image, png)) return "Can't encode PNG";
    // The size text is filled in before the file is written; the caller shows it only when the
    // write succeeds.
    std::snprintf(pszSize, nSize, " (%dx%d %s)", image.m_nWidth, image.m_nHeight,
                  PictureCodeName(entry.Bytes().m_pRecord[0]));
    return WriteWholeFile(outPath.c_str(), png);
}

}  // namespace

bool ExportPicturesAsPng(CFshFile& archive, const char* pszIdPattern, const char* pszFileName) {
    if (!pszIdPattern || !archive.IsOpen()) return false;
    // This default must come before bSplit is worked out: with no file name given, the name is the
    // pattern itself and bSplit is true.
    if (!pszFileName) pszFileName = pszIdPattern;
    const bool bSplit = std::strstr(pszFileName, pszIdPattern) != nullptr;
    // One reader serves the whole loop, so the shared palette is read once and not for each
    // picture.
    CEntryBytes entry(archive);
    char line[kLineSize];
    int nCount = 0;
    for (int i = archive.FindMatch(pszIdPattern, 0); i != -1; i = archive.FindMatch(pszIdPattern, i + 1)) {
        const FshEntry* pEntry = archive.GetEntry(i);
        if (!pEntry) continue;
        const std::string outPath = WithPngEnding(CFshFile::ExportPathFor(pszIdPattern, pszFileName, pEntry->m_szId));
        std::snprintf(line, sizeof(line), "Exporting %s...", outPath.c_str());
        std::string why;
        char szSize[64] = "";
        // The path is checked before WritePng, so a refused picture is neither decoded nor
        // written.
        const char* pszError = archive.RefuseExportPath(*pEntry, outPath, bSplit);
        if (!pszError) pszError = WritePng(entry, i, outPath, why, szSize, sizeof(szSize));
        SafeAppend(line, sizeof(line), pszError ? pszError : szSize);
        archive.ReportLine(line, pszError != nullptr);
        if (!pszError) ++nCount;
    }
    std::snprintf(line, sizeof(line), "Exported %d pictures as PNG", nCount);
    archive.ReportLine(line, false);
    // One written picture is enough for true; those that failed have had their own flagged lines.
    return nCount > 0;
}
