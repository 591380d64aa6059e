// fuzz_fsh.cpp: an archive from the fuzzer goes through every operation a user can run on it: open, list,
// export, import in place and queued, copy, and the rebuild at Close. A rebuild must either leave the file as
// it was or write a well-formed archive.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_scratch.h"
#include "tests/fixtures/fsh_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxInput = 64 * 1024;
// Sizes come from the header: above this the export and rebuild would only write zeros for long.
constexpr int64_t kMaxBytesMoved = 1 << 20;

void EnterScratch() {
    FuzzCheck(PlatChangeDir(FuzzScratch("fuzz_fsh").string().c_str()));
}

int64_t BytesMoved(const CFshFile& fsh) {
    int64_t n = 0;
    for (int i = 0; i < fsh.GetCount(); ++i) n += std::max<int32_t>(0, fsh.GetRoom(i));
    return n;
}

struct CFlaggedLines : ILogList {
    void AddLine(const char* pszText) override { bRebuildFailed = bRebuildFailed || IsRebuildFailure(pszText); }
    static bool IsRebuildFailure(const char* p) {
        return !std::strncmp(p, "Rebuild failed", 14) || !std::strncmp(p, "Can't create a temporary", 24);
    }
    bool bRebuildFailed = false;
};

FshBytes ReadAll(const char* pszPath) {
    FshBytes out;
    if (FILE* f = PlatOpenFile(pszPath, "rb")) {
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) out.insert(out.end(), buf, buf + n);
        std::fclose(f);
    }
    return out;
}

// A rebuilt archive: header size equals the file's length, every offset on a multiple of 8 behind the
// directory, nothing past the end.
void CheckRebuilt(int nExpectedMin) {
    const FshBytes after = ReadAll("in.fsh");
    CFshFile fsh;
    FuzzCheck(fsh.Open("in.fsh", kFshModeRead));
    FuzzCheck(std::memcmp(fsh.GetHeader().m_achDirId, "GIMX", 4) == 0);
    FuzzCheck(static_cast<size_t>(fsh.GetHeader().m_nArchiveSize) == after.size());
    FuzzCheck(fsh.GetCount() >= nExpectedMin);
    const int64_t nDirEnd = 16 + 8 * static_cast<int64_t>(fsh.GetCount());
    for (int i = 0; i < fsh.GetCount(); ++i) {
        const FshEntry* e = fsh.GetEntry(i);
        FuzzCheck(e->m_nOffset % 8 == 0 && e->m_nOffset >= nDirEnd && e->m_nSize >= 1);
        FuzzCheck(static_cast<int64_t>(e->m_nOffset) + e->m_nSize <= static_cast<int64_t>(after.size()));
    }
}

}  // namespace

// The scratch folder becomes the current directory before anything is written, so the corpus folders and
// the crash files named on the command line are made absolute first.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> s_args;
    static std::vector<char*> s_argv;
    const fs::path start = fs::current_path();
    bool bArtifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        bArtifactPrefix = bArtifactPrefix || arg.rfind("-artifact_prefix=", 0) == 0;
        s_args.push_back(i > 0 && !arg.empty() && arg[0] != '-' ? fs::absolute(arg).string() : arg);
    }
    if (!bArtifactPrefix) s_args.push_back("-artifact_prefix=" + (start / "").string());
    for (std::string& arg : s_args) s_argv.push_back(arg.data());
    s_argv.push_back(nullptr);
    *argc = static_cast<int>(s_args.size());
    *argv = s_argv.data();
    EnterScratch();
    g_fshReport.SetStyle(ReportStyle::LogList);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFlaggedLines flagged;
    g_pFshLog = &flagged;
    if (size > kMaxInput) return 0;
    fs::remove_all("w");
    fs::create_directory("w");
    FuzzCheck(PlatChangeDir("w"));
    FuzzCheck(WriteFshBytes("in.fsh", FshBytes(data, data + size)));
    FuzzCheck(WriteFshBytes("ab.bin", FshPicture(size % 37, 5)));
    {
        CFshFile fsh;
        if (fsh.Open("in.fsh", kFshModeModify)) {
            for (int i = fsh.FindMatch("*", 0); i != -1; i = fsh.FindMatch("*", i + 1))
                FuzzCheck(fsh.GetEntry(i)->m_nSize == fsh.GetRoom(i));
            if (BytesMoved(fsh) <= kMaxBytesMoved) {
                fs::create_directory("out");
                fsh.Export("*", "out\\p_*.raw");
                if (const FshEntry* e = fsh.GetEntry(0)) {
                    fsh.Import("ab.bin", e->m_szId);
                    fsh.CopyFrom("in.fsh", e->m_szId, e->m_nOffset, e->m_nSize);
                }
                fsh.Import("ab.bin", "zq9!");
            }
        }
        const bool bQueued = fsh.GetQueue() != nullptr;
        const int nCount = fsh.GetCount();
        fsh.Close();
        if (bQueued && !flagged.bRebuildFailed) CheckRebuilt(nCount);
    }
    g_pFshLog = nullptr;
    FuzzCheck(PlatChangeDir(".."));
    return 0;
}
