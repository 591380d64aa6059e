// Fuzzes whole scripts: loading, menu tags, splitting, option blocks, IF nesting and every command the table
// dispatches to. Nothing is started and no shortcut is made (both go to recorders), and inputs that could name a
// path outside the private scratch folder are skipped (see StaysInside).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "common/log_list.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "script/shortcut_sink.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxInput = 64 * 1024;

class CCheckingLog : public ILogList {
public:
    void AddLine(const char* pszText) override {
        // The engine never logs an empty line or one its buffers could not hold.
        if (!pszText || !*pszText || std::strlen(pszText) >= static_cast<size_t>(LINE_MAX)) std::abort();
    }
};

// Programs end at once: a poll that says "still running" costs a 50 ms sleep, far too slow for fuzzing.
class CFakeStarter : public IProgramStarter {
public:
    PlatProcess* Start(const char* pszFile, const char*, int) override {
        if (!pszFile || !*pszFile) std::abort();
        return reinterpret_cast<PlatProcess*>(this);
    }
    uint32_t GetExitCode(PlatProcess*) override { return 0; }
    void Close(PlatProcess*) override {}
};

class CNoShortcuts : public IShortcutSink {
public:
    bool GetDesktopFolder(char* pszOut, int nSize) override {
        std::snprintf(pszOut, static_cast<size_t>(nSize), "desk");
        return true;
    }
    bool CreateShortcut(const char*, const char*, const char*) override { return true; }
};

const fs::path& Scratch() {
    return FuzzScratch("fuzz_script");
}

// Each input starts in an empty scratch folder, so a crash replays alone.
void ResetScratch() {
    std::error_code ec;
    fs::current_path(Scratch(), ec);
    for (const fs::directory_entry& entry : fs::directory_iterator(Scratch(), ec)) fs::remove_all(entry.path(), ec);
}

bool EndsWithNoCase(const std::string& word, const char* pszEnd) {
    const size_t nEnd = std::strlen(pszEnd);
    if (word.size() < nEnd) return false;
    for (size_t i = 0; i < nEnd; ++i) {
        char c = word[word.size() - nEnd + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != pszEnd[i]) return false;
    }
    return true;
}

// True when no word can name a path outside the scratch folder: no backslash, no "..", and a slash only as the
// switch of an archive tool's line ('Pictor /e ...'), one or two letters long.
bool StaysInside(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\\') != std::string::npos || text.find("..") != std::string::npos) return false;
    size_t nLine = 0;
    while (nLine <= text.size()) {
        size_t nEnd = text.find('\n', nLine);
        if (nEnd == std::string::npos) nEnd = text.size();
        const std::string line = text.substr(nLine, nEnd - nLine);
        nLine = nEnd + 1;
        const size_t nSlash = line.find('/');
        if (nSlash == std::string::npos) continue;
        if (line.find('/', nSlash + 1) != std::string::npos) return false;
        size_t nWord = line.find_first_not_of(" \t");
        const size_t nWordEnd = line.find_first_of(" \t", nWord);
        if (nWord == std::string::npos || nWordEnd == std::string::npos) return false;
        const std::string command = line.substr(nWord, nWordEnd - nWord);
        if (!EndsWithNoCase(command, "pictor") && !EndsWithNoCase(command, "pictor.exe") &&
            !EndsWithNoCase(command, "arcon") && !EndsWithNoCase(command, "arcon.exe"))
            return false;
        nWord = line.find_first_not_of(" \t", nWordEnd);
        if (nWord != nSlash) return false;
        size_t nSwitchEnd = line.find_first_of(" \t\r", nSlash);
        if (nSwitchEnd == std::string::npos) nSwitchEnd = line.size();
        const size_t nLetters = nSwitchEnd - nSlash - 1;
        if (nLetters < 1 || nLetters > 2) return false;
        for (size_t i = nSlash + 1; i < nSwitchEnd; ++i) {
            const char c = line[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput || !StaysInside(data, size)) return 0;
    static CCheckingLog s_log;
    static CFakeStarter s_starter;
    static CNoShortcuts s_shortcuts;
    SetShortcutSink(&s_shortcuts);
    ResetScratch();

    FILE* pFile = PlatOpenFile("fuzz.bat", "wb");
    if (!pFile) return 0;
    if (size > 0) std::fwrite(data, 1, size, pFile);
    std::fclose(pFile);

    CScriptEngine engine;
    engine.m_pLogList = &s_log;
    engine.m_nLogMode = 1;
    engine.m_pStarter = &s_starter;
    if (!engine.Load("fuzz.bat")) std::abort();
    if (engine.m_nItems < 0 || engine.m_nItems > MAX_ITEMS) std::abort();
    if (!engine.Run()) std::abort();
    engine.Unload();
    return 0;
}
