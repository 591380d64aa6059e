// picture_put.cpp: a picture file converted into the format of an archive's picture and imported.
#include <string>

#include "common/path.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "picture/image_files.h"
#include "picture/picture_record.h"
#include "picture_files/entry_bytes.h"
#include "picture_files/picture_files.h"
#include "platform/files.h"

namespace {

// The converted record, or the reason why there is none.
bool Convert(CFshFile& archive, int nIndex, const char* pszPictureFile, std::vector<uint8_t>& record,
             std::string& why) {
    // The steps run from cheap to costly: file bytes, the entry's layout, the size in the file's
    // header, and only then decoding and encoding.
    std::vector<uint8_t> file;
    if (!ReadWholeFile(pszPictureFile, file)) {
        why = "Can't read the picture file";
        return false;
    }
    CEntryBytes entry(archive);
    PictureRecord layout;
    // Read has to come first, since Bytes points at whatever record was read last.
    if (!entry.Read(nIndex, why) || !ReadPictureRecord(entry.Bytes().m_pRecord, entry.Bytes().m_nRecord, layout, why))
        return false;
    int w = 0, h = 0;
    if (!ReadImageFileSize(file.data(), file.size(), w, h)) {
        why = "not a PNG, BMP or TGA picture";
        return false;
    }
    // Refused before decoding: a picture of another size is never decoded into memory.
    if (w != layout.m_nWidth || h != layout.m_nHeight) {
        char sz[128];
        std::snprintf(sz, sizeof(sz), "%s is %dx%d, picture %s is %dx%d", pszPictureFile, w, h,
                      archive.GetEntry(nIndex)->m_szId, layout.m_nWidth, layout.m_nHeight);
        why = sz;
        return false;
    }
    CPictureImage image;
    // The old record is passed to the encoder beside the new pixels, so entry must still hold it
    // here.
    return DecodeImageFile(file.data(), file.size(), image, why) && EncodePicture(entry.Bytes(), image, record, why);
}

}  // namespace

// m_tempPath is empty unless a temporary file was created, so an object that never got that far
// deletes nothing.
CPicturePut::~CPicturePut() {
    if (!m_tempPath.empty()) PlatDeleteFile(m_tempPath.c_str());
}

bool CPicturePut::WriteTemp(const CFshFile& archive, const std::vector<uint8_t>& record, std::string& why) {
    // Beside the archive: the import reads it in place, or the rebuild at Close does.
    const std::string folder(archive.GetPath(), FolderPartLength(archive.GetPath()));
    char szTemp[kMaxPath];
    // A second call on the same object is refused: the first file may still be waiting for the
    // rebuild, and m_tempPath can remember only one path for the destructor.
    if (!m_tempPath.empty() || !PlatCreateTempFile(folder.empty() ? "." : folder.c_str(), "pic", szTemp)) {
        why = "Can't create a temporary file beside the archive";
        return false;
    }
    // Remembered before the write, so that a file left half written is deleted by the destructor
    // too.
    m_tempPath = szTemp;
    if (WriteWholeFile(szTemp, record) != nullptr) {
        why = "Can't write a temporary file beside the archive";
        return false;
    }
    return true;
}

bool CPicturePut::Put(CFshFile& archive, const char* pszId, const char* pszPictureFile) {
    // Missing arguments or a closed archive return without a report line; the failures below all
    // report one.
    if (!pszId || !pszPictureFile || !archive.IsOpen()) return false;
    char line[kLineSize];
    std::snprintf(line, sizeof(line), "Converting %s for %s...", pszPictureFile, pszId);
    const int nIndex = archive.FindId(pszId);
    std::string why;
    std::vector<uint8_t> record;
    if (nIndex < 0) {
        why = std::string("no picture ") + pszId + " in " + archive.GetPath();
    } else if (Convert(archive, nIndex, pszPictureFile, record, why) && WriteTemp(archive, record, why)) {
        // The import reads its bytes from the temporary file but is also given the name of the
        // user's picture file. The line begun above is not reported on this path.
        return archive.ImportFileAs(m_tempPath.c_str(), pszPictureFile, archive.GetEntry(nIndex)->m_szId);
    }
    // The reason completes the line, as in "Converting a.png for abcd...no picture abcd in x.fsh".
    SafeAppend(line, sizeof(line), why.c_str());
    archive.ReportLine(line, true);
    return false;
}
