// thread.cpp (win32): a thread at the given priority, started suspended so that it never runs a moment at
// another one; its handle is closed at once, since nobody joins it.
#include "platform/thread.h"

#include <windows.h>

#include <process.h>

#include <memory>
#include <new>
#include <utility>

namespace {
unsigned __stdcall ThreadEntry(void* pArg) {
    std::unique_ptr<std::function<void()>> pBody(static_cast<std::function<void()>*>(pArg));
    (*pBody)();
    return 0;
}
}  // namespace

bool PlatStartThread(std::function<void()> body, int nPriority) {
    if (!body) return false;
    auto pBody = std::unique_ptr<std::function<void()>>(new (std::nothrow) std::function<void()>(std::move(body)));
    if (!pBody) return false;
    // _beginthreadex rather than CreateThread: the body uses the C runtime.
    const uintptr_t nHandle = _beginthreadex(nullptr, 0, ThreadEntry, pBody.get(), CREATE_SUSPENDED, nullptr);
    if (nHandle == 0) return false;
    pBody.release();
    HANDLE hThread = reinterpret_cast<HANDLE>(nHandle);
    SetThreadPriority(hThread, nPriority);
    ResumeThread(hThread);
    CloseHandle(hThread);
    return true;
}
