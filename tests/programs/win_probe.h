// win_probe.h: independent Win32 views of what the Win32 backend did, for the tests that run under Wine. The
// tests check the backend through these rather than through the backend itself, and only this library (in
// tests/programs/) talks to the system directly, so the tests need no <windows.h>.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Registry views of HKEY_LOCAL_MACHINE: where 32-bit installers write (Wow6432Node), and the 64-bit one.
enum class ProbeView { Bits32, Bits64 };

// Every test program of a prefix that writes or reads the game's registry key holds this named lock meanwhile
// (the Kickora e2e driver until Kickora has read it at its start): the key is one for the whole prefix.
constexpr const char* kProbeGameKeyLock = "KickoraE2eRegistry";
void* ProbeLockGameKey();
void ProbeUnlockGameKey(void* pLock);

bool ProbeWriteMachineString(ProbeView view, const std::string& key, const char* pszName, const std::string& data,
                             bool bExpandable = false);
bool ProbeWriteMachineNumber(ProbeView view, const std::string& key, const char* pszName, uint32_t nValue);
// Removes the key with everything below it from one view, or from both.
void ProbeDeleteMachineTree(ProbeView view, const std::string& key);
void ProbeDeleteMachineTree(const std::string& key);
std::string ProbeExpandEnvironment(const char* pszText);

// The "Desktop" value of the user's Shell Folders key.
std::string ProbeShellFoldersDesktop();

struct ProbeLink {
    std::string target;
    std::string workDir;
    std::string arguments;
};
// Loads a .lnk file through the shell link object.
bool ProbeLoadLink(const std::string& file, ProbeLink& out);

uint32_t ProbeProcessId();

// Holds a file open for reading, sharing it as asked, until ProbeRelease.
enum class ProbeShare { Nothing, ReadWrite };
void* ProbeHoldOpen(const char* pszPath, ProbeShare share);
void ProbeRelease(void* pHeld);

bool ProbeSetReadOnly(const char* pszPath, bool bReadOnly);
bool ProbeIsReadOnly(const char* pszPath);
// True when the file opens for writing (the superuser under Wine writes into read-only files).
bool ProbeOpensForWriting(const char* pszPath);

// The names a search of "<folder>\*" lists (FindFirstFileA), folders with a '\' at the end, "." and ".." left out.
std::vector<std::string> ProbeListFolder(const std::string& folder);

// The priority (THREAD_PRIORITY_*) of the calling thread.
int ProbeCurrentThreadPriority();
