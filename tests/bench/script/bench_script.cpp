// bench_script SCRATCH: a 10,000-line script of built-in commands (ECHO, IF EXIST, COPY of small files, REM
// tags) run by the engine, against the same script run by Wine's cmd when wine is on PATH, and the engine's
// time for 10,000 lines against 1,000 (it must grow linearly). Only ratios of times measured in this run are
// printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/log_list.h"
#include "platform/files.h"
#include "script/script_engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

class CCountingLog : public ILogList {
public:
    void AddLine(const char*) override { ++m_nLines; }
    long m_nLines = 0;
};

// Lines that mean the same to the engine and to cmd (COPY /Y: cmd must not ask before overwriting).
std::string MakeScript(int nLines) {
    const char* const kCycle[] = {
        "ECHO line %d of the benchmark\r\n",
        "IF EXIST small.txt ECHO found %d\r\n",
        "COPY /Y small.txt copy%d.txt\r\n",
        "REM [OPTION=\"GLOBAL\"] %d\r\n",
        "REM [MENU] [ID=\"opt%d\"] \"Option\"\r\n",
    };
    std::string text;
    char szLine[128];
    for (int i = 0; i < nLines; ++i) {
        std::snprintf(szLine, sizeof(szLine), kCycle[i % 5], i % 20);
        text += szLine;
    }
    return text;
}

bool WriteText(const std::string& path, const std::string& text) {
    FILE* pFile = PlatOpenFile(path.c_str(), "wb");
    if (!pFile) return false;
    const bool bOk = std::fwrite(text.data(), 1, text.size(), pFile) == text.size();
    return std::fclose(pFile) == 0 && bOk;
}

// Best of nRuns runs of the script through the engine.
double TimeEngine(const char* pszScript, int nRuns, long& nLogged) {
    double dBest = 1e30;
    for (int i = 0; i < nRuns; ++i) {
        CCountingLog log;
        CScriptEngine engine;
        engine.m_pLogList = &log;
        engine.m_nLogMode = 1;
        const Clock::time_point start = Clock::now();
        if (!engine.Load(pszScript) || !engine.Run()) return -1;
        engine.Unload();
        dBest = std::min(dBest, Seconds(start));
        nLogged = log.m_nLines;
    }
    return dBest;
}

double TimeCommand(const std::string& command) {
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !PlatChangeDir(argv[1])) {
        std::fprintf(stderr, "usage: bench_script SCRATCH\n");
        return 1;
    }
    if (!WriteText("small.txt", std::string(200, 's')) || !WriteText("big.bat", MakeScript(10000)) ||
        !WriteText("small.bat", MakeScript(1000)) || !WriteText("empty.bat", "\r\n")) {
        std::fprintf(stderr, "cannot write the scripts\n");
        return 1;
    }
    long nLogged = 0;
    // Each COPY puts its file on disk before it replaces the old one, which dominates; the 10,000 lines run
    // twice only, to leave Wine's share of the two minutes.
    const double dSmall = TimeEngine("small.bat", 5, nLogged);
    const double dBig = TimeEngine("big.bat", 2, nLogged);
    if (dSmall <= 0 || dBig <= 0 || nLogged != 4000) {
        std::fprintf(stderr, "the engine did not run the script as expected (%ld lines logged)\n", nLogged);
        return 1;
    }
    std::printf("engine_10000_vs_1000_lines: ratio %.2f (expected about 10: time grows linearly)\n", dBig / dSmall);

    if (std::system("command -v wine >/dev/null 2>&1") != 0) {
        std::printf("engine_vs_wine_cmd: skipped (wine is not on PATH)\n");
        return 0;
    }
    // A private prefix, and a home that does not exist, so that nothing of the user's Wine setup is touched.
    // KICKORA_BENCH_WINEPREFIX names a prefix made before (a build's test prefix), which saves creating one.
    const char* pszPrefix = std::getenv("KICKORA_BENCH_WINEPREFIX");
    const std::string prefix = pszPrefix && *pszPrefix ? pszPrefix : "$PWD/wineprefix";
    const std::string env = "WINEPREFIX=\"" + prefix +
                            "\" HOME=\"$PWD/nohome\" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' ";
    if (TimeCommand(env + "wine cmd /c empty.bat >/dev/null 2>&1 </dev/null") < 0) {
        std::printf("engine_vs_wine_cmd: skipped (wine cmd does not run)\n");
        return 0;
    }
    const double dStartup = TimeCommand(env + "wine cmd /c empty.bat >/dev/null 2>&1 </dev/null");
    const double dCmd = TimeCommand(env + "wine cmd /c big.bat >/dev/null 2>&1 </dev/null");
    std::system((env + "wineserver -k >/dev/null 2>&1").c_str());
    if (dStartup < 0 || dCmd < 0) {
        std::printf("engine_vs_wine_cmd: skipped (wine cmd failed on the script)\n");
        return 0;
    }
    std::printf("engine_vs_wine_cmd: ratio %.4f (expected below 1: the engine is faster than a command "
                "interpreter)\n", dBig / dCmd);
    const double dCmdScript = dCmd - dStartup;
    if (dCmdScript > 0)
        std::printf("engine_vs_wine_cmd_without_startup: ratio %.4f (expected below 1)\n", dBig / dCmdScript);
    return 0;
}
