/*
 * Gives tests direct access to Windows state through plain C++ types: machine registry values in
 * either registry view, shell links, file attributes and sharing, and a named mutex. The registry
 * writers share one helper that opens the key in the requested view, sets the value and closes the
 * key again. Two pairs of calls hand out an opaque handle that the caller must give back:
 * ProbeHoldOpen with ProbeRelease, and ProbeLockGameKey with ProbeUnlockGameKey. The other
 * functions close what they open before they return.
 */
#include "tests/programs/win_probe.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

// On 64-bit Windows the same HKEY_LOCAL_MACHINE\Software path can lead to two separate keys. An
// explicit flag makes the choice independent of whether the test itself is a 32-bit or 64-bit
// program.
REGSAM ViewFlag(ProbeView view) {
    return view == ProbeView::Bits32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
}

bool WriteValue(ProbeView view, const std::string& key, const char* pszName, DWORD type, const BYTE* pData,
                DWORD cb) {
    HKEY hKey = nullptr;
    // Creates the key with any missing parents, or opens it when it already exists.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE | ViewFlag(view), nullptr, &hKey,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const bool bOk = RegSetValueExA(hKey, pszName, 0, type, pData, cb) == ERROR_SUCCESS;
    RegCloseKey(hKey);
    return bOk;
}

}  // namespace

bool ProbeWriteMachineString(ProbeView view, const std::string& key, const char* pszName, const std::string& data,
                             bool bExpandable) {
    // The size of a registry string includes its terminating zero, hence the + 1: "abc" is stored
    // as 4 bytes.
    return WriteValue(view, key, pszName, bExpandable ? REG_EXPAND_SZ : REG_SZ,
                      reinterpret_cast<const BYTE*>(data.c_str()), static_cast<DWORD>(data.size() + 1));
}

bool ProbeWriteMachineNumber(ProbeView view, const std::string& key, const char* pszName, uint32_t nValue) {
    const DWORD dw = nValue;
    return WriteValue(view, key, pszName, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), sizeof(dw));
}

void ProbeDeleteMachineTree(ProbeView view, const std::string& key) {
    HKEY hParent = nullptr;
    const size_t slash = key.rfind('\\');
    const std::string parent = slash == std::string::npos ? "" : key.substr(0, slash);
    const std::string leaf = slash == std::string::npos ? key : key.substr(slash + 1);
    // RegDeleteTree takes no view flag, so the view is chosen by opening the parent:
    // "Software\A\B" opens "Software\A" and deletes "B" with everything below it. A key that does
    // not exist is passed over silently.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, parent.c_str(), 0, KEY_ALL_ACCESS | ViewFlag(view), &hParent) ==
        ERROR_SUCCESS) {
        RegDeleteTreeA(hParent, leaf.c_str());
        RegCloseKey(hParent);
    }
}

void ProbeDeleteMachineTree(const std::string& key) {
    ProbeDeleteMachineTree(ProbeView::Bits32, key);
    ProbeDeleteMachineTree(ProbeView::Bits64, key);
}

std::string ProbeExpandEnvironment(const char* pszText) {
    char buf[MAX_PATH] = "";
    ExpandEnvironmentStringsA(pszText, buf, sizeof(buf));
    return buf;
}

std::string ProbeShellFoldersDesktop() {
    HKEY hKey = nullptr;
    char buf[MAX_PATH] = "";
    DWORD cb = sizeof(buf);
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, &hKey) == ERROR_SUCCESS) {
        RegQueryValueExA(hKey, "Desktop", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &cb);
        RegCloseKey(hKey);
    }
    // Registry strings need not be stored with a terminator, so the last byte is forced to zero. A
    // missing value gives an empty result.
    buf[MAX_PATH - 1] = 0;
    return buf;
}

