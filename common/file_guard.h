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
    // Before a command makes the folder pszPath, which does not exist yet, so that a restore can take it away
    // again. False when that could not be recorded: the command must not make it. A guard that keeps nothing
    // of folders accepts every one.
    virtual bool BeforeMakeDir(const char* pszPath) {
        (void)pszPath;
        return true;
    }
};
