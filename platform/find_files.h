// find_files.h: file search by a pattern whose last component may hold '*' and '?', with Windows rules.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/files.h"

struct PlatFoundFile {
    char szName[kMaxPath];  // name without folder, as stored on disk
    bool bDirectory;
    uint32_t nSizeLow;      // low 32 bits of the size
};

// All entries the search returns, in the order the system returns them. The posix backend sorts the names
// without regard to case, as NTFS returns them. "." and ".." are never returned, but count as found: the
// result is false only when nothing at all matched (or the folder is missing).
bool PlatFindFiles(const char* pszPattern, std::vector<PlatFoundFile>& found);
