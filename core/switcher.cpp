// switcher.cpp: installs the patches of the next match's teams and division and removes the old ones, in a
// fixed order, then records, shows and saves what is installed and plays the end-of-switch sound.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/fault_seam.h"
#include "common/text.h"
#include "core/patch_folder.h"
#include "core/patcher.h"
#include "core/switch_guard.h"
#include "core/switch_plan.h"
#include "core/time_stamp.h"
#include "lang/lang.h"
#include "platform/file_time.h"
#include "platform/process.h"

namespace {
constexpr int kNameChars = 19;
constexpr int kPauseBeforeSoundMs = 250;
}  // namespace

bool HasPatchToRemove(const CInstalledNames& names) {
    for (const char* pszName : {names.m_szHome, names.m_szAway, names.m_szDivision})
        if (*pszName && std::strcmp(pszName, kNeutralName) != 0) return true;
    return false;
}

int FindNewestSlotIn(const char* pszGameDir) {
    int64_t nNewest = 0;
    int nSlot = -1;
    for (int i = 0; i < kSaveSlots; ++i) {
        char szPath[kLineSize];
        std::snprintf(szPath, sizeof(szPath), "%s\\user\\game00%.2d.01", pszGameDir, i);
        int64_t nTime;
        // Strictly newer only, so that of equal times the lowest slot wins.
        if (PlatGetFileTime(szPath, &nTime) && nTime > nNewest) {
            nNewest = nTime;
            nSlot = i;
        }
    }
    return nSlot;
}

int CPatcher::FindNewestSlot() const {
    return m_pSettings ? FindNewestSlotIn(m_pSettings->m_szGameDir) : -1;
}

void CPatcher::ReadTeamName(FILE* pFile, char* pszName) {
    for (int i = 0; i < kNameChars; ++i) {
        const int c = std::fgetc(pFile);
        if (c == EOF) break;
        pszName[i] = static_cast<char>(c);
        if (std::fgetc(pFile) == EOF) break;
    }
    size_t nLen = std::strlen(pszName);
    while (nLen > 0 && pszName[nLen - 1] == ' ') pszName[--nLen] = '\0';
}

void CPatcher::LogFallbacks(const CMatchNames& read, const NameFallback aFallback[3]) {
    const CLanguageTable& lang = Lang();
    const char* apszRead[3] = {read.m_szHome, read.m_szAway, read.m_szDivision};
    for (int i = 0; i < 3; ++i) {
        if (aFallback[i] == NameFallback::OwnFolder) continue;
        // The user learns which folder was looked for, so a misspelt one can be named right.
        char szFolderName[kMaxPath];
        FormPatchFolderName(apszRead[i], i == 2, szFolderName, sizeof(szFolderName));
        char szLine[kLineSize] = "";
        AppendFormat(szLine, sizeof(szLine), "%s %s",
                     aFallback[i] == NameFallback::Neutral ? lang.m_pszNeutralStandsIn : lang.m_pszNothingInstalled,
                     szFolderName);
        Log(szLine);
    }
}

bool CPatcher::RunPatchScript(const char* pszScript, const char* pszName, bool bDivision, size_t nMinLen,
                              const char* pszCleanup) {
    char szFolder[kMaxPath];
    if (std::strlen(pszName) < nMinLen) return true;
    if (!FormPatchFolder(m_pSettings->m_szAppDir, pszName, bDivision, szFolder) || !PlatChangeDir(szFolder))
        return true;
    m_journal.ScriptStarts(pszScript, (std::string(bDivision ? "_" : "") + pszName).c_str());
    const int nScriptsBefore = m_nScriptsRun;
    RunScript(pszScript, szFolder);
    // A test cuts the switch off here as a kill would: nothing after this script happens.
    if (AskFault(FaultPoint::ScriptEnded, pszScript) == FaultAction::Kill) {
        m_bCutOff = true;
        return false;
    }
    if (!pszCleanup || m_nScriptsRun == nScriptsBefore) return true;
    // A patch that went in without its cleanup script stays in the game for good.
    char szCleanup[kLineSize] = "";
    AppendFormat(szCleanup, sizeof(szCleanup), "%s\\%s", szFolder, pszCleanup);
    if (PlatFileExists(szCleanup)) return true;
    char szLine[kLineSize] = "";
    AppendFormat(szLine, sizeof(szLine), "%s %s", Lang().m_pszNoCleanupScript, szCleanup);
    Log(szLine);
    return true;
}

