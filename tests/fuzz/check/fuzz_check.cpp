// Fuzzes the patch check with any script text: the input up to its first NUL byte is a team's install-h.bat,
// the rest its cleanup-h.bat, in a program folder beside a small game folder with an FSH and a BIG archive.
// The check only reads, so every path a script names is fair; it must never write, create or remove a file,
// and its counts must agree with its lines.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/log_list.h"
#include "core/patch_check.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxInput = 64 * 1024;

class CCountingLog : public ILogList {
public:
    void AddLine(const char* pszText) override {
        FuzzCheck(pszText && *pszText);
        ++m_nLines;
    }
    int m_nLines = 0;
};

void WriteWhole(const fs::path& path, const void* pData, size_t nSize) {
    FILE* pFile = std::fopen(path.string().c_str(), "wb");
    if (!pFile) std::abort();
    if (nSize > 0) std::fwrite(pData, 1, nSize, pFile);
    std::fclose(pFile);
}

// Files and folders below the scratch folder, counted with their sizes: a write anywhere changes the sum.
uintmax_t Footprint(const fs::path& folder) {
    uintmax_t nSum = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ec))
        nSum += 1 + (entry.is_regular_file(ec) ? entry.file_size(ec) * 7 : 0);
    return nSum;
}

const fs::path& World() {
    static const fs::path s_world = [] {
        const fs::path world = FuzzScratch("fuzz_check");
        fs::create_directories(world / "prog" / "Teams" / "Fuzz");
        fs::create_directories(world / "game" / "data");
        FshFixture fsh;
        fsh.entries = {{"ab12", std::nullopt, FshPicture(32, 1)}, {"cd34", std::nullopt, FshPicture(32, 2)}};
        const FshBytes fshBytes = BuildFsh(fsh);
        WriteWhole(world / "game" / "data" / "kits.fsh", fshBytes.data(), fshBytes.size());
        BigFixture big;
        big.Add("a.dat", PatternBytes(16, 1)).Add("data\\b.dat", PatternBytes(16, 2));
        const std::vector<unsigned char> bigBytes = big.Build();
        WriteWhole(world / "game" / "data" / "crests.big", bigBytes.data(), bigBytes.size());
        WriteWhole(world / "prog" / "Teams" / "Fuzz" / "kit.fsh", fshBytes.data(), fshBytes.size());
        return world;
    }();
    return s_world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    const fs::path& world = World();
    const fs::path patch = world / "prog" / "Teams" / "Fuzz";
    const void* pNul = size ? std::memchr(data, 0, size) : nullptr;
    const size_t nInstall = pNul ? static_cast<size_t>(static_cast<const uint8_t*>(pNul) - data) : size;
    WriteWhole(patch / "install-h.bat", data, nInstall);
    const size_t nCleanupStart = pNul ? nInstall + 1 : size;
    WriteWhole(patch / "cleanup-h.bat", data + nCleanupStart, size - nCleanupStart);
    const uintmax_t nBefore = Footprint(world);

    CCheckSetup setup;
    setup.appDir = (world / "prog").string();
    setup.gameDir = (world / "game").string();
    CCountingLog log;
    const CCheckSummary summary = CheckPatches(setup, log);
    FuzzCheck(summary.nPatches == 1);
    FuzzCheck(summary.nPatchesWithFindings == (summary.nFindings > 0 ? 1 : 0));
    // The title, the next switch's line, one line per finding, the closing line.
    FuzzCheck(log.m_nLines == summary.nFindings + 3);
    FuzzCheck(Footprint(world) == nBefore);
    return 0;
}
