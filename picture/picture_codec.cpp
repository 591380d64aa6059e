// picture_codec.cpp: decoding and encoding of whole records, on top of the record layout and the codecs.
#include "picture/picture_codec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "picture/dxt_codec.h"
#include "picture/picture_format.h"
#include "picture/picture_record.h"
#include "picture/pixel_codec.h"
#include "picture/quantizer.h"

namespace {

// Turns a picture record into RGBA and puts RGBA back into a record. Decoding shows a palette
// record as a swatch and otherwise the first level, through the codec its code selects. Encoding
// starts from a copy of the old record and overwrites only pixels and, where there is one, the
// attached palette, so layout and offsets stay as they were. Both ways get the colours of 8-bit
// pictures from PaletteOf.
constexpr int kSwatchColumns = 16;

bool IsDxt(uint8_t nCode) {
    return nCode == kPicDxt1 || nCode == kPicDxt3;
}

// The colours an 8-bit picture shows: its own palette, else the shared one.
bool PaletteOf(const PictureBytes& bytes, const PictureRecord& record, std::vector<PictureColour>& colours,
               uint8_t& nKind, std::string& why) {
    // An attached palette goes before the shared one; nKind receives its code, which EncodePicture
    // needs to write the colours back in the same form.
    if (record.m_nPalette >= 0) {
        const AttachedRecord& pal = record.m_attached[static_cast<size_t>(record.m_nPalette)];
        nKind = pal.m_nCode;
        return ReadPaletteColours(bytes.m_pRecord + pal.m_nOffset, pal.m_nSize, colours, why);
    }
    if (!bytes.m_pShared) {
        why = "8-bit picture without a palette (none attached, no shared !pal)";
        return false;
    }
    nKind = bytes.m_nShared > 0 ? bytes.m_pShared[0] : 0;
    if (!ReadPaletteColours(bytes.m_pShared, bytes.m_nShared, colours, why)) {
        why = "shared !pal: " + why;
        return false;
    }
    return true;
}

bool DecodeSwatch(const PictureBytes& bytes, CPictureImage& image, std::string& why) {
    std::vector<PictureColour> colours;
    if (!ReadPaletteColours(bytes.m_pRecord, bytes.m_nRecord, colours, why)) return false;
    // Rounds up to whole rows of 16: 20 colours take 2 rows, 256 take 16.
    const int nRows = static_cast<int>((colours.size() + kSwatchColumns - 1) / kSwatchColumns);
    image.Resize(kSwatchColumns, nRows);
    // As the swatch is 16 wide, colour i falls at column i % 16, row i / 16 without further
    // arithmetic.
    for (size_t i = 0; i < colours.size(); ++i)
        for (int c = 0; c < 4; ++c) image.m_rgba[4 * i + c] = ColourChannel(colours[i], c);
    return true;
}

// pRgba must have room for w * h * 4 bytes. The palette is read for 8-bit pictures only and may be
// empty for the other codes.
void DecodeLevel(uint8_t nCode, const uint8_t* pPixels, int w, int h, const std::vector<PictureColour>& palette,
                 uint8_t* pRgba) {
    const size_t nPixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (IsDxt(nCode))
        DecodeDxt(nCode, pPixels, w, h, pRgba);
    else if (nCode == kPicIndexed8)
        DecodeIndexedPixels(pPixels, nPixels, palette.data(), palette.size(), pRgba);
    else
        DecodeDirectPixels(nCode, pPixels, nPixels, pRgba);
}

}  // namespace

// Averages squares of 2 x 2 pixels. Sides are halved rounding down but stay at least 1, so 5 x 3
// becomes 2 x 1 and the odd last column and row are left out.
CPictureImage HalvePicture(const CPictureImage& image) {
    CPictureImage half;
    half.Resize(std::max(1, image.m_nWidth / 2), std::max(1, image.m_nHeight / 2));
    for (int y = 0; y < half.m_nHeight; ++y)
        for (int x = 0; x < half.m_nWidth; ++x) {
            // The limit matters when a side is 1 pixel long: both samples then fall on the same
            // pixel instead of outside the picture.
            const int x0 = std::min(2 * x, image.m_nWidth - 1), x1 = std::min(2 * x + 1, image.m_nWidth - 1);
            const int y0 = std::min(2 * y, image.m_nHeight - 1), y1 = std::min(2 * y + 1, image.m_nHeight - 1);
            for (int c = 0; c < 4; ++c) {
                const int nSum =
                    image.Pixel(x0, y0)[c] + image.Pixel(x1, y0)[c] + image.Pixel(x0, y1)[c] + image.Pixel(x1, y1)[c];
                // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1.
                half.Pixel(x, y)[c] = static_cast<uint8_t>((nSum + 2) / 4);
            }
        }
    return half;
}

