// text.h: bounded string copy and ASCII case folding, the only case rules the system uses.
#pragma once
#include <cstddef>

// Copies at most nSize - 1 characters and always terminates. True when the whole source fitted.
bool SafeCopy(char* pszDest, size_t nSize, const char* pszSource);
// Appends within the buffer's size; true when the whole source fitted.
bool SafeAppend(char* pszDest, size_t nSize, const char* pszSource);

char FoldAscii(char c);
// Compare with only A-Z and a-z folded; 0 when equal.
int CompareNoCase(const char* a, const char* b);
int CompareNoCaseN(const char* a, const char* b, size_t n);
