// dxt_codec.h: the block-compressed types DXT1 and DXT3 (S3TC) to RGBA and back. A picture whose sides are not
// multiples of 4 is covered by whole blocks; the pixels outside it are not stored back.
#pragma once
#include <cstdint>

// pIn holds PictureLevelBytes(nCode, w, h) bytes; pRgba receives w * h pixels.
void DecodeDxt(uint8_t nCode, const uint8_t* pIn, int nWidth, int nHeight, uint8_t* pRgba);
void EncodeDxt(uint8_t nCode, const uint8_t* pRgba, int nWidth, int nHeight, uint8_t* pOut);
