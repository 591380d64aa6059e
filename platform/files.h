// files.h: files and folders by path. The posix backend turns every '\' of a path into '/', so scripts and
// archive paths written for Windows work unchanged on Linux.
#pragma once
#include <cstdio>

// Longest path the system stores: 259 characters and the terminator.
constexpr int kMaxPath = 260;

// fopen with a C stdio mode ("rb", "r+b", "w+b", ...).
FILE* PlatOpenFile(const char* pszPath, const char* pszMode);

// Writes the stream's buffers and asks the system to put the file on disk.
bool PlatFlushToDisk(FILE* pFile);

bool PlatDeleteFile(const char* pszPath);

enum class RenameResult { Ok, DestinationExists, Failed };
// Renames or moves a file or folder; never replaces an existing destination.
RenameResult PlatRenameFile(const char* pszFrom, const char* pszTo);

// Replaces pszTarget with pszSource in one atomic step (the target may or may not exist).
bool PlatReplaceFile(const char* pszSource, const char* pszTarget);

// Creates a new empty file with a unique name "<prefix><hex>.tmp" in the folder, as GetTempFileNameA with
// unique number 0 does, and writes its path (folder, separator, name) into pszOut (kMaxPath bytes).
bool PlatCreateTempFile(const char* pszFolder, const char* pszPrefix, char* pszOut);

bool PlatMakeDir(const char* pszPath);
bool PlatRemoveDir(const char* pszPath);
bool PlatChangeDir(const char* pszPath);
// Current directory in the system's own form (a drive path on Windows).
bool PlatGetCurrentDir(char* pszOut, int nSize);

bool PlatFileExists(const char* pszPath);
// True when both paths name one existing file (through any spelling, case or link).
bool PlatSameFile(const char* pszPathA, const char* pszPathB);
bool PlatIsDirectory(const char* pszPath);
