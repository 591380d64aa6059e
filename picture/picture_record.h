// picture_record.h: where the parts of one picture record lie: its pixels (the picture and its mipmaps), its
// attached records and its palette. Reading checks every part against the bytes the record has, so a record
// that claims more than it holds is refused before any pixel is touched.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One picture of the record: the picture itself (level 0) or one of its mipmaps.
struct PictureLevel {
    size_t m_nOffset;  // from the start of the record
    size_t m_nSize;
    int m_nWidth;
    int m_nHeight;
};

struct AttachedRecord {
    size_t m_nOffset;  // from the start of the record
    size_t m_nSize;    // up to the next attached record, or to the end of the record's bytes
    uint8_t m_nCode;
};

struct PictureRecord {
    uint8_t m_nCode = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<PictureLevel> m_levels;
    std::vector<AttachedRecord> m_attached;
    int m_nPalette = -1;  // index into m_attached of an 8-bit picture's own palette, -1 for none
};

// The bytes of one level of a picture of that type and size; 0 for a type that is not a picture. 64-bit: the
// sides come from the file, and on the 32-bit build their product would wrap.
uint64_t PictureLevelBytes(uint8_t nCode, int nWidth, int nHeight);
// Pictures of more pixels are refused: their RGBA form (4 bytes a pixel) must fit the memory of a 32-bit program.
constexpr uint64_t kMaxPicturePixels = uint64_t{1} << 24;
bool IsPictureCode(uint8_t nCode);
bool IsPaletteCode(uint8_t nCode);
// A short name of the record type for report lines ("8-bit", "DXT1"); "?" when unknown.
const char* PictureCodeName(uint8_t nCode);

// Reads the record in pData[0, nSize). False with the reason (a short phrase for a report line) when the record
// is not a picture of a covered type, is compressed, or claims more than it holds.
bool ReadPictureRecord(const uint8_t* pData, size_t nSize, PictureRecord& record, std::string& why);

// A palette record at pData[0, nSize) (an attached one, or a whole "!pal" entry): its colours in the order
// stored. False with the reason when it is not a palette of a covered kind or is cut short.
bool ReadPaletteColours(const uint8_t* pData, size_t nSize, std::vector<uint32_t>& colours, std::string& why);
// Bytes a colour of that palette kind takes; 0 for an unknown kind.
size_t PaletteColourBytes(uint8_t nCode);
