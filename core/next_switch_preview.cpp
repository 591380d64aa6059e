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

// The name that was read for the patch a step installs; empty for a cleanup.
const char* ReadNameOf(const CSwitchStep& step, const CMatchNames& read) {
    switch (step.record) {
    case SwitchRecord::Division:
        return read.m_szDivision;
    case SwitchRecord::Home:
        return read.m_szHome;
    case SwitchRecord::Away:
        return read.m_szAway;
    case SwitchRecord::None:
        break;
    }
    return "";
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
    ResolveMatchNames(setup.appDir.c_str(), next, FolderExists);
    // The names as the switch compares them: read names lose a final full stop there too.
    CMatchNames stripped = read;
    StripFinalFullStops(stripped);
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
        const char* pszRead = ReadNameOf(step, stripped);
        if (CompareNoCase(step.szName, kNeutralName) == 0 && *pszRead && CompareNoCase(pszRead, kNeutralName) != 0)
            text += std::string(" (") + lang.m_pszCheckStandsIn + " " + pszRead + ")";
        Line(report, text);
    }
}
