// dxt_codec.cpp: DXT decoding of our own (stb has none); encoding of the colour blocks by stb_dxt, whose blocks
// are always of the four-colour kind. A DXT1 block with transparent pixels is written in the three-colour kind,
// whose fourth index is transparent, so that cut-outs survive.
#include "picture/dxt_codec.h"

#include <algorithm>
#include <cstring>

#include "picture/picture_format.h"
#include "picture/stb_libraries.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb From565(uint32_t v) {
    const int r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}
uint32_t To565(const uint8_t* p) {
    return static_cast<uint32_t>((p[0] * 31 + 127) / 255) << 11 | static_cast<uint32_t>((p[1] * 63 + 127) / 255) << 5 |
           static_cast<uint32_t>((p[2] * 31 + 127) / 255);
}

// The 16 pixels of one colour block; bForceFour: DXT3 reads every block in the four-colour kind.
void DecodeColourBlock(const uint8_t* pBlock, bool bForceFour, uint8_t out[16][4]) {
    const uint32_t c0 = pBlock[0] | pBlock[1] << 8, c1 = pBlock[2] | pBlock[3] << 8;
    const Rgb a = From565(c0), b = From565(c1);
    Rgb colours[4] = {a, b, {}, {}};
    bool bTransparent3 = false;
    if (c0 > c1 || bForceFour) {
        colours[2] = {(2 * a.r + b.r) / 3, (2 * a.g + b.g) / 3, (2 * a.b + b.b) / 3};
        colours[3] = {(a.r + 2 * b.r) / 3, (a.g + 2 * b.g) / 3, (a.b + 2 * b.b) / 3};
    } else {
        colours[2] = {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
        bTransparent3 = true;
    }
    const uint32_t bits = pBlock[4] | pBlock[5] << 8 | pBlock[6] << 16 | static_cast<uint32_t>(pBlock[7]) << 24;
    for (int i = 0; i < 16; ++i) {
        const int n = (bits >> (2 * i)) & 3;
        out[i][0] = static_cast<uint8_t>(colours[n].r);
        out[i][1] = static_cast<uint8_t>(colours[n].g);
        out[i][2] = static_cast<uint8_t>(colours[n].b);
        out[i][3] = (bTransparent3 && n == 3) ? 0 : 255;
    }
}

// A DXT1 block in the three-colour kind: the opaque pixels between their darkest and lightest colour, the
// transparent ones at index 3.
void EncodeCutOutBlock(const uint8_t block[16][4], uint8_t* pOut) {
    int nLo = -1, nHi = -1, nLoSum = 0, nHiSum = 0;
    for (int i = 0; i < 16; ++i) {
        if (block[i][3] < 128) continue;
        const int nSum = block[i][0] + block[i][1] + block[i][2];
        if (nLo < 0 || nSum < nLoSum) nLo = i, nLoSum = nSum;
        if (nHi < 0 || nSum > nHiSum) nHi = i, nHiSum = nSum;
    }
    uint32_t c0 = nLo >= 0 ? To565(block[nLo]) : 0, c1 = nHi >= 0 ? To565(block[nHi]) : 0;
    if (c0 > c1) std::swap(c0, c1);  // c0 <= c1 selects the three-colour kind
    const Rgb a = From565(c0), b = From565(c1);
    const Rgb colours[3] = {a, b, {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2}};
    uint32_t bits = 0;
    for (int i = 0; i < 16; ++i) {
        int nBest = 3;
        if (block[i][3] >= 128) {
            int nBestError = -1;
            for (int n = 0; n < 3; ++n) {
                const int dr = block[i][0] - colours[n].r, dg = block[i][1] - colours[n].g,
                          db = block[i][2] - colours[n].b;
                const int nError = dr * dr + dg * dg + db * db;
                if (nBestError < 0 || nError < nBestError) nBest = n, nBestError = nError;
            }
        }
        bits |= static_cast<uint32_t>(nBest) << (2 * i);
    }
    const uint8_t out[8] = {static_cast<uint8_t>(c0),         static_cast<uint8_t>(c0 >> 8),
                            static_cast<uint8_t>(c1),         static_cast<uint8_t>(c1 >> 8),
                            static_cast<uint8_t>(bits),       static_cast<uint8_t>(bits >> 8),
                            static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    std::memcpy(pOut, out, 8);
}

// The block at (bx, by), pixels outside the picture repeated from its edge so that they do not pull the colours.
void GatherBlock(const uint8_t* pRgba, int nWidth, int nHeight, int bx, int by, uint8_t block[16][4]) {
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const int sx = std::min(bx * 4 + x, nWidth - 1), sy = std::min(by * 4 + y, nHeight - 1);
            std::memcpy(block[y * 4 + x], pRgba + (static_cast<size_t>(sy) * nWidth + sx) * 4, 4);
        }
}

}  // namespace

void DecodeDxt(uint8_t nCode, const uint8_t* pIn, int nWidth, int nHeight, uint8_t* pRgba) {
    const int nBlocksX = (nWidth + 3) / 4, nBlocksY = (nHeight + 3) / 4;
    const size_t nBlockBytes = nCode == kPicDxt3 ? 16 : 8;
    uint8_t block[16][4];
    for (int by = 0; by < nBlocksY; ++by)
        for (int bx = 0; bx < nBlocksX; ++bx, pIn += nBlockBytes) {
            if (nCode == kPicDxt3) {
                DecodeColourBlock(pIn + 8, true, block);
                for (int i = 0; i < 16; ++i) {
                    const int a = (pIn[i / 2] >> (4 * (i % 2))) & 15;
                    block[i][3] = static_cast<uint8_t>(a * 17);
                }
            } else {
                DecodeColourBlock(pIn, false, block);
            }
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    const int px = bx * 4 + x, py = by * 4 + y;
                    if (px < nWidth && py < nHeight)
                        std::memcpy(pRgba + (static_cast<size_t>(py) * nWidth + px) * 4, block[y * 4 + x], 4);
                }
        }
}

void EncodeDxt(uint8_t nCode, const uint8_t* pRgba, int nWidth, int nHeight, uint8_t* pOut) {
    const int nBlocksX = (nWidth + 3) / 4, nBlocksY = (nHeight + 3) / 4;
    uint8_t block[16][4];
    for (int by = 0; by < nBlocksY; ++by)
        for (int bx = 0; bx < nBlocksX; ++bx) {
            GatherBlock(pRgba, nWidth, nHeight, bx, by, block);
            bool bCutOut = false;
            if (nCode == kPicDxt3) {
                for (int i = 0; i < 16; i += 2)
                    pOut[i / 2] = static_cast<uint8_t>((block[i][3] * 15 + 127) / 255 |
                                                       ((block[i + 1][3] * 15 + 127) / 255) << 4);
                pOut += 8;
            } else {
                for (int i = 0; i < 16; ++i) bCutOut = bCutOut || block[i][3] < 128;
            }
            // stb_dxt wants a constant alpha for a block without alpha.
            for (int i = 0; i < 16; ++i) block[i][3] = bCutOut ? block[i][3] : 255;
            if (bCutOut)
                EncodeCutOutBlock(block, pOut);
            else
                stb_compress_dxt_block(pOut, &block[0][0], 0, STB_DXT_HIGHQUAL);
            pOut += 8;
        }
}
