// ascii.h: letter case as the system compares names: only A-Z and a-z fold, every other byte is itself.
#pragma once
#include <cstddef>

inline char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compare with only A-Z and a-z folded, bytes as unsigned; 0 when equal, else the sign of the first difference.
int CompareNoCase(const char* a, const char* b);
int CompareNoCaseN(const char* a, const char* b, size_t n);
