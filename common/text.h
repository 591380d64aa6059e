// text.h: bounded string copy and line building; ASCII case folding, the only case rule the system uses, comes
// from the platform.
#pragma once
#include <cstddef>

#include "platform/ascii.h"

// Copies at most nSize - 1 characters and always terminates. True when the whole source fitted.
bool SafeCopy(char* pszDest, size_t nSize, const char* pszSource);
// Appends within the buffer's size; true when the whole source fitted.
bool SafeAppend(char* pszDest, size_t nSize, const char* pszSource);

// Every log and report line: 1023 characters and the terminator.
constexpr size_t kLineSize = 1024;

// Lets the compiler check a printf-style call. The archetype comes from the build (common/CMakeLists.txt):
// mingw's "printf" means the Microsoft forms, which lack the C99 ones the code uses.
#define KICKORA_PRINTF(nFormat, nFirstArg) __attribute__((format(KICKORA_PRINTF_ARCHETYPE, nFormat, nFirstArg)))

// Appends printf-style text within the buffer; a line too long is cut, as everywhere in this program. A buffer
// already full (or unterminated within nSize) is left as it is.
void AppendFormat(char* pszLine, size_t nSize, const char* pszFormat, ...) KICKORA_PRINTF(3, 4);
