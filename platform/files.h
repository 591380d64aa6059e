// files.h: files and folders by path. The posix backend turns every '\' of a path into '/', so scripts and
// archive paths written for Windows work unchanged on Linux.
#pragma once
#include <cstdint>
#include <cstdio>

// Longest path the system stores: 259 characters and the terminator.
constexpr int kMaxPath = 260;

// fopen with a C stdio mode ("rb", "r+b", "w+b", ...).
FILE* PlatOpenFile(const char* pszPath, const char* pszMode);

enum class ChangeOpen { Ok, InUse, Refused };
// Opens an existing file for reading and writing ("r+b") and keeps every other writer that asks the same way out
// until the stream is closed (Windows: a share mode that denies writing; posix: an advisory lock on the open
// file). Readers are not kept out. Null with InUse when another program holds the file so, Refused when it
// cannot be opened for writing at all (missing, read-only, no rights).
FILE* PlatOpenForChange(const char* pszPath, ChangeOpen* pResult);

// Replaces pszTarget with pszSource and closes pHeld, the target's stream from PlatOpenForChange. Where an
// open file can be replaced (posix) the stream is closed after the replace, so no other writer gets in between;
// where it cannot (Windows) just before, and a writer that got in makes the replace fail instead of losing its
// change.
bool PlatReplaceHeldFile(const char* pszSource, const char* pszTarget, FILE* pHeld);

// True while the path still names the file that the stream has open (not deleted, renamed or replaced since).
bool PlatStreamIsFileAt(FILE* pFile, const char* pszPath);

// The length of the stream's file, its buffered writes included; false when it cannot be told.
bool PlatGetFileLength(FILE* pFile, int64_t* pnLength);
// Cuts or extends the stream's file to nLength bytes (extended with zeros).
bool PlatSetFileLength(FILE* pFile, int64_t nLength);

// Copies nLength bytes of pIn's file from nStart to pOut's position inside the system, where it can (Linux:
// copy_file_range), without moving them through this process; pOut's buffered writes go first and its position
// ends past the copy. The number of bytes copied, short only when pIn's file ends early; -1 when the system
// cannot copy these files so (or failed on the way), with pOut where it was: the caller then copies itself.
int64_t PlatCopyFileRange(FILE* pOut, FILE* pIn, int64_t nStart, int64_t nLength);

// True for a path that names a device (a console, a printer, the null device, a serial port) rather than a
// file: writing to it cannot go through a temporary file.
bool PlatIsDevice(const char* pszPath);

// Creates the file only when no file of that name exists; false otherwise.
bool PlatCreateNewFile(const char* pszPath);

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
