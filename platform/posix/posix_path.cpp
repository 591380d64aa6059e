/*
 * Rewrites backslashes in a copy; a null path becomes empty.
 */
#include "platform/posix/posix_path.h"

std::string ToPosixPath(const char* pszPath) {
    std::string s = pszPath ? pszPath : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}
