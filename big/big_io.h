// big_io.h: the few stream operations that archive writing shares.
#pragma once
#include <cstdint>
#include <cstdio>

// fseek takes a long, which is 32 bits on Windows: positions beyond it are refused.
bool SeekTo(FILE* pFile, uint32_t nPos);
void WriteZeros(FILE* pFile, uint32_t nCount);
bool WriteBe32At(FILE* pFile, uint32_t nPos, uint32_t nValue);
