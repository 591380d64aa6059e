// path.h: the folder part of a path. Both '\' and '/' separate folders: Windows takes either, and the Linux
// build is given either.
#pragma once
#include <cstddef>

// Length of the folder part, its last separator included; 0 when the path names no folder.
size_t FolderPartLength(const char* pszPath);
