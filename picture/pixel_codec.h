// pixel_codec.h: the pixels of the uncompressed record types and the colours of the palette kinds, to RGBA and
// back. Decoding widens each channel so that its full range maps onto 0-255; encoding rounds to the nearest
// value the kind can hold.
#pragma once
#include <cstddef>
#include <cstdint>

#include "picture/picture_image.h"

// nCount pixels of a direct type (32-bit, 24-bit, the 16-bit kinds) into RGBA.
void DecodeDirectPixels(uint8_t nCode, const uint8_t* pIn, size_t nCount, uint8_t* pRgba);
void EncodeDirectPixels(uint8_t nCode, const uint8_t* pRgba, size_t nCount, uint8_t* pOut);
// 8-bit indices through a palette; an index the palette lacks is opaque black.
void DecodeIndexedPixels(const uint8_t* pIn, size_t nCount, const PictureColour* pPalette, size_t nColours,
                         uint8_t* pRgba);

void DecodePaletteColours(uint8_t nCode, const uint8_t* pIn, size_t nCount, PictureColour* pOut);
void EncodePaletteColours(uint8_t nCode, const PictureColour* pColours, size_t nCount, uint8_t* pOut);
// The colour as the palette kind stores it and reads it back: what a pixel mapped onto it will show.
PictureColour RoundToPaletteKind(uint8_t nCode, PictureColour colour);