bool ProbeLoadLink(const std::string& file, ProbeLink& out) {
    WCHAR wsz[MAX_PATH];
    // IPersistFile::Load takes a wide-character path.
    MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wsz, MAX_PATH);
    // A thread that already has COM running in the same mode gets S_FALSE, which counts as success
    // and needs its own CoUninitialize. A failed call must not be balanced, which is why the
    // result is kept until the end.
    const HRESULT hrInit = CoInitialize(nullptr);
    bool bLoaded = false;
    IShellLinkA* pLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&pLink)))) {
        IPersistFile* pFile = nullptr;
        if (SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile)))) {
            if (SUCCEEDED(pFile->Load(wsz, STGM_READ))) {
                char buf[MAX_PATH];
                // The raw path keeps environment variables such as %ProgramFiles% unexpanded, so a
                // test sees what the link stores.
                pLink->GetPath(buf, MAX_PATH, nullptr, SLGP_RAWPATH);
                out.target = buf;
                pLink->GetWorkingDirectory(buf, MAX_PATH);
                out.workDir = buf;
                pLink->GetArguments(buf, MAX_PATH);
                out.arguments = buf;
                bLoaded = true;
            }
            pFile->Release();
        }
        pLink->Release();
    }
    if (SUCCEEDED(hrInit)) CoUninitialize();
    return bLoaded;
}

uint32_t ProbeProcessId() {
    return GetCurrentProcessId();
}

void* ProbeHoldOpen(const char* pszPath, ProbeShare share) {
    // With a share mode of 0, other attempts to open the file fail until ProbeRelease. ReadWrite
    // lets others read and write, but still blocks deleting and renaming, since FILE_SHARE_DELETE
    // is not given.
    const DWORD dwShare = share == ProbeShare::ReadWrite ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    HANDLE h = CreateFileA(pszPath, GENERIC_READ, dwShare, nullptr, OPEN_EXISTING, 0, nullptr);
    // Failure becomes null, which ProbeRelease accepts.
    return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

void ProbeRelease(void* pHeld) {
    if (pHeld) CloseHandle(static_cast<HANDLE>(pHeld));
}

bool ProbeSetReadOnly(const char* pszPath, bool bReadOnly) {
    // This replaces the whole attribute set, so a hidden or system flag is lost either way.
    return SetFileAttributesA(pszPath, bReadOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

bool ProbeIsReadOnly(const char* pszPath) {
    const DWORD attr = GetFileAttributesA(pszPath);
    // The failure value has all bits set and would look read-only, so it is ruled out first; a
    // missing file gives false.
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY);
}

std::vector<std::string> ProbeListFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = data.cFileName;
        if (name == "." || name == "..") continue;
        // Folders are marked by a trailing backslash: "sub" is listed as "sub\". The order is the
        // one the file system returns, so callers cannot count on sorting.
        names.push_back(name + ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? "\\" : ""));
    } while (FindNextFileA(h, &data));
    FindClose(h);
    return names;
}

bool ProbeOpensForWriting(const char* pszPath) {
    // Asks for write access without sharing, so it also fails while another handle has the file
    // open for reading or writing. OPEN_EXISTING neither creates nor truncates the file.
    HANDLE h = CreateFileA(pszPath, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

int ProbeCurrentThreadPriority() {
    return GetThreadPriority(GetCurrentThread());
}

void* ProbeLockGameKey() {
    HANDLE hLock = CreateMutexA(nullptr, FALSE, kProbeGameKeyLock);
    // Waits up to a minute for another holder. A mutex belongs to the thread that acquired it, so
    // ProbeUnlockGameKey must be called on this same thread.
    if (hLock) WaitForSingleObject(hLock, 60000);
    return hLock;
}

void ProbeUnlockGameKey(void* pLock) {
    if (!pLock) return;
    // Closing the handle does not give up ownership, so the release has to come first.
    ReleaseMutex(static_cast<HANDLE>(pLock));
    CloseHandle(static_cast<HANDLE>(pLock));
}
