// process.cpp: starting programs and documents through the Windows shell.
#include "platform/process.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <initializer_list>

#include "platform/win32/process_handle.h"

PlatProcess* PlatShellStart(const char* pszFile, const char* pszParams, const char* pszWorkDir, int nShowMode) {
    if (!pszFile || !*pszFile) return nullptr;
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    // NOASYNC: the caller may be a worker thread without a message loop; NO_UI: a script must not stop at a
    // message box when a program is missing.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "open";
    info.lpFile = pszFile;
    info.lpParameters = pszParams && *pszParams ? pszParams : nullptr;
    info.lpDirectory = pszWorkDir && *pszWorkDir ? pszWorkDir : nullptr;
    info.nShow = nShowMode;
    // The shell may hand the request to an extension through COM, which the calling thread (often a worker)
    // must have initialised; a thread that already has COM keeps its own setting.
    const HRESULT hrCom = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const BOOL bStarted = ShellExecuteExA(&info);
    if (SUCCEEDED(hrCom)) CoUninitialize();
    if (!bStarted) return nullptr;
    return new PlatProcess{info.hProcess};
}

bool PlatGetSystemShell(char* pszPath, size_t nSize) {
    if (!pszPath || nSize == 0) return false;
    const DWORD nMax = nSize > MAX_PATH ? MAX_PATH : static_cast<DWORD>(nSize);
    const DWORD nLen = GetEnvironmentVariableA("ComSpec", pszPath, nMax);
    if (nLen > 0 && nLen < nMax) return true;
    const UINT nDirLen = GetSystemDirectoryA(pszPath, nMax);
    static const char kCmd[] = "\\cmd.exe";
    if (nDirLen == 0 || nDirLen + sizeof(kCmd) > nMax) return false;
    lstrcatA(pszPath, kCmd);
    return true;
}

bool PlatCanStart(const char* pszFile, const char* pszFolder) {
    if (!pszFile || !*pszFile) return false;
    char szFound[MAX_PATH];
    char* pszPart = nullptr;
    // The shell looks in the current folder first, then on the search path; a name without extension is a
    // program by one of the extensions a command prompt tries.
    for (const char* pszExtension : {static_cast<const char*>(nullptr), ".exe", ".com", ".bat", ".cmd"}) {
        if (pszFolder && SearchPathA(pszFolder, pszFile, pszExtension, MAX_PATH, szFound, &pszPart) > 0) return true;
        if (SearchPathA(nullptr, pszFile, pszExtension, MAX_PATH, szFound, &pszPart) > 0) return true;
    }
    return false;
}

uint32_t PlatGetExitCode(PlatProcess* pProcess) {
    DWORD nExitCode = 0;
    if (!pProcess || !pProcess->hProcess || !GetExitCodeProcess(pProcess->hProcess, &nExitCode)) return 0;
    return nExitCode;
}

void PlatCloseProcess(PlatProcess* pProcess) {
    if (!pProcess) return;
    if (pProcess->hProcess) CloseHandle(pProcess->hProcess);
    delete pProcess;
}

void PlatSleep(int nMilliseconds) { Sleep(nMilliseconds > 0 ? static_cast<DWORD>(nMilliseconds) : 0); }
