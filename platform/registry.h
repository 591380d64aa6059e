// registry.h: reading string values of the Windows registry. Read access only: asking for more fails for
// every user who is not an administrator. Elsewhere there is no registry and every read answers "not there".
#pragma once

enum class RegRoot { CurrentUser, LocalMachine };

// Reads a string value into pszOut (nSize bytes, always terminated). Looks in the 32-bit view first, where
// 32-bit installers write, then in the 64-bit view. False when neither holds the value.
bool PlatReadRegistryString(RegRoot root, const char* pszKey, const char* pszValue, char* pszOut, int nSize);
