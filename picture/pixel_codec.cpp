// pixel_codec.cpp: channel widths and byte orders of the direct types and palette kinds (picture_format.h).
#include "picture/pixel_codec.h"

#include "picture/picture_format.h"

namespace {

// n-bit channel to 8 bits, the top bits repeated below so that the largest value becomes 255.
uint8_t Widen(uint32_t v, int nBits) {
    // The mask lets callers pass a shifted pixel with higher channels still above this one.
    v &= (1u << nBits) - 1;
    uint32_t out = v << (8 - nBits);
    // Fills the low bits that the first shift left empty. With 5 bits, 16 gives 128 | 4 = 132 and
    // 31 gives 248 | 7 = 255; with 4 bits the value is simply repeated, so 0xA becomes 0xAA.
    for (int nShift = 8 - 2 * nBits; nShift > -nBits; nShift -= nBits) out |= nShift >= 0 ? v << nShift : v >> -nShift;
    return static_cast<uint8_t>(out);
}
// 8 bits to the nearest n-bit value.
uint32_t Narrow(uint8_t c, int nBits) {
    const uint32_t nMax = (1u << nBits) - 1;
    // Adding 127 before dividing rounds to the nearest value instead of down: 132 to 5 bits is
    // 4219 / 255 = 16. That takes a widened 16 back to 16, so decoding and encoding again keeps
    // the channel.
    return (static_cast<uint32_t>(c) * nMax + 127) / 255;
}

uint32_t Load16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}
void Store16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// v holds the 16 stored bits. Picture and palette codes with the same layout share a case, and any
// other code is read as 4:4:4:4, so callers must sort out the wider kinds first.
void Decode16(uint8_t nCode, uint32_t v, uint8_t* pRgba) {
    switch (nCode) {
    case kPicRgb565:
    case kPalRgb565:
        pRgba[0] = Widen(v >> 11, 5), pRgba[1] = Widen(v >> 5, 6), pRgba[2] = Widen(v, 5), pRgba[3] = 255;
        break;
    case kPicArgb1555:
    case kPalArgb1555:
        pRgba[0] = Widen(v >> 10, 5), pRgba[1] = Widen(v >> 5, 5), pRgba[2] = Widen(v, 5);
        // One bit of alpha gives only fully opaque or fully clear.
        pRgba[3] = (v & 0x8000) ? 255 : 0;
        break;
    default:  // kPicArgb4444
        pRgba[0] = Widen(v >> 8, 4), pRgba[1] = Widen(v >> 4, 4), pRgba[2] = Widen(v, 4), pRgba[3] = Widen(v >> 12, 4);
        break;
    }
}

// Narrow never returns more than its bit count allows, so the shifted channels cannot run into
// each other.
uint32_t Encode16(uint8_t nCode, const uint8_t* pRgba) {
    switch (nCode) {
    case kPicRgb565:
    case kPalRgb565:
        return Narrow(pRgba[0], 5) << 11 | Narrow(pRgba[1], 6) << 5 | Narrow(pRgba[2], 5);
    case kPicArgb1555:
    case kPalArgb1555:
        // Alpha is cut at the middle: 128 sets the bit and reads back as 255, 127 clears it and
        // reads back as 0.
        return (pRgba[3] >= 128 ? 0x8000u : 0u) | Narrow(pRgba[0], 5) << 10 | Narrow(pRgba[1], 5) << 5 |
               Narrow(pRgba[2], 5);
    default:
        return Narrow(pRgba[3], 4) << 12 | Narrow(pRgba[0], 4) << 8 | Narrow(pRgba[1], 4) << 4 | Narrow(pRgba[2], 4);
    }
}

void Unpack(PictureColour c, uint8_t* p) {
    for (int i = 0; i < 4; ++i) p[i] = ColourChannel(c, i);
}

}  // namespace

// pIn moves on by the size of one stored pixel and pRgba by 4, so the caller must provide nCount
// pixels of room in both. The code must be a direct type, because the default case takes two bytes
// a pixel for whatever else it is given.
void DecodeDirectPixels(uint8_t nCode, const uint8_t* pIn, size_t nCount, uint8_t* pRgba) {
    for (size_t i = 0; i < nCount; ++i, pRgba += 4) {
        switch (nCode) {
        case kPicArgb32:
            pRgba[0] = pIn[2], pRgba[1] = pIn[1], pRgba[2] = pIn[0], pRgba[3] = pIn[3];
            pIn += 4;
            break;
        case kPicRgb24:
            pRgba[0] = pIn[2], pRgba[1] = pIn[1], pRgba[2] = pIn[0], pRgba[3] = 255;
            pIn += 3;
            break;
        default:
            Decode16(nCode, Load16(pIn), pRgba);
            pIn += 2;
            break;
        }
    }
}

