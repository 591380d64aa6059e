// key_name.h: a key as the user reads it.
#pragma once
#include <cstddef>
#include <cstdint>

// "<the keyboard's name of the key> (<code as two hex digits>)", e.g. "Num - (6D)"; the code alone where the
// system has no name for it.
void FormatKeyName(uint8_t nVirtualKey, char* pszText, size_t nSize);