void CPatcher::Switch(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand) {
    Switch(pszHome, pszAway, pszDivision, bByHand, bByHand ? SwitchCause::ByHand : SwitchCause::SaveGame);
}

void CPatcher::Switch(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand,
                      SwitchCause cause) {
    if (!m_pSettings) return;
    CSwitchGuard guard(m_bSwitching);
    if (!guard.Owner()) {
        Log(Lang().m_pszSwitchRunning);
        return;
    }
    // A stop belongs to the switch during which it was asked for: one left over from an earlier switch (a
    // deactivation, then Cleanup) must not make this one skip its scripts while recording them as done.
    m_bStop = false;
    m_bSkipReported = false;
    m_nScriptsRun = 0;
    m_nErrors = 0;
    m_bCutOff = false;
    SwitchNow(pszHome, pszAway, pszDivision, bByHand, cause);
    // Every way out leaves the program folder current, as the rest of the program expects.
    EnterProgramFolder(m_pSettings->m_szAppDir);
}

bool ReadSlotNamesIn(const char* pszGameDir, int nSlot, CMatchNames& names) {
    names = CMatchNames{};
    if (nSlot < 0 || nSlot >= kSaveSlots) return false;
    char szUserFile[kLineSize];
    CPatcher::FormUserFilePath(pszGameDir, szUserFile, sizeof(szUserFile));
    FILE* pFile = PlatOpenFile(szUserFile, "rb");
    if (!pFile) return false;
    const long nRecord = nSlot * kUserRecordSize;
    if (std::fseek(pFile, nRecord + kHomeNameOffset, SEEK_SET) == 0) CPatcher::ReadTeamName(pFile, names.m_szHome);
    if (std::fseek(pFile, nRecord + kAwayNameOffset, SEEK_SET) == 0) CPatcher::ReadTeamName(pFile, names.m_szAway);
    if (std::fseek(pFile, nRecord + kDivisionNameOffset, SEEK_SET) == 0)
        CPatcher::ReadTeamName(pFile, names.m_szDivision);
    std::fclose(pFile);
    return true;
}

bool CPatcher::ReadSlotNames(int nSlot, CMatchNames& names) const {
    names = CMatchNames{};
    return m_pSettings && ReadSlotNamesIn(m_pSettings->m_szGameDir, nSlot, names);
}

int CPatcher::FormNewestSlotLine(char* pszLine, size_t nSize) const {
    const int nSlot = FindNewestSlot();
    if (nSlot >= 0) std::snprintf(pszLine, nSize, "%s %d", Lang().m_pszLastSavegame, nSlot + 1);
    return nSlot;
}

void CPatcher::LogHeading(SwitchCause cause) {
    const CLanguageTable& lang = Lang();
    const char* pszCause = cause == SwitchCause::SaveGame ? lang.m_pszSwitchBySave
                           : cause == SwitchCause::ByHand ? lang.m_pszSwitchByHand
                                                          : lang.m_pszSwitchCleanup;
    char szTime[kTimeOfDaySize];
    FormTimeOfDay(szTime);
    char szLine[kLineSize] = "";
    AppendFormat(szLine, sizeof(szLine), "%s %s", szTime, pszCause);
    Log(szLine);
}

void CPatcher::LogStoredNames(const CMatchNames& names) {
    const CLanguageTable& lang = Lang();
    char szLine[kLineSize] = "";
    AppendFormat(szLine, sizeof(szLine), "%s %s \"%s\", %s \"%s\", %s \"%s\"", lang.m_pszSaveGameNames, lang.m_pszHome,
                 names.m_szHome, lang.m_pszAway, names.m_szAway, lang.m_pszDivision, names.m_szDivision);
    Log(szLine);
}

void CPatcher::LogEnd() {
    const CLanguageTable& lang = Lang();
    char szLine[kLineSize] = "";
    AppendFormat(szLine, sizeof(szLine), "%s %d%s %d", lang.m_pszSwitchEndScripts, m_nScriptsRun,
                 lang.m_pszSwitchEndErrors, m_nErrors);
    Log(szLine);
}

