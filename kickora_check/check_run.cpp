// check_run.cpp: kickora-check's arguments, the settings it reads and the exit status.
#include "kickora_check/check_run.h"

#include <cstring>
#include <string>

#include "common/text.h"
#include "core/patch_check.h"
#include "core/settings.h"
#include "platform/files.h"
#include "script/check_path.h"

namespace {

// Turns a command line into one run of the patch check and its outcome into an exit status.
// RunCheck sorts the arguments, resolves both folders against the current directory and tests that
// they exist, then loads the settings that belong to the program folder to learn which patches are
// installed, and passes the filled setup to CheckPatches. Each rejected command line leaves
// through Refuse, before the settings are read, so the usage line closes its output and the result
// is BadArguments.
const char kUsage[] = "Usage: kickora-check PROGRAM_FOLDER [--game GAME_FOLDER]";

// An empty reason leaves the usage line alone, which is what a command without a program folder
// gets.
CheckExit Refuse(ILogList& output, const std::string& reason) {
    if (!reason.empty()) output.AddLine(reason.c_str());
    output.AddLine(kUsage);
    return CheckExit::BadArguments;
}

// The buffer starts as an empty string, so it is terminated even if the call writes nothing into
// it.
std::string CurrentDir() {
    char szDir[kMaxPath] = "";
    PlatGetCurrentDir(szDir, sizeof(szDir));
    return szDir;
}

}  // namespace

// The order of the arguments is free: "kits --game fifa" and "--game fifa kits" both end with
// pszProgram at "kits" and pszGame at "fifa", because --game consumes its folder before the loop
// looks for a program folder.
CheckExit RunCheck(int argc, const char* const* argv, ILogList& output) {
    const char* pszProgram = nullptr;
    const char* pszGame = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game") == 0) {
            // The bound is tested before ++i below steps to the value, so argv is not read past
            // its last argument. A second --game is refused instead of replacing the first. The
            // value is taken as it stands, even if it begins with two dashes.
            if (i + 1 >= argc || pszGame) return Refuse(output, "--game needs one game folder");
            pszGame = argv[++i];
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            // Two leading dashes make an option; a name with one, such as "-kits", falls through
            // and counts as the program folder. The second character is read after the first
            // proved to be a dash, so an empty argument is not read beyond its terminator.
            return Refuse(output, std::string("Unknown option: ") + argv[i]);
        } else if (pszProgram) {
            return Refuse(output, std::string("One program folder only: ") + argv[i]);
        } else {
            pszProgram = argv[i];
        }
    }
    if (!pszProgram) return Refuse(output, "");
    // Relative folders are taken from where the command was given, before anything else is read.
    const std::string here = CurrentDir();
    CCheckSetup setup;
    setup.appDir = ResolvePath(here, pszProgram);
    if (pszGame) setup.gameDir = ResolvePath(here, pszGame);
    if (!PlatIsDirectory(setup.appDir.c_str())) return Refuse(output, "No such program folder: " + setup.appDir);
    if (pszGame && !PlatIsDirectory(setup.gameDir.c_str()))
        return Refuse(output, "No such game folder: " + setup.gameDir);
    // Equality is refused too: a path of exactly kMaxPath characters would need one more byte for
    // its terminator. Refusing here keeps a shortened path from naming some other folder further
    // on.
    if (setup.appDir.size() >= static_cast<size_t>(kMaxPath)) return Refuse(output, "Program folder path too long");

    // The installed patches, as Kickora recorded them, decide what the next switch runs.
    CSettings settings;
    // The folder must be in place before Load, which takes no argument and so has no other word
    // here of which program folder is meant.
    SafeCopy(settings.m_szAppDir, sizeof(settings.m_szAppDir), setup.appDir.c_str());
    settings.Load();
    setup.installed = settings.GetInstalledNames();
    const CCheckSummary summary = CheckPatches(setup, output);
    // The number of findings decides, not the number of patches: one finding in one patch already
    // gives status 1.
    return summary.nFindings > 0 ? CheckExit::Findings : CheckExit::Clean;
}
