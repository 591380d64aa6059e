// next_switch_preview.cpp: what the next save would switch, told without running a script: the same plan the
// switch carries out (core/switch_plan.h), its folders looked at instead of entered.
#include <cstring>
#include <string>

#include "common/text.h"
#include "core/patch_check.h"
#include "core/patch_folder.h"
#include "core/switch_plan.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "script/check_path.h"

namespace {

bool FolderExists(const char* pszFolder) {
    return PlatIsDirectory(pszFolder);
}

// Home, away or division: the name a step installs, as its fallback is indexed; -1 for a cleanup.
int NameIndexOf(const CSwitchStep& step) {
    switch (step.record) {
    case SwitchRecord::Home:
        return 0;
    case SwitchRecord::Away:
        return 1;
    case SwitchRecord::Division:
        return 2;
    case SwitchRecord::None:
        break;
    }
    return -1;
}

void Line(ILogList& report, const std::string& text) {
    report.AddLine(text.c_str());
}

}  // namespace

void ReportNextSwitch(const CCheckSetup& setup, ILogList& report) {
    const CLanguageTable& lang = Lang();
    if (setup.gameDir.empty()) return Line(report, lang.m_pszCheckNoGame);
    const int nSlot = FindNewestSlotIn(setup.gameDir.c_str());
    if (nSlot < 0) return Line(report, lang.m_pszCheckNoSaveGame);
    CMatchNames read{};
    if (!ReadSlotNamesIn(setup.gameDir.c_str(), nSlot, read)) return Line(report, lang.m_pszCheckNoUserFile);
    Line(report, std::string(lang.m_pszCheckNextSlot) + " " + std::to_string(nSlot + 1) + ": \"" + read.m_szHome +
                     "\" - \"" + read.m_szAway + "\", " + lang.m_pszDivision + " \"" + read.m_szDivision + "\"");

    CMatchNames next = read;
    NameFallback aFallback[3];
    ResolveMatchNames(setup.appDir.c_str(), next, FolderExists, aFallback);
    // The names as the switch compares them: read names lose a final full stop there too.
    CMatchNames stripped = read;
    StripFinalFullStops(stripped);
    const char* apszRead[3] = {stripped.m_szHome, stripped.m_szAway, stripped.m_szDivision};
    const std::vector<CSwitchStep> steps = PlanSwitch(setup.installed, next);
    if (steps.empty()) return Line(report, lang.m_pszCheckNothingChanges);
    for (const CSwitchStep& step : steps) {
        char szFolder[kMaxPath];
        if (std::strlen(step.szName) < step.nMinLen ||
            !FormPatchFolder(setup.appDir.c_str(), step.szName, step.bDivision, szFolder) || !FolderExists(szFolder))
            continue;
        std::string text = std::string(lang.m_pszCheckWouldRun) + " " +
                           (step.bDivision ? std::string("_") : std::string(kTeamsFolderName) + "\\") + step.szName +
                           "\\" + step.pszScript;
        if (!PlatFileExists(ResolvePath(szFolder, step.pszScript).c_str()))
            text += std::string(" (") + lang.m_pszCheckScriptMissing + ")";
        const int nName = NameIndexOf(step);
        if (nName >= 0 && aFallback[nName] == NameFallback::Neutral)
            text += std::string(" (") + lang.m_pszCheckStandsIn + " " + apszRead[nName] + ")";
        Line(report, text);
    }
}
