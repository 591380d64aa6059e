// registry.cpp (posix): there is no registry, so no value is ever there.
#include "platform/registry.h"

bool PlatReadRegistryString(RegRoot, const char*, const char*, char* pszOut, int nSize) {
    if (pszOut && nSize > 0) pszOut[0] = '\0';
    return false;
}
