// engine_guard.h: the engine's side of the guard (common/file_guard.h). The engine has no guard unless its owner
// installs one; without it every command behaves as it always did.
#pragma once
#include "common/file_guard.h"

class CScriptEngine;

// What an archive object is given for the files it writes itself (an export): the engine's guard, with the
// engine's error line when the original cannot be kept.
class CEngineOutputGuard : public IFileGuard {
public:
    explicit CEngineOutputGuard(CScriptEngine& engine) : m_engine(engine) {}
    bool BeforeChange(const char* pszPath) override;

private:
    CScriptEngine& m_engine;
};
