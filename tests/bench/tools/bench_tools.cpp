// bench_tools SCRATCH PICTOR ARCON [WINERUN PICTOR_EXE ARCON_EXE REFERENCE_EXE]: the rebuild as the console
// programs do it, start to end, against the copy of the same file that it cannot beat:
//  - a 256 MiB archive of 4,096 entries (FSH and BIG), one new entry imported, against cp of it followed by
//    sync of the copy, and against cp, sync and mv over the archive (the same work: copy, flush, replace);
//  - with the Windows build under Wine (WINERUN runs a program of it), the same rebuild against the Win32
//    reference program doing the same work into the same bytes (compared after each round), and against cp+sync;
//    and a rebuild of 65,536 small entries under Wine against the same natively and against the reference.
// Every copy of a baseline writes a name of its own, as the rebuild does. Medians of alternating rounds; only
// ratios of times measured in this run count. A goal that a figure misses is printed as falling short.
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/bench/tools/reference_recipe.h"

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

double Rebuild(const Tools& tools, const std::string& archive, char tag, int run) {
    const bool bFsh = archive.size() > 4 && archive.compare(archive.size() - 4, 4, ".fsh") == 0;
    return bFsh ? RebuildFsh(tools, archive, tag, run) : RebuildBig(tools, archive, tag, run);
}

// A copy to a new name, as the rebuild's own temporary file is; removed after the timing.
double CopySync(const Tools& tools, const std::string& archive, int round) {
    const std::string copy = "copy" + std::to_string(round) + ".tmp";
    const double t = TimeShell(InScratch(tools, "cp " + archive + " " + copy + " && sync " + copy));
    PlatDeleteFile((tools.dir + "/" + copy).c_str());
    return t;
}

double CopySyncReplace(const Tools& tools, const std::string& archive, int round) {
    const std::string copy = "replace" + std::to_string(round) + ".tmp";
    return TimeShell(
        InScratch(tools, "cp " + archive + " " + copy + " && sync " + copy + " && mv " + copy + " " + archive));
}

bool AllPositive(const std::vector<std::vector<double>*>& series) {
    for (const std::vector<double>* pTimes : series)
        if (pTimes->empty() || pTimes->back() <= 0) return false;
    return true;
}

const char* Verdict(bool bMet) {
    return bMet ? "met" : "FALLS SHORT";
}

// The reference under Wine rebuilds twin, which holds what archive held before our rebuild, into what our
// rebuild made of it; its time, or -1 when it failed or its bytes differ from ours.
double ReferenceRebuild(const Tools& wine, const std::string& reference, const std::string& archive,
                        const std::string& twin) {
    const std::string dir = wine.dir + "/";
    const bool bFsh = archive.compare(archive.size() - 4, 4, ".fsh") == 0;
    if (!WriteReferenceRecipe(dir + archive, dir + twin, bFsh, dir + "recipe.txt", dir + "literals.bin")) {
        std::fprintf(stderr, "bench_tools: no recipe for the reference from %s\n", archive.c_str());
        return -1;
    }
    const double t = TimeShell(InScratch(wine, reference + " recipe.txt literals.bin " + twin));
    if (t > 0 && TimeShell(InScratch(wine, "cmp -s " + archive + " " + twin)) < 0) {
        std::fprintf(stderr, "bench_tools: the reference's %s differs from our %s\n", twin.c_str(), archive.c_str());
        return -1;
    }
    return t;
}

// Our rebuild under Wine against the reference and cp+sync, rounds alternating the baseline's place.
struct WineSeries {
    std::vector<double> ours, reference, cp;
};

