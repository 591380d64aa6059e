// big_format.h: the on-disk layout of a BIG archive; every number is big-endian.
//   header | directory records | 2 zero bytes | each entry's data, followed by 1-8 zero bytes that end it on
//   a multiple of 8 (8 when it already ends on one)
#pragma once
#include <cstdint>

constexpr uint32_t kBigHeaderSize = 16;
constexpr uint32_t kBigMagicOffset = 0;
constexpr uint32_t kBigArchiveSizeOffset = 4;
constexpr uint32_t kBigCountOffset = 8;
constexpr uint32_t kBigDirEndOffset = 12;  // the end of the directory, as this system writes it
constexpr char kBigMagic[4] = {'B', 'I', 'G', 'F'};

// A directory record: the data offset, the data size, then the name up to its NUL.
constexpr uint32_t kBigRecordOffsetField = 0;
constexpr uint32_t kBigRecordSizeField = 4;
constexpr uint32_t kBigRecordNameOffset = 8;
// Offset, size and at least the NUL of the name.
constexpr uint32_t kBigMinRecordSize = kBigRecordNameOffset + 1;

// The zero bytes between the directory and the first entry's data.
constexpr uint32_t kBigDirectoryGap = 2;
// Every entry's data is followed by zeros up to the next multiple of this.
constexpr uint32_t kBigAlign = 8;
