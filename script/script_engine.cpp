// script_engine.cpp: the engine's life, its one way of reporting, and the strings it and its items own.
#include "script/script_engine.h"

#include <cstring>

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
      m_pFileGuard(nullptr),
      m_nErrorLines(0),
      m_archiveLog(*this) {}

// Every slot is released, not just the first m_nTokens, since FreeText does nothing on null. The
// log list, starter and guard are left to whoever installed them.
CScriptEngine::~CScriptEngine() {
    for (char*& pszToken : m_apszTokens) FreeText(pszToken);
    FreeText(m_pszText);
    FreeText(m_pszPath);
    FreeText(m_pszTitle);
    // The items release their own strings.
}

void CScriptEngine::Log(const char* pszText) {
    // Mode 1 alone is not enough: without an installed list the line is dropped.
    if (!pszText || !*pszText || m_nLogMode != 1 || !m_pLogList) return;
    m_pLogList->AddLine(pszText);
}

void CScriptEngine::LogError(const char* pszText) {
    if (!pszText || !*pszText) return;
    // Counted before Log filters the line, so a run with logging off still reports its failures.
    ++m_nErrorLines;
    Log(pszText);
}

void CScriptEngine::LogErrorPair(const char* pszMessage, const char* pszName, const char* pszDetail) {
    // The buffer must start as an empty string because both AppendFormat calls add to its end:
    // "Missing", "a.fsh", "read" becomes "Missing a.fsh (read)".
    char szLine[kLineSize] = "";
    AppendFormat(szLine, sizeof(szLine), "%s %s", pszMessage ? pszMessage : "", pszName ? pszName : "");
    if (pszDetail) AppendFormat(szLine, sizeof(szLine), " (%s)", pszDetail);
    LogError(szLine);
}

// m_pLogList must not be this object while the log mode is 1, or LogError and AddLine would call
// each other without end.
void CArchiveErrorLog::AddLine(const char* pszText) {
    m_engine.LogError(pszText);
}

char* DupTextN(const char* pszText, size_t nLength) {
    if (!pszText || nLength == 0) return nullptr;
    char* pszCopy = new char[nLength + 1];
    std::memcpy(pszCopy, pszText, nLength);
    pszCopy[nLength] = '\0';
    return pszCopy;
}

char* DupText(const char* pszText) { return pszText ? DupTextN(pszText, std::strlen(pszText)) : nullptr; }

void FreeText(char*& pszText) {
    delete[] pszText;
    pszText = nullptr;
}

CScriptItem::~CScriptItem() { ReleaseStrings(); }

void CScriptItem::ReleaseStrings() {
    FreeText(m_pszText);
    FreeText(m_pszId);
    FreeText(m_pszSkip);
}