bool MeasureUnderWine(const Tools& wine, const std::string& reference, const std::string& archive, WineSeries* p) {
    const std::string twin = "twin_" + archive;
    if (TimeShell(InScratch(wine, "cp " + archive + " " + twin)) < 0) return false;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) p->cp.push_back(CopySync(wine, archive, round));
        p->ours.push_back(Rebuild(wine, archive, 'w', round));
        p->reference.push_back(ReferenceRebuild(wine, reference, archive, twin));
        if (round % 2 == 1) p->cp.push_back(CopySync(wine, archive, round));
        if (!AllPositive({&p->ours, &p->reference, &p->cp})) return false;
    }
    PlatDeleteFile((wine.dir + "/" + twin).c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 8) {
        std::fprintf(stderr, "usage: bench_tools SCRATCH PICTOR ARCON [WINERUN PICTOR_EXE ARCON_EXE REFERENCE_EXE]\n");
        return 2;
    }
    Tools native{argv[1], ShellQuote(argv[2]), ShellQuote(argv[3])};
    const bool bWine = argc == 8;
    Tools wine = native;
    std::string reference;
    if (bWine) {
        wine.pictor = ShellQuote(argv[4]) + " " + ShellQuote(argv[5]);
        wine.arcon = ShellQuote(argv[4]) + " " + ShellQuote(argv[6]);
        reference = ShellQuote(argv[4]) + " " + ShellQuote(argv[7]);
    }
    const std::string dir = native.dir + "/";
    if (!WriteBenchFsh(dir + "large.fsh", 4096, 64 * 1024) || !WriteBenchBig(dir + "large.big", 4096, 64 * 1024) ||
        !WriteBenchFile(dir + "small.bin", 16, 3)) {
        std::fprintf(stderr, "bench_tools: cannot write into %s\n", dir.c_str());
        return 1;
    }

    // Each archive's rebuild alternates with its baselines, and the two archives swap places from round to round,
    // so that neither always follows the same work. The runs under Wine have rounds of their own: a Wine process
    // leaves the machine slower for what comes right after it.
    std::vector<double> cpFsh, cpBig, replaceFsh, replaceBig, pictor, arcon;
    for (int round = 0; round < kRounds; ++round) {
        for (int half = 0; half < 2; ++half) {
            if ((round + half) % 2 == 0) {
                cpFsh.push_back(CopySync(native, "large.fsh", round));
                pictor.push_back(RebuildFsh(native, "large.fsh", 'n', round));
                replaceFsh.push_back(CopySyncReplace(native, "large.fsh", round));
            } else {
                cpBig.push_back(CopySync(native, "large.big", round));
                arcon.push_back(RebuildBig(native, "large.big", 'n', round));
                replaceBig.push_back(CopySyncReplace(native, "large.big", round));
            }
        }
        if (!AllPositive({&cpFsh, &pictor, &replaceFsh, &cpBig, &arcon, &replaceBig})) return 1;
    }
    std::printf("pictor_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.8; pictor %.3f s, cp+sync %.3f s)\n",
                Median(cpFsh) / Median(pictor), Median(pictor), Median(cpFsh));
    std::printf("arcon_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.8; arcon %.3f s, cp+sync %.3f s)\n",
                Median(cpBig) / Median(arcon), Median(arcon), Median(cpBig));
    for (const auto& [name, replace, ours] :
         {std::make_tuple("pictor", &replaceFsh, &pictor), std::make_tuple("arcon", &replaceBig, &arcon)}) {
        const double ratio = Median(*replace) / Median(*ours);
        std::printf("%s_rebuild_256MiB_vs_cp_and_replace: ratio %.2f (goal >= 0.90, %s; cp+sync+mv %.3f s)\n", name,
                    ratio, Verdict(ratio >= 0.9), Median(*replace));
    }
    if (!bWine) {
        std::printf("wine figures: skipped (no Windows build given)\n");
        return 0;
    }

    WineSeries fsh, big;
    if (!MeasureUnderWine(wine, reference, "large.fsh", &fsh) || !MeasureUnderWine(wine, reference, "large.big", &big))
        return 1;
    // What starting a program under Wine costs by itself, to read the Wine figures by.
    std::vector<double> starts;
    for (int round = 0; round < kRounds; ++round) starts.push_back(TimeShell(InScratch(wine, wine.pictor)));
    std::printf("wine_start_of_a_program: %.3f s (in each Wine figure, ours and the reference's alike)\n",
                Median(starts));
    for (const auto& [name, series] : {std::make_pair("pictor", &fsh), std::make_pair("arcon", &big)}) {
        const double ratio = Median(series->reference) / Median(series->ours);
        std::printf(
            "wine_%s_rebuild_256MiB_vs_win32_reference: ratio %.2f (goal >= 0.90, %s; ours %.3f s, the "
            "reference %.3f s, the same bytes)\n",
            name, ratio, Verdict(ratio >= 0.9), Median(series->ours), Median(series->reference));
        std::printf("wine_%s_rebuild_256MiB_vs_cp: ratio %.2f (expected >= 0.3; cp+sync %.3f s)\n", name,
                    Median(series->cp) / Median(series->ours), Median(series->cp));
    }
    PlatDeleteFile((dir + "large.fsh").c_str());
    PlatDeleteFile((dir + "large.big").c_str());

    // 65,536 entries of 256 bytes: the cost per entry, not the bytes, sets the pace. The native rebuilds have
    // archives of their own, so that the reference's twin follows the Wine rebuilds alone.
    for (const char* pszKind : {"fsh", "big"}) {
        const std::string archive = std::string("many.") + pszKind, mine = std::string("many_native.") + pszKind;
        const bool bFsh = pszKind[0] == 'f';
        const bool bWritten = bFsh ? WriteBenchFsh(dir + archive, 65536, 256) && WriteBenchFsh(dir + mine, 65536, 256)
                                   : WriteBenchBig(dir + archive, 65536, 256) && WriteBenchBig(dir + mine, 65536, 256);
        WineSeries many;
        std::vector<double> manyNative;
        const std::string twin = "twin_" + archive;
        if (!bWritten || TimeShell(InScratch(wine, "cp " + archive + " " + twin)) < 0) return 1;
        for (int round = 0; round < kRounds; ++round) {
            if (round % 2 == 0) manyNative.push_back(Rebuild(native, mine, 'n', round));
            many.ours.push_back(Rebuild(wine, archive, 'w', round));
            many.reference.push_back(ReferenceRebuild(wine, reference, archive, twin));
            if (round % 2 == 1) manyNative.push_back(Rebuild(native, mine, 'n', round));
            if (!AllPositive({&many.ours, &many.reference, &manyNative})) return 1;
        }
        const char* pszName = bFsh ? "pictor" : "arcon";
        const double vsNative = Median(many.ours) / Median(manyNative);
        std::printf(
            "wine_vs_native_%s_rebuild_65536_entries: ratio %.2f (goal <= 2.00, %s; under Wine %.3f s, "
            "native %.3f s)\n",
            pszName, vsNative, Verdict(vsNative <= 2.0), Median(many.ours), Median(manyNative));
        std::printf(
            "wine_%s_rebuild_65536_entries_vs_win32_reference: ratio %.2f (the reference %.3f s, the same "
            "bytes)\n",
            pszName, Median(many.reference) / Median(many.ours), Median(many.reference));
        for (const std::string& name : {archive, mine, twin}) PlatDeleteFile((dir + name).c_str());
    }
    for (const char* pszName : {"small.bin", "recipe.txt", "literals.bin"}) PlatDeleteFile((dir + pszName).c_str());
    return 0;
}
