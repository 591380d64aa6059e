// quantizer.h: 8-bit colour reduction for indexed pictures: a palette of at most N colours chosen for a picture
// (median cut over its distinct colours, weighted by how often each occurs), and the mapping of pixels onto the
// nearest colour of a palette. A picture of no more distinct colours than the palette holds keeps every colour
// exactly. Time is linear in the pixels (radix and counting sorts), times the palette size for the mapping.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/picture_image.h"

std::vector<PictureColour> ChoosePalette(const uint8_t* pRgba, size_t nPixels, size_t nColours);

// The index of the palette colour nearest to each pixel (squared distance over R, G, B and A); the palette
// holds 1 to 256 colours.
void MapToPalette(const uint8_t* pRgba, size_t nPixels, const std::vector<PictureColour>& palette, uint8_t* pIndices);
