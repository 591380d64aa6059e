// script_engine.cpp: construction and destruction of the engine.
#include "script/script_engine.h"

CScriptEngine::CScriptEngine()
    : m_nTokens(0),
      m_apszTokens{},
      m_pszText(nullptr),
      m_pszPath(nullptr),
      m_pszTitle(nullptr),
      m_nItems(0),
      m_bEnabled(0),
      m_nShowMode(0),
      m_bStop(0),
      m_nLogMode(0),
      m_pLogList(nullptr),
      m_nTextSize(0),
      m_pStarter(nullptr),
      m_pFileGuard(nullptr) {}

CScriptEngine::~CScriptEngine() {
    for (char*& pszToken : m_apszTokens) FreeText(pszToken);
    FreeText(m_pszText);
    FreeText(m_pszPath);
    FreeText(m_pszTitle);
    // The items release their own strings.
}
