// switch_plan.cpp: the order of a switch's scripts and the resolution of names to patch folders.
#include "core/switch_plan.h"

#include <cstring>

#include "common/text.h"
#include "core/patch_folder.h"

namespace {

// Works out a switch without running a script: names are first trimmed and matched to patch
// folders, then compared with the installed ones to give an ordered list of steps.
// ResolveMatchNames edits the names in place and comes before PlanSwitch, whose steps carry copies
// of the names as they then stand.
void StripFinalFullStop(char* pszName) {
    const size_t nLen = std::strlen(pszName);
    if (nLen > 0 && pszName[nLen - 1] == '.') pszName[nLen - 1] = '\0';
}

NameFallback ResolveName(const char* pszAppDir, char* pszName, bool bDivision, bool (*pFolderTest)(const char*)) {
    char szFolder[kMaxPath];
    if (!*pszName) return NameFallback::OwnFolder;
    if (FormPatchFolder(pszAppDir, pszName, bDivision, szFolder) && pFolderTest(szFolder))
        return NameFallback::OwnFolder;
    pszName[0] = '\0';
    if (!FormPatchFolder(pszAppDir, kNeutralName, bDivision, szFolder) || !pFolderTest(szFolder))
        return NameFallback::Nothing;
    SafeCopy(pszName, kMatchNameSize, kNeutralName);
    return NameFallback::Neutral;
}

CSwitchStep Step(const char* pszScript, const char* pszName, bool bDivision, SwitchRecord record,
                 const char* pszCleanup = nullptr) {
    CSwitchStep step{};
    step.pszScript = pszScript;
    SafeCopy(step.szName, sizeof(step.szName), pszName);
    step.bDivision = bDivision;
    step.nMinLen = bDivision ? 2 : 1;
    step.record = record;
    step.pszCleanup = pszCleanup;
    return step;
}

}  // namespace

void StripFinalFullStops(CMatchNames& names) {
    for (char* pszName : {names.m_szHome, names.m_szAway, names.m_szDivision}) StripFinalFullStop(pszName);
}

void ResolveMatchNames(const char* pszAppDir, CMatchNames& names, bool (*pFolderTest)(const char*),
                       NameFallback aFallback[3]) {
    StripFinalFullStops(names);
    aFallback[0] = ResolveName(pszAppDir, names.m_szHome, false, pFolderTest);
    aFallback[1] = ResolveName(pszAppDir, names.m_szAway, false, pFolderTest);
    aFallback[2] = ResolveName(pszAppDir, names.m_szDivision, true, pFolderTest);
}

std::vector<CSwitchStep> PlanSwitch(const CInstalledNames& installed, const CMatchNames& next) {
    std::vector<CSwitchStep> steps;
    const bool bHome = CompareNoCase(next.m_szHome, installed.m_szHome) != 0;
    bool bAway = CompareNoCase(next.m_szAway, installed.m_szAway) != 0;
    const bool bDivision = CompareNoCase(next.m_szDivision, installed.m_szDivision) != 0;
    // A new division brings its own away patch, so the away team is installed again after it.
    if (bDivision) bAway = true;
    if (!bHome && !bAway && !bDivision) return steps;

    // Cleanups take the installed names, installs the next ones.
    if (bAway) steps.push_back(Step("cleanup-a.bat", installed.m_szAway, false, SwitchRecord::None));
    // Home is taken out and put back in any plan that has steps, even when it did not change: an
    // away change alone gives cleanup-a, cleanup-h, install-h, install-a.
    steps.push_back(Step("cleanup-h.bat", installed.m_szHome, false, SwitchRecord::None));
    if (bDivision) {
        steps.push_back(Step("cleanup.bat", installed.m_szDivision, true, SwitchRecord::None));
        // With a new division the full order is cleanup-a, cleanup-h, cleanup, install, install-h,
        // install-a.
        steps.push_back(Step("install.bat", next.m_szDivision, true, SwitchRecord::Division, "cleanup.bat"));
    }
    steps.push_back(Step("install-h.bat", next.m_szHome, false, SwitchRecord::Home, "cleanup-h.bat"));
    if (bAway) steps.push_back(Step("install-a.bat", next.m_szAway, false, SwitchRecord::Away, "cleanup-a.bat"));
    return steps;
}
