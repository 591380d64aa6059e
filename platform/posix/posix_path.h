// posix_path.h: the posix backend's view of a Windows-style path.
#pragma once
#include <string>

// The path with every '\' turned into '/'.
std::string ToPosixPath(const char* pszPath);