bool CPatcher::TakeNextNames(CMatchNames& next, const char* pszHome, const char* pszAway, const char* pszDivision,
                             bool bByHand, SwitchCause cause) {
    if (bByHand) {
        LogHeading(cause);
        SafeCopy(next.m_szHome, kNameSize, pszHome ? pszHome : "");
        SafeCopy(next.m_szAway, kNameSize, pszAway ? pszAway : "");
        SafeCopy(next.m_szDivision, kNameSize, pszDivision ? pszDivision : "");
    } else {
        char szLine[kLineSize];
        const int nSlot = FormNewestSlotLine(szLine, sizeof(szLine));
        // Without a save game there is no switch, and not a line of one.
        if (nSlot < 0) return false;
        LogHeading(cause);
        Log(szLine);
        if (!ReadSlotNames(nSlot, next)) {
            char szUserFile[kLineSize] = "";
            AppendFormat(szUserFile, sizeof(szUserFile), "%s\\user\\Fifa01", m_pSettings->m_szGameDir);
            char szError[kLineSize] = "";
            AppendFormat(szError, sizeof(szError), "%s %s", Lang().m_pszErrorUserFile, szUserFile);
            LogError(szError);
            LogEnd();
            return false;
        }
        // As the game stored them, so that the user learns what to call the folders.
        LogStoredNames(next);
    }
    CMatchNames read = next;
    StripFinalFullStops(read);
    NameFallback aFallback[3];
    ResolveMatchNames(m_pSettings->m_szAppDir, next, PlatChangeDir, aFallback);
    LogFallbacks(read, aFallback);
    return true;
}

bool CPatcher::InstallNextNames(const CMatchNames& next) {
    CSettings& settings = *m_pSettings;
    const std::vector<CSwitchStep> steps = PlanSwitch(settings.GetInstalledNames(), next);
    if (steps.empty()) return false;
    // Until the settings are saved, the journal tells a later start which scripts had begun.
    CInstalledNames after = settings.GetInstalledNames();
    for (const CSwitchStep& step : steps) {
        if (step.record == SwitchRecord::Division)
            SafeCopy(after.m_szDivision, sizeof(after.m_szDivision), step.szName);
        if (step.record == SwitchRecord::Home) SafeCopy(after.m_szHome, sizeof(after.m_szHome), step.szName);
        if (step.record == SwitchRecord::Away) SafeCopy(after.m_szAway, sizeof(after.m_szAway), step.szName);
    }
    m_journal.Begin(settings.m_szAppDir, settings.GetInstalledNames(), after);
    for (const CSwitchStep& step : steps) {
        if (!RunPatchScript(step.pszScript, step.szName, step.bDivision, step.nMinLen, step.pszCleanup)) return false;
        if (step.record == SwitchRecord::Division) {
            settings.SetInstalledNames(nullptr, nullptr, step.szName);
            if (settings.m_pDivisionLabel) settings.m_pDivisionLabel->SetText(settings.m_szDivision);
        } else if (step.record == SwitchRecord::Home) {
            settings.SetInstalledNames(step.szName, nullptr, nullptr);
            if (settings.m_pHomeLabel) settings.m_pHomeLabel->SetText(settings.m_szHome);
        } else if (step.record == SwitchRecord::Away) {
            settings.SetInstalledNames(nullptr, step.szName, nullptr);
            if (settings.m_pAwayLabel) settings.m_pAwayLabel->SetText(settings.m_szAway);
        }
    }

    if (settings.m_pCleanupButton) settings.m_pCleanupButton->Enable(HasPatchToRemove(settings.GetInstalledNames()));
    // A journal whose names could not be saved stays: the next start takes them from it.
    if (settings.Save()) m_journal.End();
    return true;
}

void CPatcher::SwitchNow(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand,
                         SwitchCause cause) {
    CMatchNames next{};
    if (!TakeNextNames(next, pszHome, pszAway, pszDivision, bByHand, cause)) return;
    const bool bChanged = InstallNextNames(next);
    if (m_bCutOff) return;
    LogEnd();
    if (!bChanged) return;
    PlatSleep(kPauseBeforeSoundMs);
    // The player in a full-screen game hears whether the switch met an error.
    if (m_nErrors > 0)
        m_sound.PlayWarning();
    else
        m_sound.Play();
}
