// image_files.h: picture files in memory: PNG, BMP and TGA read into RGBA, RGBA written as PNG.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/picture_image.h"

// The size of the picture a file holds, without decoding it; false when it is none of the three kinds.
bool ReadImageFileSize(const uint8_t* pData, size_t nSize, int& nWidth, int& nHeight);
// The whole picture as RGBA; false with the reason when the file cannot be read as a picture.
bool DecodeImageFile(const uint8_t* pData, size_t nSize, CPictureImage& image, std::string& why);
// The picture as a PNG file's bytes (RGBA, 8 bits a channel). The same picture always gives the same bytes.
bool EncodePng(const CPictureImage& image, std::vector<uint8_t>& png);
