// bench_keeper SCRATCH [-v]: a later switch with the originals keeper against the same switch without it, as a
// ratio of one run. The program folder lies in the game folder, as it usually does; a switch runs 6 scripts
// (three cleanups, three installs) of 17 imports in place each, 12 pictures into a 200 MiB FSH and 5 files into
// a 64 MiB BIG archive. The first switch with the keeper keeps both archives (a copy, measured elsewhere); a
// later one has nothing left to keep, so it must cost what the switch costs without the keeper. Timed are the
// switch's scripts: its fixed pause before the sound (250 ms) would hide what the keeper costs. Medians of
// alternating rounds.
#include <cstdio>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/originals.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "platform/files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/bench/support/bench_switching.h"

namespace {

constexpr int kRounds = 5;
constexpr int kPicturesPerScript = 12;
constexpr int kFilesPerScript = 5;
constexpr double kGoal = 1.10;

// One patch's two scripts: each imports its own 64 KiB files in place, up leads to the game folder. first numbers
// the pictures and files, so that each script changes entries of its own.
bool MakePatch(const std::string& folder, const std::string& up, const char* pszInstall, const char* pszCleanup,
               int first) {
    if (!PlatMakeDir(folder.c_str()) && !PlatIsDirectory(folder.c_str())) return false;
    std::vector<std::string> install, cleanup;
    for (int i = 0; i < kPicturesPerScript; ++i) {
        char id[8];
        std::snprintf(id, sizeof(id), "%04x", first + i);
        if (!WriteBenchFile(folder + "\\new" + id + ".fsh", 64 * 1024, static_cast<unsigned>(first + i)) ||
            !WriteBenchFile(folder + "\\old" + id + ".fsh", 64 * 1024, static_cast<unsigned>(first + i + 7)))
            return false;
        install.push_back("Pictor /i " + up + "data\\faces.fsh " + id + " new" + id + ".fsh");
        cleanup.push_back("Pictor /i " + up + "data\\faces.fsh " + id + " old" + id + ".fsh");
    }
    for (int i = 0; i < kFilesPerScript; ++i) {
        const std::string n = std::to_string(first + i);
        if (!WriteBenchFile(folder + "\\new" + n + ".dat", 64 * 1024, static_cast<unsigned>(first + i + 3)) ||
            !WriteBenchFile(folder + "\\old" + n + ".dat", 64 * 1024, static_cast<unsigned>(first + i + 5)))
            return false;
        install.push_back("Arcon /is " + up + "data\\data.big new" + n + ".dat data\\entry" + n + ".dat");
        cleanup.push_back("Arcon /is " + up + "data\\data.big old" + n + ".dat data\\entry" + n + ".dat");
    }
    return WriteScript(folder + "\\" + pszInstall, install) && WriteScript(folder + "\\" + pszCleanup, cleanup);
}

// Two sets of patches, a home team, an away team and a division each.
bool MakePatches(const std::string& app) {
    const std::string teams = app + "\\Teams\\";
    bool bOk = PlatMakeDir((app + "\\Teams").c_str());
    int first = 16;
    for (const char* pszTeam : {"Alpha", "Gamma"}) {
        bOk = bOk && MakePatch(teams + pszTeam, "..\\..\\..\\", "install-h.bat", "cleanup-h.bat", first);
        first += 32;
    }
    for (const char* pszTeam : {"Beta", "Delta"}) {
        bOk = bOk && MakePatch(teams + pszTeam, "..\\..\\..\\", "install-a.bat", "cleanup-a.bat", first);
        first += 32;
    }
    for (const char* pszDivision : {"_Premier", "_Second"}) {
        bOk = bOk && MakePatch(app + "\\" + pszDivision, "..\\..\\", "install.bat", "cleanup.bat", first);
        first += 32;
    }
    return bOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_keeper SCRATCH_FOLDER [-v]\n");
        return 2;
    }
    const std::string game = std::string(argv[1]) + "\\game", app = game + "\\Kickora", data = game + "\\data";
    const bool bMade = PlatMakeDir(game.c_str()) && PlatMakeDir(app.c_str()) && PlatMakeDir(data.c_str()) &&
                       WriteBenchFsh(data + "\\faces.fsh", 3200, 64 * 1024) &&
                       WriteBenchBig(data + "\\data.big", 1024, 64 * 1024) && MakePatches(app);
    if (!bMade) {
        std::fprintf(stderr, "bench_keeper: cannot set up the game folder in %s\n", argv[1]);
        return 1;
    }

