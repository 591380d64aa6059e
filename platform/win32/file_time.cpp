// file_time.cpp (win32): the modification time from the file's attributes, without opening it (the game may
// hold its files open while it writes them).
#include "platform/file_time.h"

#include <windows.h>

namespace {
// FILETIME counts from 1601; the seam counts from 1970.
constexpr int64_t kTicks1601To1970 = 116444736000000000LL;
}  // namespace

bool PlatGetFileTime(const char* pszPath, int64_t* pTime) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!pszPath || !pTime || !GetFileAttributesExA(pszPath, GetFileExInfoStandard, &data)) return false;
    const uint64_t nTicks =
        (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    *pTime = static_cast<int64_t>(nTicks) - kTicks1601To1970;
    return true;
}
