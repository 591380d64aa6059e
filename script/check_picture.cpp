// check_picture.cpp: the two files of a "Pictor /p" line, read-only.
#include "script/check_picture.h"

#include <cstdio>
#include <vector>

#include "common/stream_copy.h"
#include "picture/image_files.h"
#include "picture/picture_format.h"
#include "picture/picture_record.h"
#include "picture_files/entry_bytes.h"
#include "platform/files.h"

bool ReadArchivePictureSize(const std::string& archivePath, int32_t nOffset, int32_t nSize, int& nWidth, int& nHeight) {
    if (nOffset < 0 || nSize < static_cast<int32_t>(kPicHeaderSize)) return false;
    uint8_t header[kPicHeaderSize];
    FILE* pFile = PlatOpenFile(archivePath.c_str(), "rb");
    if (!pFile) return false;
    const bool bRead = SeekStream(pFile, nOffset) && std::fread(header, 1, sizeof(header), pFile) == sizeof(header);
    std::fclose(pFile);
    PictureRecord record;
    std::string why;
    if (!bRead || !ReadPictureHeader(header, sizeof(header), record, why)) return false;
    nWidth = record.m_nWidth;
    nHeight = record.m_nHeight;
    return true;
}

CPictureFileLook LookAtPictureFile(const std::string& path, int nWidth, int nHeight) {
    CPictureFileLook look;
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path.c_str(), file)) {
        look.state = PictureFileState::Unreadable;
        return look;
    }
    if (!ReadImageFileSize(file.data(), file.size(), look.nWidth, look.nHeight)) {
        look.state = PictureFileState::NotAPicture;
        return look;
    }
    const bool bKnown = nWidth > 0 && nHeight > 0;
    if (bKnown && (look.nWidth != nWidth || look.nHeight != nHeight)) {
        look.state = PictureFileState::OtherSize;
        return look;
    }
    // As the line does, a picture is decoded only once its size is right; one that no picture record could
    // hold is left to the switch rather than held in memory here.
    const uint64_t nPixels = static_cast<uint64_t>(look.nWidth) * static_cast<uint64_t>(look.nHeight);
    if (nPixels > kMaxPicturePixels) return look;
    CPictureImage image;
    std::string why;
    if (!DecodeImageFile(file.data(), file.size(), image, why)) look.state = PictureFileState::NotAPicture;
    return look;
}
