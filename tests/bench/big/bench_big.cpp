// bench_big SCRATCH: the rebuild against a plain file copy of the same archive, and an in-place import into a
// small and a large archive (its time must not depend on the archive's size). Only ratios of times measured
// in this run are printed.
#include <cstdio>
#include <string>
#include <vector>

#include "big/big_file.h"
#include "platform/files.h"
#include "tests/bench/support/bench_support.h"

namespace {

// The copy the rebuild is measured against: the same bytes with a plain cp, put on disk as the rebuild does.
double CopyOnce(const std::string& from, const std::string& to) {
    const double t = TimeShell("cp " + ShellQuote(from) + " " + ShellQuote(to) + " && sync " + ShellQuote(to));
    PlatDeleteFile(to.c_str());
    return t;
}

// The same copy done the safe way by hand, replacing the archive as the rebuild does.
double CopyReplaceOnce(const std::string& archive, const std::string& copy) {
    return TimeShell("cp " + ShellQuote(archive) + " " + ShellQuote(copy) + " && sync " + ShellQuote(copy) + " && mv " +
                     ShellQuote(copy) + " " + ShellQuote(archive));
}

double RebuildOnce(const std::string& archive, const std::string& source, int round) {
    CBigFile big;
    const BenchClock::time_point start = BenchClock::now();
    if (!big.Open(archive.c_str(), 3)) return -1;
    big.Import(source.c_str(), ("added" + std::to_string(round) + ".dat").c_str());
    big.Close();
    return SecondsSince(start);
}

double InPlaceOnce(const std::string& archive, const std::string& source) {
    CBigFile big;
    const BenchClock::time_point start = BenchClock::now();
    if (!big.Open(archive.c_str(), 3)) return -1;
    big.Import(source.c_str(), "data\\entry3.dat");
    big.Close();
    return SecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_big SCRATCH_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string large = dir + "/bench_large.big";
    const std::string small = dir + "/bench_small.big";
    const std::string tiny = dir + "/bench_tiny.dat";
    const std::string mib = dir + "/bench_1mib.dat";
    if (!WriteBenchFile(tiny, 100, 9) || !WriteBenchFile(mib, 1 << 20, 9)) return 1;

    // 4,096 entries of 64 KiB: 256 MiB.
    if (!WriteBenchBig(large, 4096, 64 * 1024)) return 1;
    std::vector<double> copies, replaces, rebuilds;
    // Disk flushes vary from run to run: medians of alternating rounds are compared.
    for (int round = 0; round < 5; ++round) {
        copies.push_back(CopyOnce(large, dir + "/bench_copy.big"));
        replaces.push_back(CopyReplaceOnce(large, dir + "/bench_copy.big"));
        rebuilds.push_back(RebuildOnce(large, tiny, round));
    }
    const double rebuild = Median(rebuilds), copy = Median(copies), replace = Median(replaces);
    if (rebuild <= 0 || copy <= 0 || replace <= 0) return 1;
    std::printf("rebuild_256MiB_4096_entries_vs_cp: ratio %.2f (expected >= 0.8; rebuild %.3f s, cp+sync %.3f s)\n",
                copy / rebuild, rebuild, copy);
    std::printf("rebuild_256MiB_4096_entries_vs_cp_and_replace: ratio %.2f (goal >= 0.90, %s; cp+sync+mv %.3f s)\n",
                replace / rebuild, replace / rebuild >= 0.9 ? "met" : "FALLS SHORT", replace);

    // 16 and 256 entries of 1 MiB; the import rewrites one of them.
    if (!WriteBenchBig(small, 16, 1 << 20) || !WriteBenchBig(large, 256, 1 << 20)) return 1;
    std::vector<double> inSmall, inLarge;
    for (int round = 0; round < 15; ++round) {
        inSmall.push_back(InPlaceOnce(small, mib));
        inLarge.push_back(InPlaceOnce(large, mib));
    }
    std::printf("inplace_import_1MiB_256MiB_vs_16MiB: ratio %.2f (expected <= 1.5; %.2f ms vs %.2f ms)\n",
                Median(inLarge) / Median(inSmall), Median(inLarge) * 1000, Median(inSmall) * 1000);

    for (const std::string& path : {large, small, tiny, mib}) PlatDeleteFile(path.c_str());
    return 0;
}