// Reverses DecodeDirectPixels with the same strides. Types without an alpha channel drop the
// alpha, which then decodes as 255.
void EncodeDirectPixels(uint8_t nCode, const uint8_t* pRgba, size_t nCount, uint8_t* pOut) {
    for (size_t i = 0; i < nCount; ++i, pRgba += 4) {
        switch (nCode) {
        case kPicArgb32:
            pOut[0] = pRgba[2], pOut[1] = pRgba[1], pOut[2] = pRgba[0], pOut[3] = pRgba[3];
            pOut += 4;
            break;
        case kPicRgb24:
            pOut[0] = pRgba[2], pOut[1] = pRgba[1], pOut[2] = pRgba[0];
            pOut += 3;
            break;
        default:
            Store16(pOut, Encode16(nCode, pRgba));
            pOut += 2;
            break;
        }
    }
}

void DecodeIndexedPixels(const uint8_t* pIn, size_t nCount, const PictureColour* pPalette, size_t nColours,
                         uint8_t* pRgba) {
    const PictureColour black = PackColour(0, 0, 0, 255);
    // The bound is tested for each pixel because a palette may have fewer than 256 colours: with
    // 16 colours, index 15 is looked up and 16 shows black.
    for (size_t i = 0; i < nCount; ++i, pRgba += 4) Unpack(pIn[i] < nColours ? pPalette[pIn[i]] : black, pRgba);
}

void DecodePaletteColours(uint8_t nCode, const uint8_t* pIn, size_t nCount, PictureColour* pOut) {
    uint8_t rgba[4];
    for (size_t i = 0; i < nCount; ++i) {
        switch (nCode) {
        // Palettes of 24 bits begin with red, unlike 24-bit pictures, so this case cannot share
        // code with kPicRgb24.
        case kPalRgb24:
            pOut[i] = PackColour(pIn[0], pIn[1], pIn[2], 255);
            pIn += 3;
            break;
        case kPalDos24:
            // Six bits become eight: 32 gives 128 | 2 = 130, and 63 gives 255.
            pOut[i] = PackColour(Widen(pIn[0], 6), Widen(pIn[1], 6), Widen(pIn[2], 6), 255);
            pIn += 3;
            break;
        case kPalArgb32:
            pOut[i] = PackColour(pIn[2], pIn[1], pIn[0], pIn[3]);
            pIn += 4;
            break;
        default:
            Decode16(nCode, Load16(pIn), rgba);
            pOut[i] = PackColour(rgba[0], rgba[1], rgba[2], rgba[3]);
            pIn += 2;
            break;
        }
    }
}

// Writes only the colours; the palette's header is left to the caller. pOut needs nCount times
// PaletteColourBytes(nCode) bytes. Kinds without alpha lose it, and they read back as opaque.
void EncodePaletteColours(uint8_t nCode, const PictureColour* pColours, size_t nCount, uint8_t* pOut) {
    uint8_t rgba[4];
    for (size_t i = 0; i < nCount; ++i) {
        Unpack(pColours[i], rgba);
        switch (nCode) {
        case kPalRgb24:
            pOut[0] = rgba[0], pOut[1] = rgba[1], pOut[2] = rgba[2];
            pOut += 3;
            break;
        case kPalDos24:
            // Narrow keeps each byte within 0-63, the range that DecodePaletteColours widens
            // again.
            for (int c = 0; c < 3; ++c) pOut[c] = static_cast<uint8_t>(Narrow(rgba[c], 6));
            pOut += 3;
            break;
        case kPalArgb32:
            pOut[0] = rgba[2], pOut[1] = rgba[1], pOut[2] = rgba[0], pOut[3] = rgba[3];
            pOut += 4;
            break;
        default:
            Store16(pOut, Encode16(nCode, rgba));
            pOut += 2;
            break;
        }
    }
}

// Going through the real encoder and decoder keeps this in step with any change to either. For a
// 5:6:5 palette, red 130 is stored as 16 and comes back as 132, and the alpha comes back as 255.
PictureColour RoundToPaletteKind(uint8_t nCode, PictureColour colour) {
    // Four bytes are enough for the widest palette kind, kPalArgb32.
    uint8_t stored[4];
    PictureColour out;
    EncodePaletteColours(nCode, &colour, 1, stored);
    DecodePaletteColours(nCode, stored, 1, &out);
    return out;
}
