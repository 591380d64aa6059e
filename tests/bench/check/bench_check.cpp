// bench_check [FOLDER]: in the folder (the current one without it), a program folder of 100 team folders and 100
// division folders (600 scripts, 2,000 Pictor and Arcon lines, every one importing in place) against a 200 MiB FSH and
// a 50 MiB BIG archive. Times the whole patch check and one switch of three of these patches (six scripts), and prints
// their ratio with both times. Medians of alternating rounds.
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/patch_check.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "platform/files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/bench/support/bench_switching.h"

namespace {

constexpr int kTeams = 100;
constexpr int kDivisions = 100;
constexpr int kPictures = 3200;  // of 64 KiB: 200 MiB
constexpr int kEntries = 800;    // of 64 KiB: 50 MiB
constexpr size_t kDataSize = 64 * 1024;

std::string PictureId(int n) {
    char szId[8];
    std::snprintf(szId, sizeof(szId), "%04X", n % kPictures);
    return szId;
}

// One side of a patch: the install imports new files into pictures and entries in place, the cleanup imports
// the old ones back; nPictures picture lines and nEntries entry lines each.
bool MakeSide(const std::string& folder, const std::string& up, const char* pszInstall, const char* pszCleanup,
              int nFirst, int nPictures, int nEntries) {
    const std::string pictor = "Pictor /i " + up + "data\\faces.fsh ";
    const std::string arcon = "Arcon /is " + up + "data\\data.big ";
    std::vector<std::string> install = {"@ECHO OFF"}, cleanup = {"@ECHO OFF"};
    for (int i = 0; i < nPictures; ++i) {
        const std::string id = PictureId(nFirst + i);
        if (!WriteBenchFile(folder + "\\new" + id + ".fsh", 1024, 1) ||
            !WriteBenchFile(folder + "\\old" + id + ".fsh", 1024, 2))
            return false;
        install.push_back(pictor + id + " new" + id + ".fsh");
        cleanup.push_back(pictor + id + " old" + id + ".fsh");
    }
    for (int i = 0; i < nEntries; ++i) {
        const std::string n = std::to_string((nFirst + i) % kEntries);
        if (!WriteBenchFile(folder + "\\new" + n + ".dat", 1024, 3) ||
            !WriteBenchFile(folder + "\\old" + n + ".dat", 1024, 4))
            return false;
        install.push_back(arcon + "new" + n + ".dat data\\entry" + n + ".dat");
        cleanup.push_back(arcon + "old" + n + ".dat data\\entry" + n + ".dat");
    }
    return WriteScript(folder + "\\" + pszInstall, install) && WriteScript(folder + "\\" + pszCleanup, cleanup);
}

std::string Name(const char* pszPrefix, int n) {
    char szName[32];
    std::snprintf(szName, sizeof(szName), "%s%03d", pszPrefix, n);
    return szName;
}

}  // namespace

int main(int argc, char** argv) {
    char szHere[kMaxPath];
    if (argc > 1)
        SafeCopy(szHere, sizeof(szHere), argv[1]);
    else if (!PlatGetCurrentDir(szHere, sizeof(szHere)))
        return 2;
    const std::string app = std::string(szHere) + "\\prog";
    const std::string data = app + "\\data";
    bool bOk = PlatMakeDir(app.c_str()) && PlatMakeDir(data.c_str()) && PlatMakeDir((app + "\\Teams").c_str()) &&
               WriteBenchFsh(data + "\\faces.fsh", kPictures, kDataSize) &&
               WriteBenchBig(data + "\\data.big", kEntries, static_cast<uint32_t>(kDataSize));
    // Per team: 2 pictures and 1 entry on each side, in the install and the cleanup (12 lines); per division:
    // 2 and 2 (8 lines). 100 of each: 2,000 lines in 600 scripts.
    for (int i = 0; i < kTeams && bOk; ++i) {
        const std::string folder = app + "\\Teams\\" + Name("Team ", i);
        bOk = PlatMakeDir(folder.c_str()) &&
              MakeSide(folder, "..\\..\\", "install-h.bat", "cleanup-h.bat", i * 4, 2, 1) &&
              MakeSide(folder, "..\\..\\", "install-a.bat", "cleanup-a.bat", i * 4 + 2, 2, 1);
    }
    for (int i = 0; i < kDivisions && bOk; ++i) {
        const std::string folder = app + "\\_" + Name("League ", i);
        bOk = PlatMakeDir(folder.c_str()) && MakeSide(folder, "..\\", "install.bat", "cleanup.bat", 400 + i * 2, 2, 2);
    }
    if (!bOk) {
        std::fprintf(stderr, "bench_check: cannot set up the program folder in %s\n", szHere);
        return 1;
    }

    CBenchPatcher bench(app);
    bench.m_settings.m_bInternal = true;
    CPatcher& patcher = bench.m_patcher;
    CCheckSetup setup;
    setup.appDir = app;

    std::vector<double> checks, switches;
    CCheckSummary summary;
    for (int round = 0; round < 3; ++round) {
        CCountingLog report;
        BenchClock::time_point start = BenchClock::now();
        summary = CheckPatches(setup, report);
        checks.push_back(SecondsSince(start));
        // From Team 001 v Team 002 in League 001 to Team 003 v Team 004 in League 002: six scripts.
        patcher.Switch(Name("Team ", 1).c_str(), Name("Team ", 2).c_str(), Name("League ", 1).c_str(), true);
        start = BenchClock::now();
        patcher.Switch(Name("Team ", 3).c_str(), Name("Team ", 4).c_str(), Name("League ", 2).c_str(), true);
        switches.push_back(SecondsSince(start));
    }
    if (summary.nPatches != kTeams + kDivisions || summary.nFindings != 0) {
        std::fprintf(stderr, "bench_check: the check gave %d patches and %d findings, not %d and none\n",
                     summary.nPatches, summary.nFindings, kTeams + kDivisions);
        return 1;
    }
    // The switch's own pause before its sound (250 ms) is in its time.
    std::printf(
        "check_vs_one_switch: ratio %.2f (the check of 600 scripts and 2,000 archive lines against a "
        "200 MiB FSH and a 50 MiB BIG takes %.3f s; one switch of six of these scripts %.3f s)\n",
        Median(checks) / Median(switches), Median(checks), Median(switches));
    return 0;
}
