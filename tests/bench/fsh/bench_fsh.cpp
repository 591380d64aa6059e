// bench_fsh.cpp: FSH throughput and scaling, each as a ratio against a baseline measured in the same run.
//  - rebuild of a 256 MiB archive of 4,096 pictures against cp of the same file; both put the copy on disk
//    (the rebuild must, before it replaces the archive), so the baseline is cp followed by sync of the copy;
//    the same against cat, a copy through user space, and against cp, sync and mv over the archive; and the
//    rebuild of 256 pictures of 1 MiB against cp;
//  - open and list of 65,536 entries against 4,096: the derived sizes must not cost more than O(n log n).
// Usage: bench_fsh SCRATCH_FOLDER
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/fixtures/fsh_writer.h"

namespace {

double TimeOpenAndList(const std::string& archive) {
    const BenchClock::time_point start = BenchClock::now();
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeRead)) return -1;
    int64_t nTotal = 0;
    for (int i = fsh.FindMatch("*", 0); i != -1; i = fsh.FindMatch("*", i + 1)) nTotal += fsh.GetRoom(i);
    fsh.Close();
    return nTotal > 0 ? SecondsSince(start) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_fsh SCRATCH_FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::string big = dir + "big.fsh", copy = dir + "copy.fsh", small = dir + "small.bin";
    if (!WriteBenchFsh(big, 4096, 64 * 1024) || !WriteFshBytes(small, FshPicture(16, 1))) {
        std::fprintf(stderr, "bench_fsh: cannot write into %s\n", dir.c_str());
        return 1;
    }

    // Medians of alternating rounds; the rebuild grows the archive by one small picture per round, which is
    // noise. cp copies inside the kernel; cat moves the bytes through user space as every copy of ours does,
    // which tells the cost of the copy path apart from the cost of the rebuild around it; cp, sync and mv over
    // the archive is the same work as a rebuild (copy, flush, replace) done by hand.
    const std::string quotedBig = ShellQuote(big), quotedCopy = ShellQuote(copy);
    std::vector<double> rebuilds, cps, cats, replaces;
    for (int round = 0; round < 5; ++round) {
        // Each copy goes to a name that is not there, as the rebuild's temporary file does.
        rebuilds.push_back(TimeFshRebuild(big, small));
        cps.push_back(TimeShell("cp " + quotedBig + " " + quotedCopy + " && sync " + quotedCopy));
        PlatDeleteFile(copy.c_str());
        cats.push_back(TimeShell("cat " + quotedBig + " > " + quotedCopy + " && sync " + quotedCopy));
        PlatDeleteFile(copy.c_str());
        replaces.push_back(TimeShell("cp " + quotedBig + " " + quotedCopy + " && sync " + quotedCopy + " && mv " +
                                     quotedCopy + " " + quotedBig));
        if (rebuilds.back() < 0 || cps.back() < 0 || cats.back() < 0 || replaces.back() < 0) {
            std::fprintf(stderr, "bench_fsh: rebuild, cp, cat or mv failed\n");
            return 1;
        }
    }
    const double rebuild = Median(rebuilds), cp = Median(cps), cat = Median(cats), replace = Median(replaces);
    std::printf("rebuild_vs_cp: ratio %.2f (expected >= 0.8; rebuild %.3f s, cp+sync %.3f s, 256 MiB, 4,096 "
                "pictures)\n", cp / rebuild, rebuild, cp);
    std::printf("rebuild_vs_cat: ratio %.2f (expected >= 0.8; cat+sync %.3f s)\n", cat / rebuild, cat);
    std::printf("rebuild_vs_cp_and_replace: ratio %.2f (goal >= 0.90, %s; cp+sync+mv %.3f s)\n", replace / rebuild,
                replace / rebuild >= 0.9 ? "met" : "FALLS SHORT", replace);
    PlatDeleteFile(big.c_str());

    // Pictures of 1 MiB, which the copy hands to the system where it can (smaller ones pay for its calls).
    if (!WriteBenchFsh(big, 256, 1 << 20)) return 1;
    std::vector<double> largeRebuilds, largeCps;
    for (int round = 0; round < 5; ++round) {
        largeRebuilds.push_back(TimeFshRebuild(big, small));
        largeCps.push_back(TimeShell("cp " + quotedBig + " " + quotedCopy + " && sync " + quotedCopy));
        PlatDeleteFile(copy.c_str());
        if (largeRebuilds.back() < 0 || largeCps.back() < 0) return 1;
    }
    std::printf("rebuild_256_pictures_of_1MiB_vs_cp: ratio %.2f (expected >= 0.8; rebuild %.3f s, cp+sync %.3f s)\n",
                Median(largeCps) / Median(largeRebuilds), Median(largeRebuilds), Median(largeCps));
    PlatDeleteFile(big.c_str());
    PlatDeleteFile(copy.c_str());

    const std::string list4k = dir + "list4k.fsh", list64k = dir + "list64k.fsh";
    if (!WriteBenchFsh(list4k, 4096, 8) || !WriteBenchFsh(list64k, 65536, 8)) return 1;
    std::vector<double> times4k, times64k;
    for (int round = 0; round < 15; ++round) {
        times4k.push_back(TimeOpenAndList(list4k));
        times64k.push_back(TimeOpenAndList(list64k));
        if (times4k.back() <= 0 || times64k.back() <= 0) return 1;
    }
    const double t4k = Median(times4k), t64k = Median(times64k);
    std::printf("open_list_65536_vs_4096: ratio %.2f (expected <= 24 for 16x the entries; %.2f ms vs %.2f ms)\n",
                t64k / t4k, t64k * 1000, t4k * 1000);
    PlatDeleteFile(list4k.c_str());
    PlatDeleteFile(list64k.c_str());
    PlatDeleteFile(small.c_str());
    return 0;
}
