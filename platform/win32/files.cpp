// files.cpp (win32): files and folders through the ANSI Win32 calls.
#include "platform/files.h"

#include <windows.h>
#include <io.h>

#include <cstdio>

FILE* PlatOpenFile(const char* pszPath, const char* pszMode) {
    if (!pszPath || !pszMode) return nullptr;
    return std::fopen(pszPath, pszMode);
}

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
    const DWORD err = GetLastError();
    return (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS) ? RenameResult::DestinationExists
                                                                     : RenameResult::Failed;
}

bool PlatReplaceFile(const char* pszSource, const char* pszTarget) {
    if (!pszSource || !pszTarget) return false;
    return MoveFileExA(pszSource, pszTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool PlatCreateTempFile(const char* pszFolder, const char* pszPrefix, char* pszOut) {
    if (!pszFolder || !pszPrefix || !pszOut) return false;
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
    return n > 0 && n < static_cast<DWORD>(nSize);
}

bool PlatFileExists(const char* pszPath) {
    return pszPath && GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

bool PlatIsDirectory(const char* pszPath) {
    if (!pszPath) return false;
    const DWORD attr = GetFileAttributesA(pszPath);
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

bool GetFileIdentity(const char* pszPath, BY_HANDLE_FILE_INFORMATION* pInfo) {
    // No access rights are needed to read a file's identity, and every sharing mode is allowed.
    HANDLE h = CreateFileA(pszPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool bOk = GetFileInformationByHandle(h, pInfo) != 0;
    CloseHandle(h);
    return bOk;
}

}  // namespace

bool PlatSameFile(const char* pszPathA, const char* pszPathB) {
    BY_HANDLE_FILE_INFORMATION a, b;
    if (!pszPathA || !pszPathB || !GetFileIdentity(pszPathA, &a) || !GetFileIdentity(pszPathB, &b)) return false;
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}
