// check_picture.h: what a "Pictor /p" line needs of its two files, read the way the line would read them but
// without changing either: the size of the archive's picture, from its record's header alone, and whether the
// picture file reads as a picture of that size.
#pragma once
#include <cstdint>
#include <string>

// The width and height in the header of the picture record at nOffset (its room nSize bytes) of the archive
// file; false when the file cannot be read there or the record is no picture of a covered type.
bool ReadArchivePictureSize(const std::string& archivePath, int32_t nOffset, int32_t nSize, int& nWidth, int& nHeight);

enum class PictureFileState {
    Ok,
    Unreadable,   // the file cannot be read
    NotAPicture,  // no PNG, BMP or TGA picture, or one that does not decode
    OtherSize,    // a picture of another width or height
};

struct CPictureFileLook {
    PictureFileState state = PictureFileState::Ok;
    int nWidth = 0;  // the file's picture, once its header was read
    int nHeight = 0;
};

// The picture file as the line would take it: read, its size compared with nWidth x nHeight (0 x 0: the size
// the archive will have is not known, nothing is compared), then decoded.
CPictureFileLook LookAtPictureFile(const std::string& path, int nWidth, int nHeight);
