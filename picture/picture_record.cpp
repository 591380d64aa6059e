// picture_record.cpp: the record's parts located and checked, and palette records read.
#include "picture/picture_record.h"

#include <cstdio>

#include "picture/picture_format.h"
#include "picture/pixel_codec.h"

namespace {

// Built byte by byte, so the result depends neither on the host's byte order nor on the alignment
// of p.
uint32_t Load16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}
// Takes the low 16 bits from Load16 and adds the third byte on top. It reads three bytes only, so
// the type byte or data next to a distance field never gets into the value.
uint32_t Load24(const uint8_t* p) {
    return Load16(p) | static_cast<uint32_t>(p[2]) << 16;
}

// Rounds n up to a multiple of nAlign, which must not be zero; a multiple stays as it is. With 16,
// 36 becomes 48 and 48 stays 48.
size_t AlignUp(size_t n, size_t nAlign) {
    return (n + nAlign - 1) / nAlign * nAlign;
}

// pszFormat must hold exactly one conversion for an unsigned value. Text beyond 95 characters is
// cut off by snprintf, never written past the buffer.
std::string Phrase(const char* pszFormat, unsigned nValue) {
    char sz[96];
    std::snprintf(sz, sizeof(sz), pszFormat, nValue);
    return sz;
}

// The attached records, each reaching to the next or to the end. Distances are positive, so the walk ends.
bool ReadAttachments(const uint8_t* pData, size_t nSize, size_t nFirst, PictureRecord& record, std::string& why) {
    // Offsets count from the start of the record, so 0 would be the picture's own header and can
    // serve as the end mark. A picture without attachments passes 0 and the loop does not run.
    size_t nAt = nFirst;
    while (nAt != 0) {
        // The type byte and the three distance bytes must lie within the record before they are
        // read.
        if (nAt + 4 > nSize) {
            why = "attached record lies outside the picture's room";
            return false;
        }
        const size_t nNext = Load24(pData + nAt + 1);
        // The stored distance counts from this attachment, not from the record's start. The last
        // one takes all that is left: an attachment at 1040 with distance 0 in a record of 2080
        // bytes is 1040 bytes long.
        const size_t nEnd = nNext ? nAt + nNext : nSize;
        if (nEnd > nSize) {
            why = "attached record lies outside the picture's room";
            return false;
        }
        record.m_attached.push_back({nAt, nEnd - nAt, pData[nAt]});
        nAt = nNext ? nEnd : 0;
    }
    return true;
}

}  // namespace

// A single pixel takes at least one byte in each covered type, so a size of 0 can only mean an
// unknown code. A type added to PictureLevelBytes is therefore accepted here at once, and the
// decoders have to know it too.
bool IsPictureCode(uint8_t nCode) {
    return PictureLevelBytes(nCode, 1, 1) != 0;
}

bool IsPaletteCode(uint8_t nCode) {
    return PaletteColourBytes(nCode) != 0;
}

uint64_t PictureLevelBytes(uint8_t nCode, int nWidth, int nHeight) {
    const uint64_t w = static_cast<uint64_t>(nWidth);
    const uint64_t h = static_cast<uint64_t>(nHeight);
    // Blocks that are only partly covered count in full: 5x3 pixels need 2x1 blocks, 16 bytes as
    // DXT1, and a 1x1 mipmap still takes a whole block.
    const uint64_t nBlocks = ((w + 3) / 4) * ((h + 3) / 4);
    switch (nCode) {
    case kPicIndexed8:
        return w * h;
    case kPicArgb32:
        return 4 * w * h;
    case kPicRgb24:
        return 3 * w * h;
    case kPicRgb565:
    case kPicArgb1555:
    case kPicArgb4444:
        return 2 * w * h;
    case kPicDxt1:
        return 8 * nBlocks;
    case kPicDxt3:
        return 16 * nBlocks;
    default:
        return 0;
    }
}

// Covers the palette kinds as well as the pictures. The names are string literals, so the caller
// never frees them.
const char* PictureCodeName(uint8_t nCode) {
    switch (nCode) {
    case kPicIndexed8:
        return "8-bit";
    case kPicArgb32:
        return "32-bit";
    case kPicRgb24:
        return "24-bit";
    case kPicRgb565:
        return "16-bit 5:6:5";
    case kPicArgb1555:
        return "16-bit 1:5:5:5";
    case kPicArgb4444:
        return "16-bit 4:4:4:4";
    case kPicDxt1:
        return "DXT1";
    case kPicDxt3:
        return "DXT3";
    case kPalRgb24:
        return "24-bit palette";
    case kPalDos24:
        return "DOS palette";
    case kPalArgb32:
        return "32-bit palette";
    case kPalArgb1555:
        return "16-bit palette";
    case kPalRgb565:
        return "16-bit 5:6:5 palette";
    default:
        return "?";
    }
}

size_t PaletteColourBytes(uint8_t nCode) {
    switch (nCode) {
    case kPalRgb24:
    case kPalDos24:
        return 3;
    case kPalArgb32:
        return 4;
    case kPalArgb1555:
    case kPalRgb565:
        return 2;
    default:
        return 0;
    }
}

