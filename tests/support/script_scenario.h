// script_scenario.h: runs a script's text through CScriptEngine in a fresh folder and checks the log lines and
// the files afterwards. Header-only: the support library does not link the script engine.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/log_list.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "tests/support/temp_dir.h"

// Keeps every line the engine logs, byte for byte.
class CRecordingLog : public ILogList {
public:
    void AddLine(const char* pszText) override { m_lines.emplace_back(pszText); }
    std::vector<std::string> m_lines;
};

// Records the programs a script starts instead of starting them. Each start "runs" for nPolls exit-code
// queries and then ends with nExitCode; bFailStart makes every start fail.
class CRecordingStarter : public IProgramStarter {
public:
    struct StartRecord {
        std::string file;
        std::string params;
        int nShowMode;
    };

    PlatProcess* Start(const char* pszFile, const char* pszParams, int nShowMode) override {
        m_starts.push_back({pszFile ? pszFile : "", pszParams ? pszParams : "", nShowMode});
        if (m_bFailStart) return nullptr;
        m_nPollsLeft = m_nPolls;
        // Any non-null value serves: the recorder never looks behind it.
        return reinterpret_cast<PlatProcess*>(this);
    }
    uint32_t GetExitCode(PlatProcess*) override {
        ++m_nQueries;
        if (m_nPollsLeft > 0) {
            --m_nPollsLeft;
            return kStillActive;
        }
        return m_nExitCode;
    }
    void Close(PlatProcess*) override { ++m_nClosed; }

    std::vector<StartRecord> m_starts;
    bool m_bFailStart = false;
    int m_nPolls = 0;
    int m_nPollsLeft = 0;
    uint32_t m_nExitCode = 0;
    int m_nQueries = 0;
    int m_nClosed = 0;
};

// An engine wired to a recorder log and, unless bRealStarts, a recording starter.
struct CScriptHarness {
    explicit CScriptHarness(bool bRealStarts = false) {
        m_engine.m_pLogList = &m_log;
        m_engine.m_nLogMode = 1;
        if (!bRealStarts) m_engine.m_pStarter = &m_starter;
    }

    // Writes the script into the current folder, then loads, runs and unloads it as the script runner does.
    // Returns Run's result; false also when the script could not be loaded.
    bool RunText(const std::string& text, const std::string& name = "test.bat") {
        WriteFileText(name, text);
        if (!m_engine.Load(name.c_str())) return false;
        bool bResult = m_engine.Run();
        m_engine.Unload();
        return bResult;
    }

    CRecordingLog m_log;
    CRecordingStarter m_starter;
    CScriptEngine m_engine;
};

struct ScriptFile {
    std::string path;  // relative to the scenario's folder, '\' or '/' alike
    std::string content;
};

// One table row: a script plus what lies around it, and what must be true after it ran.
struct ScriptScenario {
    const char* name;
    std::string script;
    std::vector<ScriptFile> filesBefore;
    std::vector<std::string> expectedLog;
    std::vector<ScriptFile> filesAfter;       // must exist with exactly this content
    std::vector<std::string> missingAfter;    // must not exist
    std::vector<std::string> folders = {};    // created before the files
};

inline std::string ReadFileString(const std::string& path) {
    std::vector<unsigned char> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Runs the scenario in a fresh current folder; returns Run's result. Failures name the scenario.
inline bool RunScenario(const ScriptScenario& scenario, CScriptHarness& harness) {
    SCOPED_TRACE(scenario.name);
    CTempDir dir;
    for (const std::string& folder : scenario.folders) EXPECT_TRUE(PlatMakeDir(folder.c_str())) << folder;
    for (const ScriptFile& file : scenario.filesBefore) WriteFileText(file.path, file.content);
    bool bResult = harness.RunText(scenario.script);
    EXPECT_EQ(harness.m_log.m_lines, scenario.expectedLog);
    for (const ScriptFile& file : scenario.filesAfter) {
        EXPECT_TRUE(PlatFileExists(file.path.c_str())) << file.path;
        EXPECT_EQ(ReadFileString(file.path), file.content) << file.path;
    }
    for (const std::string& path : scenario.missingAfter)
        EXPECT_FALSE(PlatFileExists(path.c_str())) << path;
    return bResult;
}

inline bool RunScenario(const ScriptScenario& scenario) {
    CScriptHarness harness;
    return RunScenario(scenario, harness);
}
