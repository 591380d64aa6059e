// bench_tools SCRATCH PICTOR ARCON [WINERUN PICTOR_EXE ARCON_EXE]: the rebuild as the console programs do it,
// start to end, against the copy of the same file that it cannot beat:
//  - a 256 MiB archive of 4,096 entries (FSH and BIG), one new entry imported, against cp of it followed by
//    sync of the copy, and against cp, sync and mv over the archive (the same work: copy, flush, replace);
//  - with the Windows build under Wine (WINERUN runs a program of it), the same rebuild against cp+sync, and a
//    rebuild of 65,536 small entries under Wine against the same natively, where the cost per entry shows.
// Medians of alternating rounds; only ratios of times measured in this run count.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/bench/support/bench_support.h"

namespace {

constexpr int kRounds = 5;

struct Tools {
    std::string dir;     // the scratch folder, current for every command
    std::string pictor;  // the command that starts Pictor, quoted
    std::string arcon;
};

std::string InScratch(const Tools& tools, const std::string& command) {
    return "cd " + ShellQuote(tools.dir) + " && " + command + " >/dev/null 2>&1 </dev/null";
}

// A new picture per run (IDs have four characters), so each run queues one and rebuilds.
double RebuildFsh(const Tools& tools, const std::string& archive, char tag, int run) {
    char id[8];
    std::snprintf(id, sizeof(id), "%c%03d", tag, run % 1000);
    return TimeShell(InScratch(tools, tools.pictor + " /i " + archive + " " + id + " small.bin"));
}

double RebuildBig(const Tools& tools, const std::string& archive, char tag, int run) {
    const std::string name = std::string("added_") + tag + std::to_string(run) + ".dat";
    return TimeShell(InScratch(tools, tools.arcon + " /is " + archive + " small.bin " + name));
}

double CopySync(const Tools& tools, const std::string& archive) {
    return TimeShell(InScratch(tools, "cp " + archive + " copy.tmp && sync copy.tmp"));
}

double CopySyncReplace(const Tools& tools, const std::string& archive) {
    return TimeShell(InScratch(tools, "cp " + archive + " copy.tmp && sync copy.tmp && mv copy.tmp " + archive));
}

bool AllPositive(const std::vector<std::vector<double>*>& series) {
    for (const std::vector<double>* pTimes : series)
        if (pTimes->empty() || pTimes->back() <= 0) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 7) {
        std::fprintf(stderr, "usage: bench_tools SCRATCH PICTOR ARCON [WINERUN PICTOR_EXE ARCON_EXE]\n");
        return 2;
    }
    Tools native{argv[1], ShellQuote(argv[2]), ShellQuote(argv[3])};
    const bool bWine = argc == 7;
    Tools wine = native;
    if (bWine) {
        wine.pictor = ShellQuote(argv[4]) + " " + ShellQuote(argv[5]);
        wine.arcon = ShellQuote(argv[4]) + " " + ShellQuote(argv[6]);
    }
    const std::string dir = native.dir + "/";
    if (!WriteBenchFsh(dir + "large.fsh", 4096, 64 * 1024) || !WriteBenchBig(dir + "large.big", 4096, 64 * 1024) ||
        !WriteBenchFile(dir + "small.bin", 16, 3)) {
        std::fprintf(stderr, "bench_tools: cannot write into %s\n", dir.c_str());
        return 1;
    }

