// files.cpp (posix): files and folders through the C library and POSIX calls.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/posix/posix_path.h"

namespace {

// One file on one device, whatever names it.
bool IsSameFile(const struct stat& a, const struct stat& b) {
    // Inode numbers are unique only within one device, so both numbers must agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FILE* PlatOpenFile(const char* pszPath, const char* pszMode) {
    if (!pszPath || !pszMode) return nullptr;
    return std::fopen(ToPosixPath(pszPath).c_str(), pszMode);
}

// pResult must not be null. It starts as Refused, so the early returns need set nothing.
FILE* PlatOpenForChange(const char* pszPath, ChangeOpen* pResult) {
    *pResult = ChangeOpen::Refused;
    if (!pszPath) return nullptr;
    const std::string path = ToPosixPath(pszPath);
    // A holder that replaced the file and let go leaves us locking the old one: take the lock again on the file
    // the path names now.
    for (int nTries = 0; nTries < 8; ++nTries) {
        // Without O_CREAT a missing file fails here. O_CLOEXEC keeps the descriptor out of
        // programs started later, which would otherwise hold the lock on after our close.
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat held, named;
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(fd);
            return nullptr;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // errno is read before close, which may overwrite it.
            const bool bBusy = errno == EWOULDBLOCK;
            close(fd);
            if (bBusy) *pResult = ChangeOpen::InUse;
            return nullptr;
        }
        // The lock belongs to the open file, not to its name, so it counts only if the path still
        // leads to that same file.
        if (stat(path.c_str(), &named) == 0 && IsSameFile(named, held)) {
            // From here the stream owns fd, and closing the stream releases the lock. Only when
            // fdopen fails must fd be closed by hand.
            FILE* pFile = fdopen(fd, "r+b");
            if (!pFile) {
                close(fd);
                return nullptr;
            }
            *pResult = ChangeOpen::Ok;
            return pFile;
        }
        // Closing drops the lock on the outdated file before the next try; after eight such rounds
        // the file is reported as in use.
        close(fd);
    }
    *pResult = ChangeOpen::InUse;
    return nullptr;
}

bool PlatReplaceHeldFile(const char* pszSource, const char* pszTarget, FILE* pHeld) {
    const bool bOk = PlatReplaceFile(pszSource, pszTarget);
    // The stream is closed even when the replace failed, so the caller must not use pHeld again.
    if (pHeld) std::fclose(pHeld);
    return bOk;
}

bool PlatStreamIsFileAt(FILE* pFile, const char* pszPath) {
    struct stat held, named;
    if (!pFile || !pszPath || fstat(fileno(pFile), &held) != 0) return false;
    if (stat(ToPosixPath(pszPath).c_str(), &named) != 0) return false;
    return IsSameFile(held, named);
}

bool PlatGetFileLength(FILE* pFile, int64_t* pnLength) {
    struct stat st;
    // The flush comes before fstat, because the system's size does not include bytes still in the
    // stream's buffer.
    if (!pFile || std::fflush(pFile) != 0 || fstat(fileno(pFile), &st) != 0) return false;
    *pnLength = static_cast<int64_t>(st.st_size);
    return true;
}

bool PlatSetFileLength(FILE* pFile, int64_t nLength) {
    // Flushed first: buffered bytes written after the cut could make the file longer again.
    if (!pFile || nLength < 0 || std::fflush(pFile) != 0) return false;
    return ftruncate(fileno(pFile), static_cast<off_t>(nLength)) == 0;
}

