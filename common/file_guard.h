// file_guard.h: the one call made before a file is changed, replaced, removed or created, so that the file's
// state before the first patch can be kept. It lives here, below the archive formats, because an archive
// export writes files of its own; whoever runs the command decides whether there is a guard at all.
#pragma once

class IFileGuard {
public:
    virtual ~IFileGuard() = default;
    // pszPath is the name as the command uses it, relative to the current directory; the file may not exist
    // yet (a COPY or MOVE creating it). False when the file's state could not be kept: the command must then
    // leave the file alone.
    virtual bool BeforeChange(const char* pszPath) = 0;
    // Before the folder pszFrom is moved or renamed to pszTo (a new name, or a file that the folder replaces):
    // every file below it leaves its place, and what stands below pszTo afterwards is new. False as above.
    virtual bool BeforeFolderMove(const char* pszFrom, const char* pszTo) {
        (void)pszFrom;
        (void)pszTo;
        return true;
    }
    // Before a folder is made where none is. False as above.
    virtual bool BeforeMakeFolder(const char* pszPath) {
        (void)pszPath;
        return true;
    }
};
