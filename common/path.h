// path.h: rules on paths and file names: the folder part of a path, and names that Windows reserves. Both '\' and '/' separate folders: Windows takes either, and the Linux
// build is given either.
#pragma once
#include <cstddef>

// Length of the folder part, its last separator included; 0 when the path names no folder.
size_t FolderPartLength(const char* pszPath);

// True when a part of the path names a device on Windows: its base (up to the first dot, trailing blanks and
// dots dropped) is CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9, in any case ("com1.dat", "Aux .txt").
// Writing to such a name reaches the device, not a file.
bool IsDeviceName(const char* pszPath);
