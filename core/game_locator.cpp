// game_locator.cpp: where the game is installed, its window, its priority and its start.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "core/patcher.h"
#include "lang/lang.h"
#include "platform/priority.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/window.h"

namespace {
// The shell's show command for a program's own default (SW_SHOWDEFAULT).
constexpr int kShowDefault = 10;
// The registry value is read into a buffer of this size; a longer value counts as missing.
constexpr int kRegistryBufferSize = 1024;

PlatWindow FindGameWindow() {
    return PlatFindTopWindow(kGameWindowClass, kGameWindowTitle);
}
}  // namespace

void CPatcher::FormUserFilePath(const char* pszGameDir, char* pszPath, size_t nSize) {
    std::snprintf(pszPath, nSize, "%s\\user\\Fifa01", pszGameDir);
}

void CPatcher::ReadGameDir(char* pszDir, int nMaxLen) {
    if (!pszDir || nMaxLen < 0) return;
    std::memset(pszDir, 0, static_cast<size_t>(nMaxLen) + 1);
    char szValue[kRegistryBufferSize] = {};
    if (!PlatReadRegistryString(RegRoot::LocalMachine, kGameRegistryKey, kGameRegistryValue, szValue,
                                sizeof(szValue)))
        return;
    SafeCopy(pszDir, static_cast<size_t>(nMaxLen) + 1, szValue);
}

bool CPatcher::IsGameRunning() {
    return FindGameWindow() != nullptr;
}

int CPatcher::SetGamePriority(int nClass) {
    PlatWindow window = FindGameWindow();
    if (!window) return -1;
    const uint32_t nProcessId = PlatGetWindowProcessId(window);
    if (nProcessId == 0) return -1;
    return PlatSetProcessIdPriority(nProcessId, nClass);
}

void CPatcher::MinimiseGame() {
    PlatWindow window = FindGameWindow();
    if (window) PlatShowWindow(window, kShowMinimize);
}

void CPatcher::StartGame() {
    if (!m_pSettings) return;
    char szProgram[kLineSize];
    std::snprintf(szProgram, sizeof(szProgram), "%s\\Fifa2001.exe", m_pSettings->m_szGameDir);
    // Whether the game came up shows only in its window appearing; the line is the same either way.
    PlatProcess* pProcess = PlatShellStart(szProgram, nullptr, m_pSettings->m_szGameDir, kShowDefault);
    if (pProcess) PlatCloseProcess(pProcess);
    Log(Lang().m_pszStartingGame);
}

bool CPatcher::ReportGameDir() {
    if (!m_pSettings) return false;
    if (std::strlen(m_pSettings->m_szGameDir) < 2) {
        Log(Lang().m_pszGameNotFound);
        return false;
    }
    // Both halves from one table, even while the language changes.
    const CLanguageTable& lang = Lang();
    char szLine[kLineSize];
    std::snprintf(szLine, sizeof(szLine), "%s %s %s", lang.m_pszGameFoundIn, m_pSettings->m_szGameDir,
                  lang.m_pszGameFoundAfter);
    Log(szLine);
    return true;
}
