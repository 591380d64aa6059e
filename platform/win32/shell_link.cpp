// shell_link.cpp (win32): .lnk files through the shell's link object.
#include "platform/shell_link.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/registry.h"

bool PlatGetDesktopFolder(char* pszOut, int nSize) {
    if (!pszOut || nSize <= 0) return false;
    if (!PlatReadRegistryString(RegRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                                "Desktop", pszOut, nSize) ||
        !*pszOut) {
        // The registry reader returns before touching the buffer when nSize is 1, so the empty
        // string is set here as well.
        pszOut[0] = '\0';
        return false;
    }
    return true;
}

// The extension is always appended: "C:\Links\Game" is saved as "C:\Links\Game.lnk". An empty
// target or working folder is accepted, only null is refused.
bool PlatCreateShortcut(const char* pszLinkPath, const char* pszTarget, const char* pszWorkDir) {
    if (!pszLinkPath || !*pszLinkPath || !pszTarget || !pszWorkDir) return false;
    char szFile[kMaxPath];
    const int nLen = std::snprintf(szFile, sizeof(szFile), "%s.lnk", pszLinkPath);
    // snprintf returns the length it wanted to write, so a result equal to the buffer size already
    // means a cut name.
    if (nLen < 0 || nLen >= static_cast<int>(sizeof(szFile))) return false;
    WCHAR wszFile[kMaxPath];
    // IPersistFile::Save takes a wide path even though the link object itself is filled through
    // its ANSI interface.
    if (MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, szFile, -1, wszFile, kMaxPath) == 0) return false;

    // COM is released again only when this call was the one that started it on the thread.
    const HRESULT hrInit = CoInitialize(nullptr);
    bool bSaved = false;
    IShellLinkA* pLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&pLink)))) {
        pLink->SetPath(pszTarget);
        pLink->SetArguments("");
        pLink->SetWorkingDirectory(pszWorkDir);
        IPersistFile* pFile = nullptr;
        if (SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile)))) {
            bSaved = SUCCEEDED(pFile->Save(wszFile, TRUE));
            pFile->Release();
        }
        pLink->Release();
    }
    // Both interfaces are released before this point, since COM must still be running for their
    // Release calls.
    if (SUCCEEDED(hrInit)) CoUninitialize();
    return bSaved;
}
