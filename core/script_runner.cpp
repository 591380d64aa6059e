// script_runner.cpp: runs one patch script in its folder, with the built-in interpreter or by handing it to
// the external command interpreter and waiting for that to end.
#include <cstdio>

#include "common/text.h"
#include "core/originals.h"
#include "core/patcher.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "platform/priority.h"
#include "platform/process.h"

namespace {
// How often the wait for the external interpreter looks at its exit code and the stop request.
constexpr int kWaitStepMs = 200;
}  // namespace

void CPatcher::RunScript(const char* pszScript, const char* pszFolder) {
    if (!m_pSettings || !pszScript || !*pszScript || !pszFolder || !PlatChangeDir(pszFolder)) return;

    // One copy per script: the settings dialog may change the options while a switch runs.
    const CRunOptions options = m_pSettings->GetRunOptions();
    // After a stop the external interpreter starts nothing more in this switch, so that no two of its
    // processes run at once (the stopped one goes on by itself).
    if (!options.m_bInternal && m_bStop) {
        if (!m_bSkipReported) Log(Lang().m_pszScriptsSkipped);
        m_bSkipReported = true;
        return;
    }

    char szLine[kLineSize];
    FILE* pFile = PlatOpenFile(pszScript, "rb");
    if (!pFile) {
        std::snprintf(szLine, sizeof(szLine), "%s %s\\%s", Lang().m_pszErrorOpening, pszFolder, pszScript);
        LogError(szLine);
        return;
    }
    std::fclose(pFile);
    std::snprintf(szLine, sizeof(szLine), "%s %s\\%s", Lang().m_pszExecuting, pszFolder, pszScript);
    Log(szLine);
    ++m_nScriptsRun;

    if (!options.m_bInternal) {
        RunExternal(pszScript, options);
        return;
    }
    m_engine.m_pLogList = m_pSettings->m_pLogList;
    m_engine.m_nLogMode = 1;
    m_engine.m_nShowMode = options.m_nShowMode;
    PlatChangeDir(pszFolder);
    // The game's files are kept before the script first changes them; only while it runs, so that no other
    // caller of the engine keeps anything.
    COriginals originals(m_pSettings->m_szAppDir, m_pSettings->m_szGameDir);
    m_engine.m_pFileGuard = &originals;
    if (m_engine.Load(pszScript)) {
        m_engine.Run();
        m_nErrors += m_engine.m_nErrorLines;
        m_engine.Unload();
    }
    m_engine.m_pFileGuard = nullptr;
    originals.Settle();
}

// The default interpreter, c:\command.com, exists on no Windows that runs Kickora: the system's takes its
// place, without changing the setting, so that a user who later names another one keeps it.
const char* CPatcher::ChooseShell(const char* pszConfigured, char* pszSystem, size_t nSize) {
    if (PlatCanStart(pszConfigured, nullptr) || !PlatGetSystemShell(pszSystem, nSize) || !PlatFileExists(pszSystem))
        return pszConfigured;
    if (m_shellFallbackReported != pszConfigured) {
        m_shellFallbackReported = pszConfigured;
        const CLanguageTable& lang = Lang();
        char szLine[kLineSize];
        std::snprintf(szLine, sizeof(szLine), "%s %s%s %s", lang.m_pszShellNotFound, pszConfigured,
                      lang.m_pszShellUsedInstead, pszSystem);
        Log(szLine);
    }
    return pszSystem;
}

void CPatcher::RunExternal(const char* pszScript, const CRunOptions& options) {
    char szParams[kLineSize];
    std::snprintf(szParams, sizeof(szParams), "/C %s", pszScript);
    char szSystemShell[kMaxPath];
    const char* pszShell = ChooseShell(options.m_szShell, szSystemShell, sizeof(szSystemShell));
    // No working folder: the interpreter inherits the current one, the patch folder.
    PlatProcess* pProcess = PlatShellStart(pszShell, szParams, nullptr, options.m_nShowMode);
    if (!pProcess) {
        char szLine[kLineSize];
        std::snprintf(szLine, sizeof(szLine), "%s %s", Lang().m_pszErrorStartInterpreter, pszShell);
        LogError(szLine);
        return;
    }
    // The patch runs at high priority while the game idles.
    PlatSetProcessPriority(pProcess, kPriorityHigh);
    uint32_t nExitCode;
    do {
        nExitCode = PlatGetExitCode(pProcess);
        PlatSleep(kWaitStepMs);
    } while (nExitCode == kStillActive && !m_bStop);
    PlatCloseProcess(pProcess);
}
