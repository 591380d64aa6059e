// bench_originals.cpp: keeping the original of a 64 MiB FSH archive against the rebuild of the same archive,
// as a ratio measured in the same run. The keep is one copy written beside its place and put on disk, as the
// rebuild is, so the two should take about the same time; a keep adds nothing to a later switch.
// Usage: bench_originals SCRATCH_FOLDER
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/originals.h"
#include "platform/files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/fixtures/fsh_writer.h"

namespace {

// A fresh keep each round: the program folder's Originals is emptied first.
double TimeKeep(const std::string& app, const std::string& game, const std::string& archive) {
    const std::string kept = app + "/Originals/faces.fsh";
    PlatDeleteFile(kept.c_str());
    COriginals originals(app.c_str(), game.c_str());
    const BenchClock::time_point start = BenchClock::now();
    if (!originals.BeforeChange(archive.c_str())) return -1;
    const double seconds = SecondsSince(start);
    return PlatFileExists(kept.c_str()) ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_originals SCRATCH_FOLDER\n");
        return 2;
    }
    const std::string app = std::string(argv[1]) + "/app", game = std::string(argv[1]) + "/game";
    const std::string archive = game + "/faces.fsh", small = game + "/small.bin";
    PlatMakeDir(app.c_str());
    PlatMakeDir(game.c_str());
    if (!WriteBenchFsh(archive, 1024, 64 * 1024) || !WriteFshBytes(small, FshPicture(16, 1))) {
        std::fprintf(stderr, "bench_originals: cannot write into %s\n", argv[1]);
        return 1;
    }
    double keep = 1e9, rebuild = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double k = TimeKeep(app, game, archive);
        const double r = TimeFshRebuild(archive, small);
        if (k < 0 || r < 0) {
            std::fprintf(stderr, "bench_originals: keep or rebuild failed\n");
            return 1;
        }
        keep = std::min(keep, k);
        rebuild = std::min(rebuild, r);
    }
    std::printf("keep_vs_rebuild: ratio %.2f (expected <= 1.2; keep %.3f s, rebuild %.3f s, 64 MiB)\n",
                keep / rebuild, keep, rebuild);
    PlatDeleteFile((app + "/Originals/faces.fsh").c_str());
    PlatRemoveDir((app + "/Originals").c_str());
    PlatDeleteFile(archive.c_str());
    PlatDeleteFile(small.c_str());
    PlatRemoveDir(app.c_str());
    PlatRemoveDir(game.c_str());
    return 0;
}
