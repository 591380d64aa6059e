// fuzz_big: an input is an archive; it is opened, listed, exported and imported into (one existing name,
// one new name, so both the in-place path and the rebuild run), then closed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "big/big_file.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxInput = 65536;
// Entries may overlap, so their sizes and rooms can add up to far more than the input; keep what one run may
// write small.
constexpr uint64_t kMaxWritten = 1u << 20;

fs::path g_scratch;
fs::path g_home;

void MakeScratch() {
    g_home = fs::current_path();
    g_scratch = FuzzScratch("fuzz_big");
    fs::create_directories(g_scratch / "out");
}

void WriteFile(const char* path, const uint8_t* data, size_t size) {
    FILE* f = PlatOpenFile(path, "wb");
    if (!f) return;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// What one run may write: every entry's data (the export, the rebuild) and the room of the first entry, which
// the import in place fills with zeros behind the new data.
bool WritesStayBounded(const CBigFile& big) {
    uint64_t total = 0;
    for (int i = 0; i < big.GetEntryCount(); ++i) total += big.GetEntry(i)->m_nSize;
    if (big.GetEntryCount() > 0) total += static_cast<uint32_t>(big.GetRoom(0));
    return total <= kMaxWritten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    if (g_scratch.empty()) MakeScratch();
    fs::current_path(g_scratch);
    WriteFile("in.big", data, size);
    static const uint8_t kSmall[] = {1, 2, 3};
    WriteFile("small.dat", kSmall, sizeof(kSmall));
    fs::current_path(g_scratch / "out");

    CBigFile big;
    if (big.Open("..\\in.big", kBigModeModify)) {
        for (int i = big.FindMatch("*", 0); i >= 0; i = big.FindMatch("*", i + 1)) (void)big.GetRoom(i);
        (void)big.FindMatch("a?c.*", 0);
        (void)big.FindName("small.dat");
        if (WritesStayBounded(big)) {
            big.Export("*");
            if (big.GetEntryCount() > 0) big.Import("..\\small.dat", big.GetEntry(0)->m_szName);
            big.Import("..\\small.dat", "fuzz.new");
        }
        big.Close();
    }
    fs::current_path(g_scratch);
    std::error_code ec;
    fs::remove_all(g_scratch / "out", ec);
    fs::create_directories(g_scratch / "out", ec);
    // Back where libFuzzer started, so that a relative corpus folder still names the right place.
    fs::current_path(g_home);
    return 0;
}
