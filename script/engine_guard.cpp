// engine_guard.cpp: the engine's side of the guard: one line and a refusal when the original cannot be kept.
#include "script/engine_guard.h"

#include <cstdio>

#include "common/text.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "script/script_engine.h"

bool CScriptEngine::GuardChange(const char* pszPath, bool bMayCreate) {
    if (!m_pFileGuard || !pszPath) return true;
    // A command that only changes or removes what is there has nothing to keep where nothing is.
    if (!bMayCreate && !PlatFileExists(pszPath)) return true;
    if (m_pFileGuard->BeforeChange(pszPath)) return true;
    LogErrorPair(Lang().m_pszErrorKeepOriginal, pszPath);
    return false;
}

bool CScriptEngine::GuardFolderMove(const char* pszFrom, const char* pszTo) {
    if (!m_pFileGuard || !pszFrom || !pszTo || m_pFileGuard->BeforeFolderMove(pszFrom, pszTo)) return true;
    LogErrorPair(Lang().m_pszErrorKeepOriginal, pszFrom);
    return false;
}

bool CScriptEngine::GuardMakeFolder(const char* pszPath) {
    if (!m_pFileGuard || !pszPath || PlatFileExists(pszPath) || m_pFileGuard->BeforeMakeFolder(pszPath)) return true;
    LogErrorPair(Lang().m_pszErrorKeepOriginal, pszPath);
    return false;
}

bool CEngineOutputGuard::BeforeChange(const char* pszPath) {
    // An export creates its file where none is, or replaces the one that is there.
    return m_engine.GuardChange(pszPath, true);
}
