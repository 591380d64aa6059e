// files.cpp (win32): files and folders through the ANSI Win32 calls.
#include "platform/files.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

// The backup flag lets CreateFileA open folders as well, so folder paths can be compared too.
bool GetFileIdentity(const char* pszPath, BY_HANDLE_FILE_INFORMATION* pInfo) {
    // No access rights are needed to read a file's identity, and every sharing mode is allowed.
    HANDLE h = CreateFileA(pszPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool bOk = GetFileInformationByHandle(h, pInfo) != 0;
    CloseHandle(h);
    return bOk;
}

// One file on one volume, whatever names it.
bool IsSameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    // A file index is unique only within its volume, and it comes in two 32-bit halves, so all
    // three fields must agree.
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

FILE* PlatOpenFile(const char* pszPath, const char* pszMode) {
    if (!pszPath || !pszMode) return nullptr;
    return std::fopen(pszPath, pszMode);
}

// pResult starts as Refused, so every early return reports that unless a sharing or lock violation
// changes it to InUse; Ok is set only once the stream exists. pResult must not be null.
FILE* PlatOpenForChange(const char* pszPath, ChangeOpen* pResult) {
    *pResult = ChangeOpen::Refused;
    if (!pszPath) return nullptr;
    // Others may read while we hold it, never write, and never delete or replace it: a deleted file would take
    // our changes where nobody sees them.
    HANDLE h = CreateFileA(pszPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION) *pResult = ChangeOpen::InUse;
        return nullptr;
    }
    // CreateFileA also opens devices and pipes; only a disk file is accepted for changes.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return nullptr;
    }
    // From here the descriptor owns the handle, and after _fdopen the stream owns the descriptor.
    // Each failure path therefore closes only the outermost owner; closing h after _close would
    // close it twice.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    FILE* pFile = _fdopen(fd, "r+b");
    if (!pFile) {
        _close(fd);
        return nullptr;
    }
    *pResult = ChangeOpen::Ok;
    return pFile;
}

// The stream goes first: a file held by PlatOpenForChange does not share deletion, so Windows
// would refuse to replace it. pHeld is closed even when the replacement fails, so the caller must
// not use it again.
bool PlatReplaceHeldFile(const char* pszSource, const char* pszTarget, FILE* pHeld) {
    if (pHeld) std::fclose(pHeld);
    return PlatReplaceFile(pszSource, pszTarget);
}

// Tells whether the path still names the file the stream has open; false once another file has
// taken its place. The handle h stays owned by the stream and is not closed here.
bool PlatStreamIsFileAt(FILE* pFile, const char* pszPath) {
    BY_HANDLE_FILE_INFORMATION held, named;
    if (!pFile || !pszPath) return false;
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pFile)));
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &held) || !GetFileIdentity(pszPath, &named))
        return false;
    return IsSameFile(held, named);
}

// Flushing first makes buffered bytes count: 100 bytes on disk plus 20 appended in the buffer give
// 120. *pnLength is written only on success.
bool PlatGetFileLength(FILE* pFile, int64_t* pnLength) {
    if (!pFile || std::fflush(pFile) != 0) return false;
    LARGE_INTEGER size;
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pFile)));
    if (h == INVALID_HANDLE_VALUE || !GetFileSizeEx(h, &size)) return false;
    *pnLength = size.QuadPart;
    return true;
}

int64_t PlatCopyFileRange(FILE*, FILE*, int64_t, int64_t) {
    // Windows copies ranges of files only through the caller's own reads and writes.
    return -1;
}

// Pending writes must reach the file before its length changes, or a later flush could write past
// the new end and lengthen it again.
bool PlatSetFileLength(FILE* pFile, int64_t nLength) {
    if (!pFile || nLength < 0 || std::fflush(pFile) != 0) return false;
    return _chsize_s(_fileno(pFile), nLength) == 0;
}

bool PlatIsDevice(const char* pszPath) {
    if (!pszPath) return false;
    HANDLE h = CreateFileA(pszPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const DWORD type = GetFileType(h);
    CloseHandle(h);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}

// CREATE_NEW checks and creates in one step, so of two callers racing for a name only one
// succeeds. The file is left empty.
bool PlatCreateNewFile(const char* pszPath) {
    if (!pszPath) return false;
    HANDLE h = CreateFileA(pszPath, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// Two buffers are emptied in order: fflush hands the stream's bytes to Windows, then _commit has
// Windows write them to disk.
bool PlatFlushToDisk(FILE* pFile) {
    if (!pFile || std::fflush(pFile) != 0) return false;
    return _commit(_fileno(pFile)) == 0;
}

bool PlatDeleteFile(const char* pszPath) {
    return pszPath && DeleteFileA(pszPath) != 0;
}

RenameResult PlatRenameFile(const char* pszFrom, const char* pszTo) {
    if (!pszFrom || !pszTo) return RenameResult::Failed;
    if (MoveFileA(pszFrom, pszTo)) return RenameResult::Ok;
    // The error code is read at once, before another call can overwrite it.
    const DWORD err = GetLastError();
    return (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS) ? RenameResult::DestinationExists
                                                                     : RenameResult::Failed;
}

bool PlatReplaceFile(const char* pszSource, const char* pszTarget) {
    if (!pszSource || !pszTarget) return false;
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails, so both paths must be on the
    // same one.
    return MoveFileExA(pszSource, pszTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool PlatCreateTempFile(const char* pszFolder, const char* pszPrefix, char* pszOut) {
    if (!pszFolder || !pszPrefix || !pszOut) return false;
    // The 0 makes Windows pick an unused name and create the file, which the caller must then
    // remove. pszOut needs room for MAX_PATH characters.
    return GetTempFileNameA(*pszFolder ? pszFolder : ".", pszPrefix, 0, pszOut) != 0;
}

bool PlatMakeDir(const char* pszPath) {
    return pszPath && CreateDirectoryA(pszPath, nullptr) != 0;
}

bool PlatRemoveDir(const char* pszPath) {
    return pszPath && RemoveDirectoryA(pszPath) != 0;
}

bool PlatChangeDir(const char* pszPath) {
    return pszPath && *pszPath && SetCurrentDirectoryA(pszPath) != 0;
}

bool PlatGetCurrentDir(char* pszOut, int nSize) {
    if (!pszOut || nSize <= 0) return false;
    const DWORD n = GetCurrentDirectoryA(static_cast<DWORD>(nSize), pszOut);
    // On success n excludes the terminator, otherwise it is the size needed including it:
    // "C:\Temp" gives 7 for nSize 8, but 8 for nSize 7, which fails the test.
    return n > 0 && n < static_cast<DWORD>(nSize);
}

bool PlatFileExists(const char* pszPath) {
    return pszPath && GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

bool PlatIsDirectory(const char* pszPath) {
    if (!pszPath) return false;
    const DWORD attr = GetFileAttributesA(pszPath);
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass as a folder.
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

// Two hard links to one file count as the same; a path that cannot be opened matches nothing, not
// even itself.
bool PlatSameFile(const char* pszPathA, const char* pszPathB) {
    BY_HANDLE_FILE_INFORMATION a, b;
    if (!pszPathA || !pszPathB || !GetFileIdentity(pszPathA, &a) || !GetFileIdentity(pszPathB, &b)) return false;
    return IsSameFile(a, b);
}
