// switch_plan.h: what a switch does, worked out before anything runs: the next names resolved to their patch
// folders, and the scripts of what changed in their fixed order. The switch carries the plan out; the patch
// check shows it without running it.
#pragma once
#include <cstddef>
#include <vector>

#include "core/patcher.h"
#include "core/settings.h"

// Which installed name a step records once its script has had its turn.
enum class SwitchRecord { None, Division, Home, Away };

struct CSwitchStep {
    const char* pszScript;        // "cleanup-a.bat", "install.bat", ...
    char szName[kMatchNameSize];  // the team or division whose folder holds the script
    bool bDivision;
    size_t nMinLen;  // a shorter name runs nothing (a one-character division, an empty name)
    SwitchRecord record;
    const char* pszCleanup;  // of an install: the script that takes it out again; null for a cleanup
};

// The steps from the installed names to the next ones; none when nothing changed (letter case ignored).
std::vector<CSwitchStep> PlanSwitch(const CInstalledNames& installed, const CMatchNames& next);

// Each name loses a final full stop (once), as the game stores some names with one.
void StripFinalFullStops(CMatchNames& names);

// Each name loses a final full stop; one without a patch folder becomes "Neutral" when that folder passes the
// test, empty otherwise, and aFallback (home, away, division) says which. The switch tests a folder by entering
// it, the check by looking at it.
void ResolveMatchNames(const char* pszAppDir, CMatchNames& names, bool (*pFolderTest)(const char* pszFolder),
                       NameFallback aFallback[3]);
