// process_handle.h: what a started process is on posix systems, for the backend files that need its id.
#pragma once
#include <sys/types.h>

#include <cstdint>

struct PlatProcess {
    pid_t pid;
    bool bExited;        // reaped; nExitCode holds its status
    uint32_t nExitCode;
};
