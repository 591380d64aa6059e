// text.h: bounded string copy; ASCII case folding, the only case rule the system uses, comes from the platform.
#pragma once
#include <cstddef>

#include "platform/ascii.h"

// Copies at most nSize - 1 characters and always terminates. True when the whole source fitted.
bool SafeCopy(char* pszDest, size_t nSize, const char* pszSource);
// Appends within the buffer's size; true when the whole source fitted.
bool SafeAppend(char* pszDest, size_t nSize, const char* pszSource);
