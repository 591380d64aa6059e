// bench_switching.h: what the benchmarks that run whole switches share: a patch manager that plays no sound and
// counts its log lines, and the files a patch folder is made of.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/log_list.h"
#include "common/text.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "core/sound.h"
#include "platform/files.h"

class CSilentSound : public ISoundDevice {
public:
    bool PlayWave(const void*, size_t) override { return true; }
    void Beep() override {}
    void StopWave() override {}
};

class CCountingLog : public ILogList {
public:
    void AddLine(const char* pszLine) override {
        ++m_nLines;
        if (m_bEcho) std::fprintf(stderr, "%s\n", pszLine);
    }
    long m_nLines = 0;
    bool m_bEcho = false;  // each line to stderr as well, to see why a benchmark's switch failed
};

// The patch manager of a program folder, silent and counting its log lines, ready to switch.
struct CBenchPatcher {
    explicit CBenchPatcher(const std::string& appDir) {
        SafeCopy(m_settings.m_szAppDir, kMaxPath, appDir.c_str());
        m_settings.m_pLogList = &m_log;
        m_patcher.m_sound.SetDevice(&m_silent);
        m_patcher.AttachSettings(&m_settings);
    }
    CBenchPatcher(const CBenchPatcher&) = delete;
    CBenchPatcher& operator=(const CBenchPatcher&) = delete;

    CSilentSound m_silent;
    CCountingLog m_log;
    CSettings m_settings;
    CPatcher m_patcher;
};

// Through the platform's files, which read '\' as the system does.
inline bool WriteWhole(const std::string& path, const std::string& bytes) {
    FILE* pFile = PlatOpenFile(path.c_str(), "wb");
    if (!pFile) return false;
    const bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    return std::fclose(pFile) == 0 && bOk;
}

inline bool CopyWhole(const std::string& from, const std::string& to) {
    FILE* pIn = PlatOpenFile(from.c_str(), "rb");
    FILE* pOut = pIn ? PlatOpenFile(to.c_str(), "wb") : nullptr;
    bool bOk = pOut != nullptr;
    char buffer[65536];
    for (size_t n; bOk && (n = std::fread(buffer, 1, sizeof(buffer), pIn)) > 0;)
        bOk = std::fwrite(buffer, 1, n, pOut) == n;
    bOk = bOk && !std::ferror(pIn);
    if (pIn) std::fclose(pIn);
    return pOut && std::fclose(pOut) == 0 && bOk;
}

// A script of the lines, each ended by CR LF as the game's patch scripts are.
inline bool WriteScript(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return WriteWhole(path, text);
}
