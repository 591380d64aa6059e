// picture_image.h: a picture in memory as the rest of the program sees it: RGBA, 8 bits a channel, rows from the
// top, no padding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CPictureImage {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_rgba;  // 4 bytes a pixel: R, G, B, A

    void Resize(int nWidth, int nHeight) {
        m_nWidth = nWidth;
        m_nHeight = nHeight;
        m_rgba.assign(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight) * 4, 0);
    }
    uint8_t* Pixel(int x, int y) { return &m_rgba[(static_cast<size_t>(y) * m_nWidth + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &m_rgba[(static_cast<size_t>(y) * m_nWidth + x) * 4]; }
};

// One colour as R, G, B, A in one number: R in the lowest byte, as the bytes of an RGBA pixel are read.
using PictureColour = uint32_t;
inline PictureColour PackColour(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<PictureColour>(r) | static_cast<PictureColour>(g) << 8 | static_cast<PictureColour>(b) << 16 |
           static_cast<PictureColour>(a) << 24;
}
inline uint8_t ColourChannel(PictureColour c, int nChannel) {
    return static_cast<uint8_t>(c >> (8 * nChannel));
}
