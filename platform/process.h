// process.h: starting programs and documents through the shell, and waiting for them.
#pragma once
#include <cstddef>
#include <cstdint>

// Exit code reported while the process still runs (STILL_ACTIVE).
constexpr uint32_t kStillActive = 259;

// Show-window codes passed through to the started program (the Win32 SW_* values).
constexpr int kShowHide = 0;
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;

// A started process; the backends define it (platform/<backend>/process_handle.h) so that other backend files
// (priority, for instance) can reach the system handle.
struct PlatProcess;

// Starts pszFile through the shell with verb "open" (so documents and batch files open with their associated
// program): pszParams is the parameter text as written, pszWorkDir null for the current folder. Returns null
// when nothing could be started.
PlatProcess* PlatShellStart(const char* pszFile, const char* pszParams, const char* pszWorkDir, int nShowMode);

// The system's command interpreter (%ComSpec%; on Windows its cmd.exe when the variable is unset), into
// pszPath; false when there is none that fits.
bool PlatGetSystemShell(char* pszPath, size_t nSize);

// Whether PlatShellStart would find something to start for pszFile, a relative name taken from pszFolder (null:
// the current folder) as the shell takes it from the current one. Starts nothing. Windows: a program found in
// the folder or on the search path (with the usual extensions), or an existing document; posix: an executable.
bool PlatCanStart(const char* pszFile, const char* pszFolder);

// The exit code, kStillActive while the process runs.
uint32_t PlatGetExitCode(PlatProcess* pProcess);

// Releases the handle; the process itself keeps running.
void PlatCloseProcess(PlatProcess* pProcess);

void PlatSleep(int nMilliseconds);
