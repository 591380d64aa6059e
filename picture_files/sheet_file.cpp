// sheet_file.cpp: the contact sheet of an archive, written as one PNG.
#include <string>

#include "common/text.h"
#include "fsh/fsh_file.h"
#include "picture/contact_sheet.h"
#include "picture/image_files.h"
#include "picture_files/entry_bytes.h"
#include "picture_files/picture_files.h"

namespace {

// Null when the sheet was written, else the phrase for its line.
const char* WriteSheet(const CContactSheet& sheet, const char* pszPath, const CFshFile& archive) {
    if (sheet.CellCount() == 0) return "the archive holds no pictures";
    if (const char* pszRefused = CFshFile::RefuseExportName(nullptr, pszPath)) return pszRefused;
    if (PlatSameFile(pszPath, archive.GetPath())) return "Can't export into the archive itself";
    std::vector<uint8_t> png;
    if (!EncodePng(sheet.Draw(), png)) return "Can't encode PNG";
    return WriteWholeFile(pszPath, png);
}

}  // namespace

bool WriteContactSheet(CFshFile& archive, const char* pszSheetPath) {
    if (!pszSheetPath || !archive.IsOpen()) return false;
    char line[kLineSize];
    // Refused before any picture is read: the thumbnails of so many would not fit in memory either.
    if (CContactSheet::DrawnPixelsFor(archive.GetCount()) > CContactSheet::kMaxSheetPixels) {
        std::snprintf(line, sizeof(line), "Writing %s with %d pictures...too many pictures for one sheet", pszSheetPath,
                      archive.GetCount());
        archive.ReportLine(line, true);
        return false;
    }
    CEntryBytes entry(archive);
    CContactSheet sheet;
    for (int i = 0; i < archive.GetCount(); ++i) {
        const FshEntry* pEntry = archive.GetEntry(i);
        std::string why;
        CPictureImage image;
        if (entry.Read(i, why) && DecodePicture(entry.Bytes(), image, why)) {
            // Only the thumbnail is kept: one full-size picture in memory at a time.
            const CPictureImage thumbnail = CContactSheet::Thumbnail(image);
            sheet.AddCell(pEntry->m_szId, &thumbnail);
        } else {
            std::snprintf(line, sizeof(line), "%s: %s", pEntry->m_szId, why.c_str());
            archive.ReportLine(line, true);
            sheet.AddCell(pEntry->m_szId, nullptr);
        }
    }
    std::snprintf(line, sizeof(line), "Writing %s with %d pictures...", pszSheetPath, sheet.CellCount());
    const char* pszError = WriteSheet(sheet, pszSheetPath, archive);
    SafeAppend(line, sizeof(line), pszError ? pszError : "success");
    archive.ReportLine(line, pszError != nullptr);
    return pszError == nullptr;
}