    CCountingLog log;
    CSettings settings;
    SafeCopy(settings.m_szAppDir, kMaxPath, app.c_str());
    settings.m_pLogList = &log;
    log.m_bEcho = argc > 2 && std::string(argv[2]) == "-v";
    settings.m_bInternal = true;
    CPatcher patcher;
    patcher.AttachSettings(&settings);

    // The scripts of a switch to the other set of patches, in the switcher's order, timed without the switch's
    // fixed pause before its sound; without a game folder nothing is kept.
    const std::string teams = app + "\\Teams\\";
    const char* const kSets[2][3] = {{"Alpha", "Beta", "_Premier"}, {"Gamma", "Delta", "_Second"}};
    int nInstalled = -1;
    auto Switch = [&](bool bKeeper) {
        SafeCopy(settings.m_szGameDir, kMaxPath, bKeeper ? game.c_str() : "");
        const int nNext = nInstalled == 0 ? 1 : 0;
        const BenchClock::time_point start = BenchClock::now();
        if (nInstalled >= 0) {
            const char* const* old = kSets[nInstalled];
            patcher.RunScript("cleanup-a.bat", (teams + old[1]).c_str());
            patcher.RunScript("cleanup-h.bat", (teams + old[0]).c_str());
            patcher.RunScript("cleanup.bat", (app + "\\" + old[2]).c_str());
        }
        const char* const* next = kSets[nNext];
        patcher.RunScript("install.bat", (app + "\\" + next[2]).c_str());
        patcher.RunScript("install-h.bat", (teams + next[0]).c_str());
        patcher.RunScript("install-a.bat", (teams + next[1]).c_str());
        nInstalled = nNext;
        return SecondsSince(start);
    };
    const long nLinesBefore = log.m_nLines;
    const double first = Switch(true);
    if (!PlatFileExists((app + "\\Originals\\data\\faces.fsh").c_str()) ||
        !PlatFileExists((app + "\\Originals\\data\\data.big").c_str())) {
        std::fprintf(stderr, "bench_keeper: the first switch kept no originals\n");
        return 1;
    }
    std::vector<double> with, without;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) {
            with.push_back(Switch(true));
            without.push_back(Switch(false));
        } else {
            without.push_back(Switch(false));
            with.push_back(Switch(true));
        }
    }
    // One line for each script started and none else (the log shows only errors besides): 3 installs first,
    // then 6 scripts a switch.
    if (log.m_nLines - nLinesBefore != 3 + 6 * 2 * kRounds) {
        std::fprintf(stderr,
                     "bench_keeper: the switches logged errors or ran other scripts than planned (run with -v)\n");
        return 1;
    }
    const double ratio = Median(with) / Median(without);
    std::printf(
        "later_switch_with_keeper_vs_without: ratio %.2f (goal <= %.2f%s; with the keeper %.3f s, without "
        "%.3f s, the first switch with it %.3f s; the 6 scripts of a switch, 102 imports in place, 200 MiB FSH, 64 MiB "
        "BIG)\n",
        ratio, kGoal, ratio <= kGoal ? ", met" : ", FALLS SHORT", Median(with), Median(without), first);
    RestoreOriginalFiles(app.c_str(), game.c_str(), nullptr, nullptr);
    return 0;
}
