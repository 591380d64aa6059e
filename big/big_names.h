// big_names.h: checks on names that come from an archive or a command line.
#pragma once

// False for a name that would write outside the current directory: absolute ('\' or '/' first), with a
// drive ("C:"), or with a ".." component.
bool IsSafeExportName(const char* pszName);

