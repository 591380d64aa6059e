// bench_fsh.cpp: FSH throughput and scaling, each as a ratio against a baseline measured in the same run.
//  - rebuild of a 256 MiB archive of 4,096 pictures against cp of the same file; both put the copy on disk
//    (the rebuild must, before it replaces the archive), so the baseline is cp followed by sync of the copy;
//    the same against cat, a copy through user space;
//  - open and list of 65,536 entries against 4,096: the derived sizes must not cost more than O(n log n).
// Usage: bench_fsh SCRATCH_FOLDER
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/support/fsh_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An archive of n pictures of nPictureSize bytes each, written without holding it in memory.
bool WriteArchive(const std::string& path, int n, size_t nPictureSize) {
    FshFixture f;
    const size_t nDirEnd = 16 + 8 * static_cast<size_t>(n);
    for (int i = 0; i < n; ++i) {
        char id[5];
        std::snprintf(id, sizeof(id), "%04X", i & 0xFFFF);
        f.entries.push_back({id, static_cast<int32_t>(nDirEnd + static_cast<size_t>(i) * nPictureSize), {}});
    }
    f.archiveSize = static_cast<int64_t>(nDirEnd + static_cast<size_t>(n) * nPictureSize);
    FILE* out = PlatOpenFile(path.c_str(), "wb");
    if (!out) return false;
    const FshBytes head = BuildFsh(f);
    bool ok = std::fwrite(head.data(), 1, head.size(), out) == head.size();
    for (int i = 0; i < n && ok; ++i) {
        const FshBytes picture = FshPicture(nPictureSize, static_cast<uint8_t>(i));
        ok = std::fwrite(picture.data(), 1, picture.size(), out) == picture.size();
    }
    return std::fclose(out) == 0 && ok;
}

double TimeRebuild(const std::string& archive, const std::string& smallFile) {
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeModify)) return -1;
    fsh.QueueImport("new", smallFile.c_str(), 0, 16);
    const Clock::time_point start = Clock::now();
    fsh.Close();
    return Seconds(start);
}

double TimeCommand(const std::string& command) {
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    return Seconds(start);
}

double TimeOpenAndList(const std::string& archive) {
    double best = 1e9;
    for (int round = 0; round < 15; ++round) {
        const Clock::time_point start = Clock::now();
        CFshFile fsh;
        if (!fsh.Open(archive.c_str(), kFshModeRead)) return -1;
        int64_t nTotal = 0;
        for (int i = fsh.FindMatch("*", 0); i != -1; i = fsh.FindMatch("*", i + 1)) nTotal += fsh.GetRoom(i);
        fsh.Close();
        if (nTotal <= 0) return -1;
        best = std::min(best, Seconds(start));
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_fsh SCRATCH_FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::string big = dir + "big.fsh", copy = dir + "copy.fsh", small = dir + "small.bin";
    if (!WriteArchive(big, 4096, 64 * 1024) || !WriteFshBytes(small, FshPicture(16, 1))) {
        std::fprintf(stderr, "bench_fsh: cannot write into %s\n", dir.c_str());
        return 1;
    }

    // Best of three each; the rebuild grows the archive by one small picture per round, which is noise.
    // cp copies inside the kernel; cat moves the bytes through user space as every copy of ours does, which
    // tells the cost of the copy path apart from the cost of the rebuild around it.
    double rebuild = 1e9, cp = 1e9, cat = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double r = TimeRebuild(big, small);
        const double c = TimeCommand("cp '" + big + "' '" + copy + "' && sync '" + copy + "'");
        const double u = TimeCommand("cat '" + big + "' > '" + copy + "' && sync '" + copy + "'");
        if (r < 0 || c < 0 || u < 0) {
            std::fprintf(stderr, "bench_fsh: rebuild, cp or cat failed\n");
            return 1;
        }
        rebuild = std::min(rebuild, r);
        cp = std::min(cp, c);
        cat = std::min(cat, u);
    }
    std::printf("rebuild_vs_cp: ratio %.2f (expected >= 0.8; rebuild %.3f s, cp+sync %.3f s, 256 MiB)\n",
                cp / rebuild, rebuild, cp);
    std::printf("rebuild_vs_cat: ratio %.2f (expected >= 0.8; cat+sync %.3f s)\n", cat / rebuild, cat);
    PlatDeleteFile(big.c_str());
    PlatDeleteFile(copy.c_str());

    const std::string list4k = dir + "list4k.fsh", list64k = dir + "list64k.fsh";
    if (!WriteArchive(list4k, 4096, 8) || !WriteArchive(list64k, 65536, 8)) return 1;
    const double t4k = TimeOpenAndList(list4k), t64k = TimeOpenAndList(list64k);
    if (t4k <= 0 || t64k <= 0) return 1;
    std::printf("open_list_65536_vs_4096: ratio %.2f (expected <= 24 for 16x the entries; %.2f ms vs %.2f ms)\n",
                t64k / t4k, t64k * 1000, t4k * 1000);
    PlatDeleteFile(list4k.c_str());
    PlatDeleteFile(list64k.c_str());
    PlatDeleteFile(small.c_str());
    return 0;
}
