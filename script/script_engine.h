// script_engine.h: the built-in interpreter of patch scripts, a subset of DOS batch with option tags on REM
// lines. One engine is reused for every script; it holds at most one loaded script.
#pragma once
// glibc's <climits> defines a LINE_MAX macro of its own. It is included first and the macro removed, so that a
// later include (guarded, so it adds nothing) cannot replace the engine's constant.
#include <climits>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "common/log_list.h"
#include "common/text.h"
#include "platform/process.h"
#include "script/engine_guard.h"
#include "script/script_item.h"

#ifdef LINE_MAX
#undef LINE_MAX
#endif

constexpr int32_t MAX_TOKENS = 256;  // tokens kept from one line
constexpr int32_t MAX_ITEMS = 256;   // option items per script
constexpr int32_t LINE_MAX = static_cast<int32_t>(kLineSize);  // line buffer: at most 1023 characters
constexpr int32_t TAG_VALUE_MAX = 255;  // longest value of [ID="..."], [SKIP="..."], [PARENT="..."], [SET="..."]

// How the engine starts the programs a script names. The platform's shell unless a test installs another.
class IProgramStarter {
public:
    virtual ~IProgramStarter() = default;
    // Null when nothing could be started.
    virtual PlatProcess* Start(const char* pszFile, const char* pszParams, int nShowMode) = 0;
    // kStillActive while the program runs.
    virtual uint32_t GetExitCode(PlatProcess* pProcess) = 0;
    virtual void Close(PlatProcess* pProcess) = 0;
};

// The platform's shell (PlatShellStart, PlatGetExitCode, PlatCloseProcess).
IProgramStarter& GetShellStarter();

class CScriptEngine;
// Where the archive objects' flagged lines go while a script command uses them: through the engine, which
// counts them with its own error lines.
class CArchiveErrorLog : public ILogList {
public:
    explicit CArchiveErrorLog(CScriptEngine& engine) : m_engine(engine) {}
    void AddLine(const char* pszText) override;

private:
    CScriptEngine& m_engine;
};

class CScriptEngine {
public:
    CScriptEngine();
    virtual ~CScriptEngine();
    CScriptEngine(const CScriptEngine&) = delete;
    CScriptEngine& operator=(const CScriptEngine&) = delete;

    // Loader and menu tags.
    bool Load(const char* pszPath);
    void Unload();
    int32_t SplitLine(const char* pszLine);
    int32_t AddItem(const char* pszId, const char* pszText, uint32_t nFlags, const char* pszSkip, int32_t nGroup,
                    const char* pszParent);
    void ClearItems();
    int32_t FindItem(const char* pszName) const;
    CScriptItem* GetItem(int32_t nIndex);

    // Interpreter core.
    bool Run();
    // The loaded script's next line from nPos, copied into a zero-filled LINE_MAX buffer; bTooLong for a line
    // the buffer cannot hold whole (its first 1023 characters are given). False after the last line.
    bool ReadLine(size_t& nPos, char* pszLine, bool& bTooLong) const;
    void ExecuteLine(char** ppszTokens, int32_t nTokens, const char* pszLine);
    void Log(const char* pszText);
    // Log for a line that reports a failure: it is counted in m_nErrorLines.
    void LogError(const char* pszText);
    // The error line "%s %s" and, with pszDetail, "%s %s (%s)"; a line too long for the buffer is cut.
    void LogErrorPair(const char* pszMessage, const char* pszName, const char* pszDetail = nullptr);
    void CmdIf(char** ppszTokens, int32_t nTokens, const char* pszLine);
    void CmdSet(char** ppszTokens, int32_t nTokens);
    void RunProgram(char** ppszTokens, int32_t nTokens, const char* pszLine);

    // File commands.
    void CmdCopy(char** ppszTokens, int32_t nTokens);
    void CmdMove(char** ppszTokens, int32_t nTokens);
    void CmdDelete(char** ppszTokens, int32_t nTokens);
    void CmdMakeDir(char** ppszTokens, int32_t nTokens);
    void CmdChangeDir(char** ppszTokens, int32_t nTokens);
    // Desktop shortcut (REM [LINK] name target).
    void CmdLink(char** ppszTokens, int32_t nTokens);
    // Archive tools' command lines.
    void CmdPictor(char** ppszTokens, int32_t nTokens);
    void CmdArcon(char** ppszTokens, int32_t nTokens);
    // Asks the guard, if one is installed, before a command touches the file; false (with a line) when the
    // command must leave it alone. bMayCreate: the command may create the file where none is.
    bool GuardChange(const char* pszPath, bool bMayCreate);
    // The same before a folder is moved (pszTo: its new name) and before a folder is made.
    bool GuardFolderMove(const char* pszFrom, const char* pszTo);
    bool GuardMakeFolder(const char* pszPath);
    // REM [OPTION="name"]: the block that follows runs when the option is on (GLOBAL: always).
    void SwitchOptionBlock(const char* pszTag);

    int32_t m_nTokens;
    char* m_apszTokens[MAX_TOKENS];
    CScriptItem m_aItems[MAX_ITEMS];
    char* m_pszText;   // the file's bytes, then CR LF NUL
    char* m_pszPath;
    char* m_pszTitle;
    int32_t m_nItems;
    uint8_t m_bEnabled;
    int32_t m_nShowMode;
    std::atomic<uint8_t> m_bStop;  // set by another thread to stop a run
    int32_t m_nLogMode;            // 1: Log writes to m_pLogList
    ILogList* m_pLogList;

    // Bytes of m_pszText before the added CR LF NUL (the file may hold NUL bytes).
    size_t m_nTextSize;
    // Where programs are started; null means the platform's shell.
    IProgramStarter* m_pStarter;
    // Told before a command changes a file; null keeps nothing. Not owned.
    IFileGuard* m_pFileGuard;
    // Error lines of the current run (the engine's own and the archive objects' flagged ones); 0 at the start
    // of every run.
    int32_t m_nErrorLines;
    CArchiveErrorLog m_archiveLog;

private:
    void ReadMenuLine();
};