    std::vector<double> cpFsh, cpBig, replaceFsh, replaceBig, pictor, arcon, winePictor, wineArcon;
    for (int round = 0; round < kRounds; ++round) {
        cpFsh.push_back(CopySync(native, "large.fsh"));
        pictor.push_back(RebuildFsh(native, "large.fsh", 'n', round));
        replaceFsh.push_back(CopySyncReplace(native, "large.fsh"));
        cpBig.push_back(CopySync(native, "large.big"));
        arcon.push_back(RebuildBig(native, "large.big", 'n', round));
        replaceBig.push_back(CopySyncReplace(native, "large.big"));
        std::vector<std::vector<double>*> series = {&cpFsh, &pictor, &replaceFsh, &cpBig, &arcon, &replaceBig};
        if (bWine) {
            winePictor.push_back(RebuildFsh(wine, "large.fsh", 'w', round));
            wineArcon.push_back(RebuildBig(wine, "large.big", 'w', round));
            series.push_back(&winePictor);
            series.push_back(&wineArcon);
        }
        if (!AllPositive(series)) return 1;
    }
    std::printf("pictor_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.8; pictor %.3f s, cp+sync %.3f s)\n",
                Median(cpFsh) / Median(pictor), Median(pictor), Median(cpFsh));
    std::printf("arcon_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.8; arcon %.3f s, cp+sync %.3f s)\n",
                Median(cpBig) / Median(arcon), Median(arcon), Median(cpBig));
    std::printf("pictor_rebuild_256MiB_vs_cp_and_replace: ratio %.2f (expected >= 0.9; cp+sync+mv %.3f s)\n",
                Median(replaceFsh) / Median(pictor), Median(replaceFsh));
    std::printf("arcon_rebuild_256MiB_vs_cp_and_replace: ratio %.2f (expected >= 0.9; cp+sync+mv %.3f s)\n",
                Median(replaceBig) / Median(arcon), Median(replaceBig));
    if (!bWine) {
        std::printf("wine figures: skipped (no Windows build given)\n");
        return 0;
    }
    // What starting a program under Wine costs by itself, to read the Wine figures by.
    std::vector<double> starts;
    for (int round = 0; round < kRounds; ++round) starts.push_back(TimeShell(InScratch(wine, wine.pictor)));
    std::printf("wine_pictor_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.3; Pictor.exe %.3f s, of which %.3f s "
                "is starting a program under Wine)\n",
                Median(cpFsh) / Median(winePictor), Median(winePictor), Median(starts));
    std::printf("wine_arcon_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.3; Arcon.exe %.3f s)\n",
                Median(cpBig) / Median(wineArcon), Median(wineArcon));
    PlatDeleteFile((dir + "large.fsh").c_str());
    PlatDeleteFile((dir + "large.big").c_str());

    // 65,536 entries of 256 bytes: the cost per entry, not the bytes, sets the pace.
    if (!WriteBenchFsh(dir + "many.fsh", 65536, 256) || !WriteBenchBig(dir + "many.big", 65536, 256)) return 1;
    std::vector<double> manyPictor, manyArcon, manyWinePictor, manyWineArcon;
    for (int round = 0; round < kRounds; ++round) {
        manyPictor.push_back(RebuildFsh(native, "many.fsh", 'n', round));
        manyWinePictor.push_back(RebuildFsh(wine, "many.fsh", 'w', round));
        manyArcon.push_back(RebuildBig(native, "many.big", 'n', round));
        manyWineArcon.push_back(RebuildBig(wine, "many.big", 'w', round));
        if (!AllPositive({&manyPictor, &manyWinePictor, &manyArcon, &manyWineArcon})) return 1;
    }
    std::printf("wine_vs_native_pictor_rebuild_65536_entries: ratio %.2f (expected <= 3; Pictor.exe %.3f s, pictor "
                "%.3f s)\n", Median(manyWinePictor) / Median(manyPictor), Median(manyWinePictor), Median(manyPictor));
    std::printf("wine_vs_native_arcon_rebuild_65536_entries: ratio %.2f (expected <= 3; Arcon.exe %.3f s, arcon "
                "%.3f s)\n", Median(manyWineArcon) / Median(manyArcon), Median(manyWineArcon), Median(manyArcon));
    PlatDeleteFile((dir + "many.fsh").c_str());
    PlatDeleteFile((dir + "many.big").c_str());
    PlatDeleteFile((dir + "small.bin").c_str());
    PlatDeleteFile((dir + "copy.tmp").c_str());
    return 0;
}
