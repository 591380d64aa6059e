// file_time.cpp (posix): the modification time from stat().
#include "platform/file_time.h"

#include <sys/stat.h>

#include "platform/posix/posix_path.h"

// A link gives its target's time, as stat follows links. 1.5 seconds after the start of 1970 gives
// 15000000.
bool PlatGetFileTime(const char* pszPath, int64_t* pTime) {
    struct stat st;
    if (!pszPath || !pTime || stat(ToPosixPath(pszPath).c_str(), &st) != 0) return false;
    *pTime = static_cast<int64_t>(st.st_mtim.tv_sec) * 10000000 + st.st_mtim.tv_nsec / 100;
    return true;
}
