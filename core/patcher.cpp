// patcher.cpp: the core object's set-up, its log entry point and the stop requests.
#include "core/patcher.h"

#include <cstdio>

CPatcher* g_pPatcher = nullptr;

CPatcher::CPatcher()
    : m_pSettings(nullptr),
      m_bStop(false),
      m_bSwitching(false),
      m_bSkipReported(false),
      m_nScriptsRun(0),
      m_nErrors(0) {}

bool CPatcher::AttachSettings(CSettings* pSettings) {
    if (m_pSettings || !pSettings) return true;
    m_pSettings = pSettings;
    char szWave[kMaxPath];
    int nLen = std::snprintf(szWave, sizeof(szWave), "%s\\Warning.wav", pSettings->m_szAppDir);
    if (nLen > 0 && nLen < kMaxPath) m_sound.LoadWarningWave(szWave);
    nLen = std::snprintf(szWave, sizeof(szWave), "%s\\Ok.wav", pSettings->m_szAppDir);
    return nLen > 0 && nLen < kMaxPath && m_sound.LoadWave(szWave);
}

void CPatcher::Log(const char* pszText) {
    if (m_pSettings && m_pSettings->m_pLogList && pszText && *pszText) m_pSettings->m_pLogList->AddLine(pszText);
}

void CPatcher::LogError(const char* pszText) {
    if (!pszText || !*pszText) return;
    // Counted before logging, so the error shows in the count even when no log list is attached.
    ++m_nErrors;
    Log(pszText);
}

// RunExternal's wait watches the first flag, while the built-in engine has its own.
void CPatcher::RequestStop() {
    m_bStop = true;
    m_engine.m_bStop = true;
}

void CPatcher::ClearStop() {
    m_bStop = false;
    m_engine.m_bStop = false;
}
