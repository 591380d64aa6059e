// activity_system.cpp: the activities' system calls on the real platform and the real game.
#include <utility>

#include "core/activity.h"
#include "platform/file_time.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/thread.h"

// The body arrives by value and is moved on, so it must not be used here after the call.
bool CPlatformActivitySystem::StartThread(std::function<void()> body, int nPriority) {
    return PlatStartThread(std::move(body), nPriority);
}

void CPlatformActivitySystem::Sleep(int nMilliseconds) {
    PlatSleep(nMilliseconds);
}

bool CPlatformActivitySystem::GetFileTime(const char* pszPath, int64_t* pTime) {
    return PlatGetFileTime(pszPath, pTime);
}

uint16_t CPlatformActivitySystem::GetKeyState(int nVirtualKey) {
    return PlatGetAsyncKeyState(nVirtualKey);
}

// Goes by the game's window, found by class and title, and needs no patcher state. A game whose
// window has not appeared yet counts as not running.
bool CPlatformActivitySystem::IsGameRunning() {
    return CPatcher::IsGameRunning();
}

void CPlatformActivitySystem::StartGame() {
    m_patcher.StartGame();
}

// Gives -1 when the game's window or its process id is not found. WatchThread puts the old
// priority back only when the result is not -1.
int CPlatformActivitySystem::SetGamePriority(int nClass) {
    return m_patcher.SetGamePriority(nClass);
}

void CPlatformActivitySystem::MinimiseGame() {
    m_patcher.MinimiseGame();
}
