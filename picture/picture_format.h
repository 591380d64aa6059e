// picture_format.h: the layout of one picture record inside an FSH archive entry, as EA's games of 1998-2003
// store it. Every number is little-endian.
//
// Sources, read for this layout and agreeing where not said otherwise:
//  [A] Denis Auroux, FSHTool 1.00 (fshtool.c, GPL), the reference converter of the Need for Speed community:
//      record codes, palette kinds and their byte order, attachments, mipmaps ("multiscale") and their padding.
//  [B] The SC4D Encyclopaedia, "FSH Format" (DarkMatter and Karybdis; edits by Null45 and Jondor): the header
//      fields, the block size as the distance to the next attachment (zero when none), the mipmap count in the
//      top four bits of the last field, the "!pal" entry as the archive's shared palette.
//  [C] AndyGura/nfs-resources-converter, resources/README.md and resources/eac/palettes.py (Apache-2.0): the
//      palette record's fields, the 6-bit colours of the DOS palette, code 0x7C after 8-bit pictures.
//  [D] Nicholas Hayes, FshThumbnailHandler (GPL): the same palette kinds and byte orders as [A]; an attached
//      palette is preferred to the shared one.
// Where the notes disagree: [C]'s 24-bit *picture* colours are little-endian (stored B, G, R) while its 24-bit
// palette is big-endian (R, G, B), and [A] and [D] agree with that; the DOS palette of the title screen of
// The Need for Speed (testdata GTITLE.FSH) comes out in its true colours only as R, G, B, each of 6 bits.
#pragma once
#include <cstddef>
#include <cstdint>

// The record header, 16 bytes at the start of the entry.
constexpr size_t kPicHeaderSize = 16;
constexpr size_t kPicCodeField = 0;     // 1 byte: the record type; bit 7 set: the pixels are compressed (QFS)
constexpr size_t kPicNextField = 1;     // 3 bytes: distance to the first attached record, 0 for none
constexpr size_t kPicWidthField = 4;    // 2 bytes
constexpr size_t kPicHeightField = 6;   // 2 bytes
constexpr size_t kPicCenterXField = 8;  // 2 bytes, kept as they are
constexpr size_t kPicCenterYField = 10;
constexpr size_t kPicPosXField = 12;
constexpr size_t kPicPosYField = 14;  // 2 bytes: position in the low 12 bits, mipmap count in the top 4 [B]
constexpr unsigned kPicMipShift = 12;
constexpr uint8_t kPicCompressedBit = 0x80;

// Picture record types [A][B]. Colours of the direct kinds are stored with blue in the lowest bits.
enum PictureCode : uint8_t {
    kPicIndexed8 = 0x7B,  // one byte per pixel, an index into its attached palette or the shared "!pal"
    kPicArgb32 = 0x7D,    // bytes B, G, R, A
    kPicRgb24 = 0x7F,     // bytes B, G, R
    kPicRgb565 = 0x78,    // 16 bits: R 15-11, G 10-5, B 4-0
    kPicArgb1555 = 0x7E,  // 16 bits: A 15 (set: opaque), R 14-10, G 9-5, B 4-0
    kPicArgb4444 = 0x6D,  // 16 bits: A 15-12, R 11-8, G 7-4, B 3-0
    kPicDxt1 = 0x60,      // 4x4 blocks of 8 bytes (S3TC)
    kPicDxt3 = 0x61,      // 4x4 blocks of 16 bytes: 4-bit alpha, then a DXT1 colour block
};

// Attached records follow the pixels, each with a header whose first byte is its kind and whose next three bytes
// give the distance to the next attached record (0: the last). A palette is a record of 16 header bytes whose
// width field holds the number of colours, then the colours [A][C].
enum PaletteCode : uint8_t {
    kPalRgb24 = 0x24,     // bytes R, G, B
    kPalDos24 = 0x22,     // bytes R, G, B, each 0-63
    kPalArgb32 = 0x2A,    // bytes B, G, R, A
    kPalArgb1555 = 0x2D,  // 16 bits as kPicArgb1555
    kPalRgb565 = 0x29,    // 16 bits as kPicRgb565
};
constexpr int kPalMaxColours = 256;
// The directory ID of the archive's shared palette [B].
constexpr char kSharedPaletteId[] = "!pal";

// Mipmaps: the count (top four bits of kPicPosYField) of smaller copies that follow the picture, each half the
// size of the one before (at least one pixel). With mipmaps, each level starts on a multiple of 16 bytes from
// the start of the record [A].
constexpr size_t kPicMipAlign = 16;
