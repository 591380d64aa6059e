// bench_switch PICTOR_EXE ARCON_EXE: one realistic switch, in the current folder: a program folder whose two team
// patches and one division patch import 10 pictures and files in place and 2 through a rebuild into a 64 MiB FSH
// and a 64 MiB BIG archive, cleaned up and installed again. The switch runs its scripts once with the built-in
// interpreter and once with cmd starting the two programs (the external mode); the ratio of the two is printed.
// Medians of alternating rounds.
#include <cstdio>
#include <string>
#include <vector>

#include "big/big_file.h"
#include "common/text.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/bench/support/bench_switching.h"

namespace {

// One patch: install lines import the new files, cleanup lines put the old ones back. Everything is 64 KiB and
// goes in place, but with bRebuild the last picture and the last file are 128 KiB and outgrow their rooms.
// up leads from the patch folder to the program folder.
bool MakePatch(const std::string& folder, const std::string& up, const char* pszInstall, const char* pszCleanup,
               const std::vector<std::string>& pictures, const std::vector<std::string>& entries, bool bRebuild) {
    if (!PlatMakeDir(folder.c_str()) && !PlatIsDirectory(folder.c_str())) return false;
    const std::string pictor = up + "Pictor.exe /i " + up + "data\\faces.fsh ";
    const std::string arcon = up + "Arcon.exe /is " + up + "data\\data.big ";
    std::vector<std::string> install, cleanup;
    unsigned seed = 1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const bool bLarge = bRebuild && i + 1 == pictures.size();
        const std::string id = pictures[i];
        if (!WriteBenchFile(folder + "\\new" + id + ".fsh", bLarge ? 128 * 1024 : 64 * 1024, seed++) ||
            !WriteBenchFile(folder + "\\old" + id + ".fsh", 64 * 1024, seed++))
            return false;
        install.push_back(pictor + id + " new" + id + ".fsh");
        cleanup.push_back(pictor + id + " old" + id + ".fsh");
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool bLarge = bRebuild && i + 1 == entries.size();
        const std::string n = entries[i];
        if (!WriteBenchFile(folder + "\\new" + n + ".dat", bLarge ? 128 * 1024 : 64 * 1024, seed++) ||
            !WriteBenchFile(folder + "\\old" + n + ".dat", 64 * 1024, seed++))
            return false;
        install.push_back(arcon + "new" + n + ".dat data\\entry" + n + ".dat");
        cleanup.push_back(arcon + "old" + n + ".dat data\\entry" + n + ".dat");
    }
    return WriteScript(folder + "\\" + pszInstall, install) && WriteScript(folder + "\\" + pszCleanup, cleanup);
}

// True when the install went through: the picture and the file that outgrew their rooms are in (a rebuilt
// picture keeps its padding).
bool InstallDone(const std::string& data) {
    CFshFile fsh;
    CBigFile big;
    if (!fsh.Open((data + "\\faces.fsh").c_str(), kFshModeRead) || !big.Open((data + "\\data.big").c_str(), 1))
        return false;
    const FshEntry* pPicture = fsh.GetEntry(fsh.FindId("0031"));
    const BigEntry* pEntry = big.GetEntry(big.FindName("data\\entry31.dat"));
    return pPicture && pPicture->m_nSize >= 128 * 1024 && pEntry && pEntry->m_nSize == 128 * 1024;
}

}  // namespace

int main(int argc, char** argv) {
    char szHere[kMaxPath];
    if (argc < 3 || !PlatGetCurrentDir(szHere, sizeof(szHere))) {
        std::fprintf(stderr, "usage: bench_switch PICTOR_EXE ARCON_EXE (in a scratch folder)\n");
        return 2;
    }
    const std::string app = std::string(szHere) + "\\prog";
    const std::string data = app + "\\data";
    bool bOk = PlatMakeDir(app.c_str()) && PlatMakeDir(data.c_str()) && PlatMakeDir((app + "\\Teams").c_str()) &&
               CopyWhole(argv[1], app + "\\Pictor.exe") && CopyWhole(argv[2], app + "\\Arcon.exe") &&
               WriteBenchFsh(data + "\\pristine.fsh", 1024, 64 * 1024) &&
               WriteBenchBig(data + "\\pristine.big", 1024, 64 * 1024);
    // Alpha (home) and Beta (away) import 3 pictures and 1 file each in place; the division imports 1 of each
    // in place and 1 of each that outgrows its room, so each archive is rebuilt once.
    const std::string teams = app + "\\Teams\\";
    bOk = bOk && MakePatch(teams + "Alpha", "..\\..\\", "install-h.bat", "cleanup-h.bat", {"0010", "0011", "0012"},
                           {"10"}, false);
    bOk = bOk && MakePatch(teams + "Beta", "..\\..\\", "install-a.bat", "cleanup-a.bat", {"0020", "0021", "0022"},
                           {"20"}, false);
    bOk = bOk && MakePatch(app + "\\_Premier", "..\\", "install.bat", "cleanup.bat", {"0030", "0031"}, {"30", "31"},
                           true);
    if (!bOk) {
        std::fprintf(stderr, "bench_switch: cannot set up the program folder in %s\n", szHere);
        return 1;
    }

    CBenchPatcher bench(app);
    CSettings& settings = bench.m_settings;
    SafeCopy(settings.m_szShell, kMaxPath, "cmd.exe");
    CPatcher& patcher = bench.m_patcher;

    // Each round starts from the pristine archives (not timed), so the division's two imports rebuild each time.
    auto Round = [&](bool bInternal) {
        settings.m_bInternal = bInternal;
        if (!CopyWhole(data + "\\pristine.fsh", data + "\\faces.fsh") ||
            !CopyWhole(data + "\\pristine.big", data + "\\data.big"))
            return -1.0;
        patcher.Switch("Alpha", "Beta", "Premier", true);
        const BenchClock::time_point start = BenchClock::now();
        patcher.Switch("", "", "", true);
        patcher.Switch("Alpha", "Beta", "Premier", true);
        const double seconds = SecondsSince(start);
        return InstallDone(data) ? seconds : -1.0;
    };
    std::vector<double> internal, external;
    for (int round = 0; round < 3; ++round) {
        internal.push_back(Round(true));
        external.push_back(Round(false));
        if (internal.back() <= 0 || external.back() <= 0) {
            std::fprintf(stderr, "bench_switch: the install did not change the archives as expected\n");
            return 1;
        }
    }
    // The switch's own pause before its sound (250 ms each) is in both.
    std::printf("switch_external_cmd_vs_builtin: ratio %.2f (the external mode takes that many times as long; "
                "built-in %.3f s, cmd with Pictor.exe/Arcon.exe %.3f s, for a cleanup and an install)\n",
                Median(external) / Median(internal), Median(internal), Median(external));
    return 0;
}
