// priority.cpp (win32): priority classes of another program's process and of one we started.
#include "platform/priority.h"

#include <windows.h>

#include "platform/win32/process_handle.h"

int PlatSetProcessIdPriority(uint32_t nProcessId, int nClass) {
    if (nProcessId == 0) return -1;
    // Query and set rights only; the handle is not inherited by the programs that patches start.
    HANDLE hProcess = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_SET_INFORMATION, FALSE, nProcessId);
    if (!hProcess) return -1;
    const DWORD nOld = GetPriorityClass(hProcess);
    SetPriorityClass(hProcess, static_cast<DWORD>(nClass));
    CloseHandle(hProcess);
    return static_cast<int>(nOld);
}

bool PlatSetProcessPriority(PlatProcess* pProcess, int nClass) {
    if (!pProcess || !pProcess->hProcess) return false;
    return SetPriorityClass(pProcess->hProcess, static_cast<DWORD>(nClass)) != FALSE;
}
