// log.cpp: the engine's one way of reporting.
#include "script/script_engine.h"

void CScriptEngine::Log(const char* pszText) {
    if (!pszText || !*pszText || m_nLogMode != 1 || !m_pLogList) return;
    m_pLogList->AddLine(pszText);
}
