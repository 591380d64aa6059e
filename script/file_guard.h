// file_guard.h: the one call that a command makes before it changes, replaces, removes or creates a file, so
// that the file's state before the first patch can be kept. The engine has no guard unless its owner installs
// one; without it every command behaves as it always did.
#pragma once

class IFileGuard {
public:
    virtual ~IFileGuard() = default;
    // pszPath is the name as the command uses it, relative to the current directory; the file may not exist
    // yet (a COPY or MOVE creating it). False when the file's state could not be kept: the command must then
    // leave the file alone.
    virtual bool BeforeChange(const char* pszPath) = 0;
};
