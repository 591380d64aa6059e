// find_files.cpp (win32): FindFirstFileA/FindNextFileA, in the order the file system returns.
#include "platform/find_files.h"

#include <windows.h>

#include <cstring>

// A pattern that matches nothing makes FindFirstFileA fail and so gives false, yet true can come
// with an empty list when only "." and ".." matched.
bool PlatFindFiles(const char* pszPattern, std::vector<PlatFoundFile>& found) {
    found.clear();
    if (!pszPattern) return false;
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(pszPattern, &data);
    if (h == INVALID_HANDLE_VALUE) return false;
    do {
        // In a do-while loop, continue jumps to the condition, so FindNextFileA still moves past
        // the skipped entry.
        if (!std::strcmp(data.cFileName, ".") || !std::strcmp(data.cFileName, "..")) continue;
        PlatFoundFile f{};
        static_assert(sizeof(f.szName) == sizeof(data.cFileName), "both hold MAX_PATH");
        std::memcpy(f.szName, data.cFileName, sizeof(f.szName));
        f.szName[sizeof(f.szName) - 1] = 0;
        f.bDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        f.nSizeLow = data.nFileSizeLow;
        found.push_back(f);
    } while (FindNextFileA(h, &data));
    FindClose(h);
    return true;
}