bool DecodePicture(const PictureBytes& bytes, CPictureImage& image, std::string& why) {
    // Palette records are told apart by their first byte before the record is read as a picture,
    // since they hold colours and no pixel levels.
    if (bytes.m_nRecord > 0 && IsPaletteCode(bytes.m_pRecord[0])) return DecodeSwatch(bytes, image, why);
    PictureRecord record;
    if (!ReadPictureRecord(bytes.m_pRecord, bytes.m_nRecord, record, why)) return false;
    std::vector<PictureColour> palette;
    uint8_t nKind = 0;
    if (record.m_nCode == kPicIndexed8 && !PaletteOf(bytes, record, palette, nKind, why)) return false;
    const PictureLevel& level = record.m_levels[0];
    image.Resize(level.m_nWidth, level.m_nHeight);
    DecodeLevel(record.m_nCode, bytes.m_pRecord + level.m_nOffset, level.m_nWidth, level.m_nHeight, palette,
                image.m_rgba.data());
    return true;
}

// Every failure returns before out is assigned, so a refused picture leaves the caller's buffer as
// it was.
bool EncodePicture(const PictureBytes& bytes, const CPictureImage& image, std::vector<uint8_t>& out, std::string& why) {
    PictureRecord record;
    if (!ReadPictureRecord(bytes.m_pRecord, bytes.m_nRecord, record, why)) return false;
    // The sizes must be equal because the pixels go into the space the old ones took; nothing is
    // scaled to fit.
    if (image.m_nWidth != record.m_nWidth || image.m_nHeight != record.m_nHeight) {
        char sz[96];
        std::snprintf(sz, sizeof(sz), "the new picture is %dx%d, the picture is %dx%d", image.m_nWidth, image.m_nHeight,
                      record.m_nWidth, record.m_nHeight);
        why = sz;
        return false;
    }
    std::vector<PictureColour> palette;
    uint8_t nKind = 0;
    // Only an attached palette is chosen anew. The shared one lies outside the record written
    // here, so its colours are kept and the pixels are matched to them.
    if (record.m_nCode == kPicIndexed8) {
        if (!PaletteOf(bytes, record, palette, nKind, why)) return false;
        if (record.m_nPalette >= 0) {
            // Its own palette is chosen anew, in the colours its kind can hold, with as many colours as it had.
            palette = ChoosePalette(image.m_rgba.data(), image.m_rgba.size() / 4, palette.size());
            // Rounding comes before the pixels are mapped, so each one is matched against the
            // colour that will really be stored.
            for (PictureColour& c : palette) c = RoundToPaletteKind(nKind, c);
        }
    }
    out.assign(bytes.m_pRecord, bytes.m_pRecord + bytes.m_nRecord);
    if (record.m_nCode == kPicIndexed8 && record.m_nPalette >= 0) {
        const AttachedRecord& pal = record.m_attached[static_cast<size_t>(record.m_nPalette)];
        // Writes the colours behind the palette's header, which stays as copied.
        EncodePaletteColours(nKind, palette.data(), palette.size(), out.data() + pal.m_nOffset + kPicHeaderSize);
    }
    CPictureImage level = image;
    // Each further level is made from the one before, not from the full picture: the third level
    // of a 64 x 64 picture is 16 x 16. This relies on the record's levels halving the way
    // HalvePicture does, since the sizes used below come from the record.
    for (size_t i = 0; i < record.m_levels.size(); ++i) {
        if (i > 0) level = HalvePicture(level);
        const PictureLevel& at = record.m_levels[i];
        uint8_t* pOut = out.data() + at.m_nOffset;
        const size_t nPixels = static_cast<size_t>(at.m_nWidth) * static_cast<size_t>(at.m_nHeight);
        if (IsDxt(record.m_nCode))
            EncodeDxt(record.m_nCode, level.m_rgba.data(), at.m_nWidth, at.m_nHeight, pOut);
        else if (record.m_nCode == kPicIndexed8)
            MapToPalette(level.m_rgba.data(), nPixels, palette, pOut);
        else
            EncodeDirectPixels(record.m_nCode, level.m_rgba.data(), nPixels, pOut);
    }
    return true;
}
