// fsh_format.h: the on-disk layout of an FSH archive and small helpers shared by the archive's operations.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t kFshHeaderSize = 16;
constexpr size_t kFshMagicOffset = 0;
constexpr size_t kFshArchiveSizeOffset = 4;
constexpr size_t kFshCountOffset = 8;
constexpr size_t kFshDirIdOffset = 12;
constexpr size_t kFshRecordSize = 8;  // four ID bytes, then the data offset
constexpr char kFshMagic[4] = {'S', 'H', 'P', 'I'};
constexpr char kFshRebuildDirId[4] = {'G', 'I', 'M', 'X'};
// Pictures of a rebuilt archive start on multiples of this.
constexpr int32_t kFshAlign = 8;

// Every line is composed in a buffer of this size.
constexpr size_t kFshLineSize = 1024;

// Writes n zero bytes; false on a write error.
bool FshWriteZeros(FILE* pOut, int64_t n);

// Copies nLength bytes of the file at pszPath from nStart into pOut. Refuses (false, nothing written) a
// negative start or length and a range whose end does not fit a 32-bit offset.
bool FshCopyRange(FILE* pOut, const char* pszPath, int64_t nStart, int64_t nLength);

