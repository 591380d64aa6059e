// picture_codec.h: one archive entry's picture record to RGBA and back. Encoding keeps the record's own form: its
// type, its header and every attached record stay byte for byte, the mipmaps are made anew from the new picture,
// and an 8-bit picture gets a new palette of its own kind and size, or, when it uses the archive's shared palette,
// its colours mapped onto that palette, which stays as it is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/picture_image.h"

// Bytes of an entry, with the shared palette's entry ("!pal") beside them when the archive has one.
struct PictureBytes {
    const uint8_t* m_pRecord = nullptr;
    size_t m_nRecord = 0;
    const uint8_t* m_pShared = nullptr;  // null: no shared palette
    size_t m_nShared = 0;
};

// The picture of the record (not its mipmaps). A palette record shows as its colours, 16 to a row, one pixel
// each. False with the reason (a short phrase for a report line).
bool DecodePicture(const PictureBytes& bytes, CPictureImage& image, std::string& why);

// The record rewritten to show the image, which must have the record's width and height; out has the record's
// length. False with the reason.
bool EncodePicture(const PictureBytes& bytes, const CPictureImage& image, std::vector<uint8_t>& out, std::string& why);

// Half the picture's size in each direction (at least one pixel), each pixel the mean of the ones it covers.
CPictureImage HalvePicture(const CPictureImage& image);
