// fuzz_scratch.h: every fuzz target works in a private folder of its own, so nothing it writes lands beside
// the corpus or in the source tree; the folder goes when the process ends.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// Where the scratch folders go: in memory where the machine has such a folder (each input is real file work,
// and a disk with its flushes would set the pace), else the system temp folder.
inline std::filesystem::path FuzzScratchBase() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) {
        const fs::path probe = fs::path("/dev/shm") / ("fuzz_probe_" + std::to_string(std::random_device()()));
        if (fs::create_directory(probe, ec)) {
            fs::remove(probe, ec);
            return "/dev/shm";
        }
    }
    return fs::temp_directory_path();
}

// The target's scratch folder, made (exclusively) on the first call. The current directory is not changed.
inline const std::filesystem::path& FuzzScratch(const char* pszTarget) {
    namespace fs = std::filesystem;
    static const fs::path s_path = [pszTarget] {
        std::random_device random;
        std::error_code ec;
        const fs::path base = FuzzScratchBase();
        fs::path p;
        do p = base / (std::string(pszTarget) + "_" + std::to_string(random()));
        while (!fs::create_directory(p, ec));
        // A plain copy of the path: static objects may be gone by the time exit handlers run.
        static char s_szCleanup[4096];
        std::snprintf(s_szCleanup, sizeof(s_szCleanup), "%s", p.string().c_str());
        std::atexit([] {
            std::error_code e;
            fs::current_path(fs::temp_directory_path(), e);
            fs::remove_all(s_szCleanup, e);
        });
        return p;
    }();
    return s_path;
}

// A broken invariant: stop as a crash, so the fuzzer keeps the input.
inline void FuzzCheck(bool bOk) {
    if (!bOk) __builtin_trap();
}
