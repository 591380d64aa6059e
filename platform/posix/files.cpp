// files.cpp (posix): files and folders through the C library and POSIX calls.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/posix/path.h"

FILE* PlatOpenFile(const char* pszPath, const char* pszMode) {
    if (!pszPath || !pszMode) return nullptr;
    return std::fopen(ToPosixPath(pszPath).c_str(), pszMode);
}

bool PlatFlushToDisk(FILE* pFile) {
    if (!pFile || std::fflush(pFile) != 0) return false;
    return fsync(fileno(pFile)) == 0;
}

bool PlatDeleteFile(const char* pszPath) {
    if (!pszPath || PlatIsDirectory(pszPath)) return false;
    return unlink(ToPosixPath(pszPath).c_str()) == 0;
}

RenameResult PlatRenameFile(const char* pszFrom, const char* pszTo) {
    if (!pszFrom || !pszTo) return RenameResult::Failed;
    const std::string from = ToPosixPath(pszFrom);
    const std::string to = ToPosixPath(pszTo);
    struct stat st;
    if (lstat(from.c_str(), &st) != 0) return RenameResult::Failed;
    // rename() would silently replace; Windows refuses, and callers rely on that answer.
    if (lstat(to.c_str(), &st) == 0) return RenameResult::DestinationExists;
    return std::rename(from.c_str(), to.c_str()) == 0 ? RenameResult::Ok : RenameResult::Failed;
}

bool PlatReplaceFile(const char* pszSource, const char* pszTarget) {
    if (!pszSource || !pszTarget) return false;
    return std::rename(ToPosixPath(pszSource).c_str(), ToPosixPath(pszTarget).c_str()) == 0;
}

bool PlatCreateTempFile(const char* pszFolder, const char* pszPrefix, char* pszOut) {
    if (!pszFolder || !pszPrefix || !pszOut) return false;
    std::string folder = pszFolder;
    if (folder.empty()) folder = ".";
    const char last = folder.back();
    const char* sep = (last == '\\' || last == '/') ? "" : "\\";
    // Start where GetTempFileNameA does, from a time-based number, and walk on past names that exist.
    unsigned start = static_cast<unsigned>(getpid() ^ time(nullptr)) & 0xFFFF;
    for (unsigned i = 0; i < 0x10000; ++i) {
        const unsigned unique = (start + i) & 0xFFFF;
        if (unique == 0) continue;
        char name[kMaxPath];
        const int len = std::snprintf(name, sizeof(name), "%s%s%.3s%X.tmp", folder.c_str(), sep, pszPrefix, unique);
        if (len < 0 || len >= kMaxPath) return false;
        const int fd = open(ToPosixPath(name).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd >= 0) {
            close(fd);
            std::memcpy(pszOut, name, static_cast<size_t>(len) + 1);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool PlatMakeDir(const char* pszPath) {
    return pszPath && mkdir(ToPosixPath(pszPath).c_str(), 0755) == 0;
}

bool PlatRemoveDir(const char* pszPath) {
    return pszPath && rmdir(ToPosixPath(pszPath).c_str()) == 0;
}

bool PlatChangeDir(const char* pszPath) {
    return pszPath && *pszPath && chdir(ToPosixPath(pszPath).c_str()) == 0;
}

bool PlatGetCurrentDir(char* pszOut, int nSize) {
    return pszOut && nSize > 0 && getcwd(pszOut, static_cast<size_t>(nSize)) != nullptr;
}

bool PlatFileExists(const char* pszPath) {
    struct stat st;
    return pszPath && stat(ToPosixPath(pszPath).c_str(), &st) == 0;
}

bool PlatIsDirectory(const char* pszPath) {
    struct stat st;
    return pszPath && stat(ToPosixPath(pszPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PlatSameFile(const char* pszPathA, const char* pszPathB) {
    struct stat a, b;
    if (!pszPathA || !pszPathB) return false;
    if (stat(ToPosixPath(pszPathA).c_str(), &a) != 0 || stat(ToPosixPath(pszPathB).c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