bool PlatIsDevice(const char* pszPath) {
    struct stat st;
    if (!pszPath || stat(ToPosixPath(pszPath).c_str(), &st) != 0) return false;
    // Pipes and sockets count as devices too; a path that does not exist does not.
    return S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

bool PlatCreateNewFile(const char* pszPath) {
    if (!pszPath) return false;
    // O_EXCL makes the test and the creation one step, so of two programs asking at once only one
    // gets true.
    const int fd = open(ToPosixPath(pszPath).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    close(fd);
    return true;
}

int64_t PlatCopyFileRange(FILE* pOut, FILE* pIn, int64_t nStart, int64_t nLength) {
#ifdef __linux__
    // Explicit offsets on both sides: neither descriptor's position moves, so a failure half-way leaves both
    // streams as they were and the caller's own copy simply writes the range again.
    if (!pOut || !pIn || nStart < 0 || nLength < 0 || std::fflush(pOut) != 0) return -1;
    // Taken after the flush, so the descriptor's file already holds everything before this offset.
    const off_t nOutStart = ftello(pOut);
    if (nOutStart < 0) return -1;
    off_t nIn = static_cast<off_t>(nStart), nOut = nOutStart;
    int64_t nCopied = 0;
    while (nCopied < nLength) {
        // At most 1073741824 bytes are asked for at a time, so a range of 3 GiB takes at least
        // three calls.
        const size_t nAsk = static_cast<size_t>(std::min<int64_t>(nLength - nCopied, int64_t{1} << 30));
        const ssize_t n = copy_file_range(fileno(pIn), &nIn, fileno(pOut), &nOut, nAsk, 0);
        if (n < 0) {
            // An interrupted call is repeated with the same offsets.
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;  // pIn's file ends here
        nCopied += n;
    }
    // The calls moved only nOut, so the stream is now set behind the copy: from position 100, 50
    // copied bytes lead to 150.
    return fseeko(pOut, nOut, SEEK_SET) == 0 ? nCopied : -1;
#else
    (void)pOut;
    (void)pIn;
    (void)nStart;
    (void)nLength;
    return -1;
#endif
}

bool PlatFlushToDisk(FILE* pFile) {
    if (!pFile || std::fflush(pFile) != 0) return false;
    // fflush only hands the bytes to the system; fsync then waits for the disk, so the order
    // matters.
    return fsync(fileno(pFile)) == 0;
}

bool PlatDeleteFile(const char* pszPath) {
    // The folder test follows links, so a link to a folder is refused as well; for a link to a
    // file, unlink removes the link and not its target.
    if (!pszPath || PlatIsDirectory(pszPath)) return false;
    return unlink(ToPosixPath(pszPath).c_str()) == 0;
}

RenameResult PlatRenameFile(const char* pszFrom, const char* pszTo) {
    if (!pszFrom || !pszTo) return RenameResult::Failed;
    const std::string from = ToPosixPath(pszFrom);
    const std::string to = ToPosixPath(pszTo);
    struct stat st;
    // lstat looks at the link itself, so a link whose target is gone can still be moved, and
    // counts as an existing destination below.
    if (lstat(from.c_str(), &st) != 0) return RenameResult::Failed;
    // rename() would silently replace; Windows refuses, and callers rely on that answer.
    if (lstat(to.c_str(), &st) == 0) return RenameResult::DestinationExists;
    return std::rename(from.c_str(), to.c_str()) == 0 ? RenameResult::Ok : RenameResult::Failed;
}

bool PlatReplaceFile(const char* pszSource, const char* pszTarget) {
    if (!pszSource || !pszTarget) return false;
    // rename works only within one file system, so the source has to lie on the target's.
    return std::rename(ToPosixPath(pszSource).c_str(), ToPosixPath(pszTarget).c_str()) == 0;
}

bool PlatCreateTempFile(const char* pszFolder, const char* pszPrefix, char* pszOut) {
    if (!pszFolder || !pszPrefix || !pszOut) return false;
    std::string folder = pszFolder;
    if (folder.empty()) folder = ".";
    const char last = folder.back();
    // The path handed back gets a Windows separator; ToPosixPath converts it only for the open
    // below.
    const char* sep = (last == '\\' || last == '/') ? "" : "\\";
    // Start where GetTempFileNameA does, from a time-based number, and walk on past names that exist.
    unsigned start = static_cast<unsigned>(getpid() ^ time(nullptr)) & 0xFFFF;
    for (unsigned i = 0; i < 0x10000; ++i) {
        // The number wraps within 16 bits and leaves out 0: a start of 0xFFFF is followed by 1.
        const unsigned unique = (start + i) & 0xFFFF;
        if (unique == 0) continue;
        char name[kMaxPath];
        // At most three characters of the prefix are used: "pic" with 0x1A2B gives "pic1A2B.tmp".
        const int len = std::snprintf(name, sizeof(name), "%s%s%.3s%X.tmp", folder.c_str(), sep, pszPrefix, unique);
        if (len < 0 || len >= kMaxPath) return false;
        const int fd = open(ToPosixPath(name).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        if (fd >= 0) {
            close(fd);
            std::memcpy(pszOut, name, static_cast<size_t>(len) + 1);
            return true;
        }
        // Only a name already taken is worth another number; other errors, such as a missing
        // folder, end the search.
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
    // getcwd fails rather than cutting the path when nSize is too small.
    return pszOut && nSize > 0 && getcwd(pszOut, static_cast<size_t>(nSize)) != nullptr;
}

bool PlatFileExists(const char* pszPath) {
    struct stat st;
    // Folders count as well, but a link whose target is gone does not.
    return pszPath && stat(ToPosixPath(pszPath).c_str(), &st) == 0;
}

bool PlatIsDirectory(const char* pszPath) {
    struct stat st;
    return pszPath && stat(ToPosixPath(pszPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PlatSameFile(const char* pszPathA, const char* pszPathB) {
    struct stat a, b;
    if (!pszPathA || !pszPathB) return false;
    // Both files must exist: two equal spellings of a missing file give false.
    if (stat(ToPosixPath(pszPathA).c_str(), &a) != 0 || stat(ToPosixPath(pszPathB).c_str(), &b) != 0) return false;
    return IsSameFile(a, b);
}
