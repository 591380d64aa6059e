// patch_check.h: the check of every patch of a program folder before it is played. Every team folder, every
// division folder and both Neutral folders: each script is read by the engine's loader and every line that
// would run is checked against the files as they are now, through a model of what the scripts would change
// (a cleanup as it would run after its install), with no file written, created, removed or held for writing.
// The report goes to a log list: first what the next switch would do, then one line per finding, then one
// closing line with the counts.
#pragma once
#include <atomic>
#include <string>

#include "common/log_list.h"
#include "core/settings.h"

struct CCheckSetup {
    std::string appDir;                        // the program folder, absolute
    std::string gameDir;                       // the game folder; empty when it is not known
    CInstalledNames installed;                 // the patches installed now, for the next switch
    const std::atomic<bool>* pStop = nullptr;  // set: the check ends after the patch it is at
};

struct CCheckSummary {
    int nPatches = 0;
    int nPatchesWithFindings = 0;
    int nFindings = 0;
};

// The whole check, its report appended to the log list line by line.
CCheckSummary CheckPatches(const CCheckSetup& setup, ILogList& report);

// The report's beginning: the names the newest save slot holds, the scripts the next save would run in their
// order (Neutral standing in), or that nothing would change. Reads the save games and the user file only.
void ReportNextSwitch(const CCheckSetup& setup, ILogList& report);
