// process_handle.h: what a started process is on Windows, for the backend files that need its handle.
#pragma once
#include <windows.h>

struct PlatProcess {
    // Null when the shell handed the request to a program that was already running (no new process).
    HANDLE hProcess;
};
