// wildcard.h: the Windows file-name match of '*' and '?' (with the DOS rules for '.', so "*.*" matches every
// name and "*." matches names without an extension), letter case ignored. Used by the posix file search.
#pragma once

bool PlatWildcardMatch(const char* pszPattern, const char* pszName);
