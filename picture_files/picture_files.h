// picture_files.h: the pictures of an open FSH archive as picture files: each matching picture written as a PNG,
// a contact sheet of them all, and a PNG, BMP or TGA file put into a picture in the picture's own format. Every
// line goes through the archive's report (console: printed; Kickora: the flagged ones in the log list).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CFshFile;

// Writes each picture whose ID matches the pattern as an RGBA PNG, to the file that Export would write, with
// ".png" added unless it ends so already. False when none was written.
bool ExportPicturesAsPng(CFshFile& archive, const char* pszIdPattern, const char* pszFileName);

// Writes one PNG with every entry as a thumbnail and its ID under it; entries that are no picture of a covered
// type show a cross and get a flagged line. False when nothing was written.
bool WriteContactSheet(CFshFile& archive, const char* pszSheetPath);

// Puts a picture file into a picture of an archive opened to be changed: the file is converted into the
// picture's format and imported through the archive's import (in place, or queued for the rebuild at Close).
// The converted record waits in a temporary file beside the archive, which lives as long as this object:
// close the archive before it ends.
class CPicturePut {
public:
    CPicturePut() = default;
    ~CPicturePut();
    CPicturePut(const CPicturePut&) = delete;
    CPicturePut& operator=(const CPicturePut&) = delete;

    // False, with a flagged line, when the file cannot be read as a picture, the ID is not in the archive, the
    // sizes differ or the picture cannot be converted; the archive is then unchanged.
    bool Put(CFshFile& archive, const char* pszId, const char* pszPictureFile);

private:
    // The record into a new temporary file beside the archive (one per object); false with the reason.
    bool WriteTemp(const CFshFile& archive, const std::vector<uint8_t>& record, std::string& why);

    std::string m_tempPath;
};
