// Fuzzes what the script commands read from outside: the desktop entry of user-dirs.dirs, the folders and
// names a shortcut is built from, and file command lines. File names are drawn from "abc+" only, so no line
// can name anything outside the private scratch folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "common/log_list.h"
#include "platform/files.h"
#include "platform/shell_link.h"
#include "script/script_engine.h"
#include "script/shortcut_paths.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace fs = std::filesystem;

namespace {

class CNullLog : public ILogList {
public:
    void AddLine(const char*) override {}
};

class CNoStarts : public IProgramStarter {
public:
    // Aborting makes the fuzzer report any input that leads the engine to start a program.
    PlatProcess* Start(const char*, const char*, int) override { std::abort(); }
    uint32_t GetExitCode(PlatProcess*) override { return 0; }
    void Close(PlatProcess*) override {}
};

const fs::path& Scratch() {
    // The lambda runs on the first call only, so the folders and the environment are set up once.
    // The entry point calls this before it picks a part.
    static const fs::path& s_path = [] () -> const fs::path& {
        const fs::path& p = FuzzScratch("fuzz_script_commands");
        fs::create_directories(p / "cfg");
        // Both variables point into the scratch folder, so a desktop lookup finds the
        // user-dirs.dirs that FuzzUserDirs writes and not the one of the person running the
        // fuzzer.
        setenv("HOME", p.string().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (p / "cfg").string().c_str(), 1);
        return p;
    }();
    return s_path;
}

void FuzzUserDirs(const uint8_t* data, size_t size) {
    FILE* f = std::fopen((Scratch() / "cfg" / "user-dirs.dirs").string().c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    char buf[kMaxPath];
    // Failing to find a folder is a valid outcome. A reported success must leave a terminated
    // string, so at most kMaxPath - 1 characters.
    if (PlatGetDesktopFolder(buf, sizeof(buf)) && std::strlen(buf) >= sizeof(buf)) std::abort();
}

void FuzzShortcutPaths(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The first NUL separates the folder from the relative name: "C:\K", NUL, "a.exe" gives those
    // two parts. Without a NUL the whole input is the folder and the name is empty.
    const size_t nul = text.find('\0');
    const std::string dir = text.substr(0, nul);
    const std::string rel = nul == std::string::npos ? "" : text.substr(nul + 1);
    char target[kMaxPath];
    char workDir[kMaxPath];
    if (MakeShortcutPaths(dir.c_str(), rel.c_str(), target, workDir)) {
        const size_t n = std::strlen(workDir);
        // On success the work folder must be a non-empty leading part of the target path; anything
        // else counts as a finding.
        if (n == 0 || n > std::strlen(target) || std::strncmp(target, workDir, n) != 0) std::abort();
    }
    char link[kMaxPath];
    MakeShortcutFile(dir.c_str(), rel.c_str(), link);
}

void FuzzFileCommand(const uint8_t* data, size_t size) {
    static const char* const kCommands[] = {"COPY", "MOVE", "DEL", "MD", "CD"};
    static const char kAlphabet[] = "abc+ ";
    if (size < 1) return;
    // The first byte picks the command and each later byte one letter, both modulo 5: the bytes 1,
    // 0, 4, 1 give "MOVE a b".
    std::string line = std::string(kCommands[data[0] % 5]) + " ";
    // Stopping at LINE_MAX - 1 characters leaves room in buf for the final zero, which the memcpy
    // below does not write itself.
    for (size_t i = 1; i < size && line.size() < LINE_MAX - 1; ++i) line += kAlphabet[data[i] % 5];

    const fs::path work = Scratch() / "w";
    std::error_code ec;
    // Each input starts from a fresh folder, so files left by an earlier command line cannot
    // change the result. The entry point has already moved the current folder out of it.
    fs::remove_all(work, ec);
    fs::create_directories(work, ec);
    // The files below are created by relative name, so nothing may run unless the current folder
    // is really the work folder.
    if (!PlatChangeDir(work.string().c_str())) return;
    // A few files to work on.
    for (const char* name : {"a", "b"}) {
        FILE* f = std::fopen(name, "wb");
        if (f) {
            std::fputs(name, f);
            std::fclose(f);
        }
    }
    static CNullLog s_log;
    static CNoStarts s_starter;
    // One engine serves the whole run, so state that a line leaves in it carries over to the next
    // input; the fields below are set again each time.
    static CScriptEngine s_engine;
    s_engine.m_pLogList = &s_log;
    s_engine.m_nLogMode = 1;
    s_engine.m_pStarter = &s_starter;
    s_engine.m_bEnabled = 1;
    char buf[LINE_MAX] = {};
    std::memcpy(buf, line.c_str(), line.size());
    // Splitting comes first, since ExecuteLine is given the token array of the engine together
    // with the count returned here.
    const int32_t nTokens = s_engine.SplitLine(buf);
    s_engine.ExecuteLine(s_engine.m_apszTokens, nTokens, buf);
    PlatChangeDir(Scratch().string().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte is the selector, so an empty input has no part to run. The upper limit is 64
    // KiB.
    if (size < 1 || size > 64 * 1024) return 0;
    PlatChangeDir(Scratch().string().c_str());
    switch (data[0] % 3) {
        case 0: FuzzUserDirs(data + 1, size - 1); break;
        case 1: FuzzShortcutPaths(data + 1, size - 1); break;
        default: FuzzFileCommand(data + 1, size - 1); break;
    }
    return 0;
}
