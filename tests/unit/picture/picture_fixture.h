// picture_fixture.h: picture records and pictures built for tests, their layout written out here from the
// format notes rather than taken from the module under test, and the measures of how far two pictures differ.
// Header-only: the unit tests, the fuzz seeds and the benchmark include it.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/picture_image.h"

struct RecordSpec {
    uint8_t code;
    int width;
    int height;
    int mipmaps = 0;
    uint8_t paletteCode = 0;   // an attached palette of this kind (8-bit pictures), 0 for none
    int paletteColours = 256;
    bool text = false;         // a text record (0x6F) attached after everything else
};

inline size_t FixtureLevelBytes(uint8_t code, int w, int h) {
    const size_t blocks = static_cast<size_t>((w + 3) / 4) * static_cast<size_t>((h + 3) / 4);
    switch (code) {
    case 0x7B: return static_cast<size_t>(w) * h;
    case 0x7D: return 4 * static_cast<size_t>(w) * h;
    case 0x7F: return 3 * static_cast<size_t>(w) * h;
    case 0x60: return 8 * blocks;
    case 0x61: return 16 * blocks;
    default: return 2 * static_cast<size_t>(w) * h;
    }
}

inline size_t FixturePaletteColourBytes(uint8_t code) { return code == 0x2A ? 4 : (code == 0x2D || code == 0x29) ? 2 : 3; }

inline void FixturePut16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void FixturePut24(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    FixturePut16(b, at, v);
    b[at + 2] = static_cast<uint8_t>(v >> 16);
}

// The record with zero pixels: header (centre 11, 22; position 33, mipmaps in the top four bits of the last
// field), the levels (each on a multiple of 16 when there are mipmaps), then the attached records chained by
// their distances, padded to a multiple of 4 at the end. pixelEnd receives where the pixels end.
inline std::vector<uint8_t> BuildRecord(const RecordSpec& spec, size_t* pPixelEnd = nullptr) {
    size_t at = 16;
    int w = spec.width, h = spec.height;
    for (int level = 0; level <= spec.mipmaps; ++level) {
        at += FixtureLevelBytes(spec.code, w, h);
        if (spec.mipmaps > 0) at = (at + 15) / 16 * 16;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    if (pPixelEnd) *pPixelEnd = at;
    const size_t paletteAt = at;
    const size_t paletteSize = spec.paletteCode ? 16 + spec.paletteColours * FixturePaletteColourBytes(spec.paletteCode) : 0;
    const size_t textAt = paletteAt + paletteSize;
    const std::string text = "kit by the tests";
    const size_t end = (textAt + (spec.text ? 8 + text.size() : 0) + 3) / 4 * 4;
    std::vector<uint8_t> b(end, 0);
    b[0] = spec.code;
    FixturePut16(b, 4, static_cast<uint32_t>(spec.width));
    FixturePut16(b, 6, static_cast<uint32_t>(spec.height));
    FixturePut16(b, 8, 11);
    FixturePut16(b, 10, 22);
    FixturePut16(b, 12, 33);
    FixturePut16(b, 14, static_cast<uint32_t>(spec.mipmaps) << 12 | 44);
    size_t last = 0;  // the record whose distance field points at the next
    auto chain = [&](size_t next) {
        FixturePut24(b, last + 1, static_cast<uint32_t>(next - last));
        last = next;
    };
    if (spec.paletteCode) {
        chain(paletteAt);
        b[paletteAt] = spec.paletteCode;
        FixturePut16(b, paletteAt + 4, static_cast<uint32_t>(spec.paletteColours));
        FixturePut16(b, paletteAt + 6, 1);
        FixturePut16(b, paletteAt + 8, static_cast<uint32_t>(spec.paletteColours));
    }
    if (spec.text) {
        chain(textAt);
        b[textAt] = 0x6F;
        FixturePut16(b, textAt + 4, static_cast<uint32_t>(text.size()));
        for (size_t i = 0; i < text.size(); ++i) b[textAt + 8 + i] = static_cast<uint8_t>(text[i]);
    }
    return b;
}

// A whole palette record (a "!pal" entry): the colours given as R, G, B, A in the kind's own layout.
inline std::vector<uint8_t> BuildPaletteRecord(uint8_t code, const std::vector<PictureColour>& colours) {
    std::vector<uint8_t> b(16, 0);
    b[0] = code;
    FixturePut16(b, 4, static_cast<uint32_t>(colours.size()));
    FixturePut16(b, 8, static_cast<uint32_t>(colours.size()));
    for (PictureColour c : colours) {
        const uint8_t r = ColourChannel(c, 0), g = ColourChannel(c, 1), bl = ColourChannel(c, 2), a = ColourChannel(c, 3);
        if (code == 0x24) b.insert(b.end(), {r, g, bl});
        if (code == 0x22) b.insert(b.end(), {static_cast<uint8_t>(r >> 2), static_cast<uint8_t>(g >> 2), static_cast<uint8_t>(bl >> 2)});
        if (code == 0x2A) b.insert(b.end(), {bl, g, r, a});
    }
    return b;
}

// Gradients in each channel, a hard-edged square, a transparent band and a half-transparent corner.
inline CPictureImage FixtureImage(int w, int h) {
    CPictureImage image;
    image.Resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(x * 255 / (w > 1 ? w - 1 : 1));
            p[1] = static_cast<uint8_t>(y * 255 / (h > 1 ? h - 1 : 1));
            p[2] = static_cast<uint8_t>((x + y) * 255 / (w + h));
            p[3] = 255;
            if (x >= w / 4 && x < w / 2 && y >= h / 4 && y < h / 2) p[0] = 250, p[1] = 10, p[2] = 10;
            if (y >= h - h / 8) p[3] = 0;
            if (x < w / 8 && y < h / 8) p[3] = 128;
        }
    return image;
}

// The largest difference of one channel over all pixels.
inline int MaxChannelError(const CPictureImage& a, const CPictureImage& b, int channel) {
    int worst = 0;
    for (size_t i = channel; i < a.m_rgba.size(); i += 4) worst = std::max(worst, std::abs(a.m_rgba[i] - b.m_rgba[i]));
    return worst;
}

// Peak signal-to-noise ratio over R, G and B of the pixels that a is opaque at (in dB; 99 for equal pictures).
inline double PsnrOpaque(const CPictureImage& a, const CPictureImage& b) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = 0; i < a.m_rgba.size(); i += 4) {
        if (a.m_rgba[i + 3] < 255) continue;
        for (int c = 0; c < 3; ++c) {
            const double d = a.m_rgba[i + c] - b.m_rgba[i + c];
            sum += d * d;
        }
        n += 3;
    }
    if (n == 0 || sum == 0) return 99;
    return 10 * std::log10(255.0 * 255.0 / (sum / static_cast<double>(n)));
}

// FNV-1a over the pixels: pins a decoded picture.
inline uint64_t PixelHash(const CPictureImage& image) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t v : image.m_rgba) h = (h ^ v) * 1099511628211ull;
    return h ^ (static_cast<uint64_t>(image.m_nWidth) << 32 | static_cast<uint32_t>(image.m_nHeight));
}
