// fsh_format.h: the on-disk layout of an FSH archive; every number is little-endian.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kFshHeaderSize = 16;
constexpr size_t kFshMagicOffset = 0;
constexpr size_t kFshArchiveSizeOffset = 4;
constexpr size_t kFshCountOffset = 8;
constexpr size_t kFshDirIdOffset = 12;
// A directory record: four ID bytes, then the data offset.
constexpr size_t kFshRecordSize = 8;
constexpr size_t kFshRecordIdField = 0;
constexpr size_t kFshRecordOffsetField = 4;
constexpr char kFshMagic[4] = {'S', 'H', 'P', 'I'};
constexpr char kFshRebuildDirId[4] = {'G', 'I', 'M', 'X'};
// Pictures of a rebuilt archive start on multiples of this.
constexpr int32_t kFshAlign = 8;
