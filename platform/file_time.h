// file_time.h: a file's modification time.
#pragma once
#include <cstdint>

// The modification time in 100-nanosecond ticks since 1970-01-01 00:00 UTC (so a time at or before 1970 is
// 0 or less). False when the file's status cannot be read.
bool PlatGetFileTime(const char* pszPath, int64_t* pTime);