// Checks the header, lays out the levels one after another from byte 16, then walks the
// attachments and picks the palette. The record holds offsets, not pointers or copies, so pData is
// needed again to get at the bytes. After a failure the record may be partly filled and should not
// be used.
bool ReadPictureRecord(const uint8_t* pData, size_t nSize, PictureRecord& record, std::string& why) {
    record = PictureRecord{};
    if (nSize < kPicHeaderSize) {
        why = "picture record is cut short";
        return false;
    }
    const uint8_t nCode = pData[kPicCodeField];
    // Tested before the type, since a code with this bit set matches no picture type and would
    // otherwise be reported as an unknown one.
    if (nCode & kPicCompressedBit) {
        why = "compressed picture, not supported";
        return false;
    }
    if (!IsPictureCode(nCode)) {
        why = IsPaletteCode(nCode) ? std::string("a palette, not a picture")
                                   : Phrase("picture type 0x%02X is not supported", nCode);
        return false;
    }
    record.m_nCode = nCode;
    record.m_nWidth = static_cast<int>(Load16(pData + kPicWidthField));
    record.m_nHeight = static_cast<int>(Load16(pData + kPicHeightField));
    if (record.m_nWidth == 0 || record.m_nHeight == 0) {
        why = "picture has no pixels";
        return false;
    }
    // The product is taken in 64 bits because both sides can reach 65535. A picture of 4096x4096
    // is exactly at the limit and still passes.
    if (static_cast<uint64_t>(record.m_nWidth) * static_cast<uint64_t>(record.m_nHeight) > kMaxPicturePixels) {
        char sz[96];
        std::snprintf(sz, sizeof(sz), "picture too large to convert (%dx%d)", record.m_nWidth, record.m_nHeight);
        why = sz;
        return false;
    }
    // The shift drops the 12 position bits and leaves a count of 0 to 15.
    const int nMipmaps = static_cast<int>(Load16(pData + kPicPosYField) >> kPicMipShift);
    const size_t nNext = Load24(pData + kPicNextField);
    // The pixels end before the first attached record, or else within the record's bytes.
    const size_t nPixelsEnd = nNext ? nNext : nSize;
    if (nPixelsEnd > nSize) {
        why = "attached record lies outside the picture's room";
        return false;
    }
    size_t nAt = kPicHeaderSize;
    int w = record.m_nWidth;
    int h = record.m_nHeight;
    // Level 0 is the picture itself, so the loop runs once even when there are no mipmaps.
    for (int nLevel = 0; nLevel <= nMipmaps; ++nLevel) {
        const uint64_t nBytes = PictureLevelBytes(nCode, w, h);
        // The first test keeps the subtraction in the second from wrapping below zero. The second
        // also catches a start that alignment has moved past the end, and a first attachment
        // placed inside the header.
        if (nBytes > nPixelsEnd || nAt > nPixelsEnd - nBytes) {
            why = Phrase("picture claims more bytes than its record holds (%u)", static_cast<unsigned>(nSize));
            return false;
        }
        record.m_levels.push_back({nAt, static_cast<size_t>(nBytes), w, h});
        nAt += nBytes;
        // The header's 16 bytes already align level 0. For an 8-bit 4x4 picture with mipmaps, the
        // levels start at 16, 32 and 48: the 2x2 level ends at 36 and is followed by 12 bytes of
        // padding.
        if (nMipmaps > 0) nAt = AlignUp(nAt, kPicMipAlign);
        // Odd sides round down, so 5 goes to 2 and then 1, where it stays however many levels
        // follow.
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    if (!ReadAttachments(pData, nSize, nNext, record, why)) return false;
    // Only the first attached palette counts, and other kinds of attachment are passed over. If
    // there is none, m_nPalette stays -1, which is no error here.
    if (nCode == kPicIndexed8) {
        for (size_t i = 0; i < record.m_attached.size() && record.m_nPalette < 0; ++i)
            if (IsPaletteCode(record.m_attached[i].m_nCode)) record.m_nPalette = static_cast<int>(i);
    }
    return true;
}

bool ReadPaletteColours(const uint8_t* pData, size_t nSize, std::vector<uint32_t>& colours, std::string& why) {
    colours.clear();
    if (nSize < kPicHeaderSize) {
        why = "palette record is cut short";
        return false;
    }
    const uint8_t nCode = pData[kPicCodeField];
    const size_t nColourBytes = PaletteColourBytes(nCode);
    if (nColourBytes == 0) {
        why = Phrase("palette type 0x%02X is not supported", nCode);
        return false;
    }
    const size_t nCount = Load16(pData + kPicWidthField);
    // The size check above keeps the subtraction from wrapping, and the limit of 256 colours keeps
    // the product small. A palette may hold fewer than 256 colours, so indices beyond
    // colours.size() are possible.
    if (nCount == 0 || nCount > static_cast<size_t>(kPalMaxColours) || nCount * nColourBytes > nSize - kPicHeaderSize) {
        why = "palette claims more colours than its record holds";
        return false;
    }
    colours.resize(nCount);
    DecodePaletteColours(nCode, pData + kPicHeaderSize, nCount, colours.data());
    return true;
}
