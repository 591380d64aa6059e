// run_program.cpp: words that name no command are started through the shell, and the script waits for them.
#include <cstdio>

#include "lang/lang.h"
#include "platform/process.h"
#include "script/script_engine.h"
#include "script/tokenizer.h"

namespace {

class CShellStarter : public IProgramStarter {
public:
    PlatProcess* Start(const char* pszFile, const char* pszParams, int nShowMode) override {
        return PlatShellStart(pszFile, pszParams, nullptr, nShowMode);
    }
    uint32_t GetExitCode(PlatProcess* pProcess) override { return PlatGetExitCode(pProcess); }
    void Close(PlatProcess* pProcess) override { PlatCloseProcess(pProcess); }
};

constexpr int kPollMilliseconds = 50;

}  // namespace

IProgramStarter& GetShellStarter() {
    static CShellStarter s_starter;
    return s_starter;
}

void CScriptEngine::RunProgram(char** ppszTokens, int32_t nTokens, const char* pszLine) {
    if (!ppszTokens || nTokens <= 0) return;
    IProgramStarter& starter = m_pStarter ? *m_pStarter : GetShellStarter();
    PlatProcess* pProcess = starter.Start(ppszTokens[0], pszLine + TextAfterToken(pszLine, 0), m_nShowMode);
    if (!pProcess) {
        // Otherwise a misspelt tool name would pass without a trace.
        LogErrorPair(Lang().m_pszErrorStartProgram, ppszTokens[0]);
        return;
    }
    // A stop request ends the wait only; the program goes on by itself.
    while (starter.GetExitCode(pProcess) == kStillActive && !m_bStop) {
        PlatSleep(kPollMilliseconds);
        if (m_bStop) break;
    }
    starter.Close(pProcess);
}
