// switcher.cpp: installs the patches of the next match's teams and division and removes the old ones, in a
// fixed order, then records, shows and saves what is installed and plays the end-of-switch sound.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "core/patch_folder.h"
#include "core/patcher.h"
#include "core/switch_guard.h"
#include "core/time_stamp.h"
#include "lang/lang.h"
#include "platform/file_time.h"
#include "platform/process.h"

namespace {
constexpr int kNameChars = 19;
constexpr int kPauseBeforeSoundMs = 250;

void StripFinalFullStop(char* pszName) {
    const size_t nLen = std::strlen(pszName);
    if (nLen > 0 && pszName[nLen - 1] == '.') pszName[nLen - 1] = '\0';
}
}  // namespace

bool HasPatchToRemove(const CInstalledNames& names) {
    for (const char* pszName : {names.m_szHome, names.m_szAway, names.m_szDivision})
        if (*pszName && std::strcmp(pszName, kNeutralName) != 0) return true;
    return false;
}

int CPatcher::FindNewestSlot() const {
    if (!m_pSettings) return -1;
    int64_t nNewest = 0;
    int nSlot = -1;
    for (int i = 0; i < kSaveSlots; ++i) {
        char szPath[kLineSize];
        std::snprintf(szPath, sizeof(szPath), "%s\\user\\game00%.2d.01", m_pSettings->m_szGameDir, i);
        int64_t nTime;
        // Strictly newer only, so that of equal times the lowest slot wins.
        if (PlatGetFileTime(szPath, &nTime) && nTime > nNewest) {
            nNewest = nTime;
            nSlot = i;
        }
    }
    return nSlot;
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

void CPatcher::ResolveName(char* pszName, bool bDivision) {
    char szFolder[kMaxPath];
    if (*pszName && FormPatchFolder(m_pSettings->m_szAppDir, pszName, bDivision, szFolder) &&
        PlatChangeDir(szFolder))
        return;
    const bool bHadName = *pszName != '\0';
    // The user learns which folder was looked for, so a misspelt one can be named right.
    char szFolderName[kMaxPath];
    FormPatchFolderName(pszName, bDivision, szFolderName, sizeof(szFolderName));
    pszName[0] = '\0';
    if (bHadName && FormPatchFolder(m_pSettings->m_szAppDir, kNeutralName, bDivision, szFolder) &&
        PlatChangeDir(szFolder))
        SafeCopy(pszName, kMatchNameSize, kNeutralName);
    if (!bHadName) return;
    char szLine[kLineSize] = "";
    const CLanguageTable& lang = Lang();
    AppendFormat(szLine, sizeof(szLine), "%s %s", *pszName ? lang.m_pszNeutralStandsIn : lang.m_pszNothingInstalled,
                 szFolderName);
    Log(szLine);
}

void CPatcher::RunPatchScript(const char* pszScript, const char* pszName, bool bDivision, size_t nMinLen,
                              const char* pszCleanup) {
    char szFolder[kMaxPath];
    if (std::strlen(pszName) < nMinLen) return;
    if (!FormPatchFolder(m_pSettings->m_szAppDir, pszName, bDivision, szFolder) || !PlatChangeDir(szFolder)) return;
    const int nScriptsBefore = m_nScriptsRun;
    RunScript(pszScript, szFolder);
    if (!pszCleanup || m_nScriptsRun == nScriptsBefore) return;
    // A patch that went in without its cleanup script stays in the game for good.
    char szCleanup[kLineSize] = "";
    AppendFormat(szCleanup, sizeof(szCleanup), "%s\\%s", szFolder, pszCleanup);
    if (PlatFileExists(szCleanup)) return;
    char szLine[kLineSize] = "";
    AppendFormat(szLine, sizeof(szLine), "%s %s", Lang().m_pszNoCleanupScript, szCleanup);
    Log(szLine);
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
    SwitchNow(pszHome, pszAway, pszDivision, bByHand, cause);
    // Every way out leaves the program folder current, as the rest of the program expects.
    EnterProgramFolder(m_pSettings->m_szAppDir);
}

bool CPatcher::ReadSlotNames(int nSlot, CMatchNames& names) const {
    names = CMatchNames{};
    if (!m_pSettings || nSlot < 0 || nSlot >= kSaveSlots) return false;
    char szUserFile[kLineSize];
    FormUserFilePath(m_pSettings->m_szGameDir, szUserFile, sizeof(szUserFile));
    FILE* pFile = PlatOpenFile(szUserFile, "rb");
    if (!pFile) return false;
    const long nRecord = nSlot * kUserRecordSize;
    if (std::fseek(pFile, nRecord + kHomeNameOffset, SEEK_SET) == 0) ReadTeamName(pFile, names.m_szHome);
    if (std::fseek(pFile, nRecord + kAwayNameOffset, SEEK_SET) == 0) ReadTeamName(pFile, names.m_szAway);
    if (std::fseek(pFile, nRecord + kDivisionNameOffset, SEEK_SET) == 0) ReadTeamName(pFile, names.m_szDivision);
    std::fclose(pFile);
    return true;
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
    // Each name loses a final full stop; one without a patch folder falls back to the neutral one.
    for (char* pszName : {next.m_szHome, next.m_szAway, next.m_szDivision}) StripFinalFullStop(pszName);
    ResolveName(next.m_szHome, false);
    ResolveName(next.m_szAway, false);
    ResolveName(next.m_szDivision, true);
    return true;
}

bool CPatcher::InstallNextNames(const CMatchNames& next) {
    CSettings& settings = *m_pSettings;
    const bool bHome = CompareNoCase(next.m_szHome, settings.m_szHome) != 0;
    bool bAway = CompareNoCase(next.m_szAway, settings.m_szAway) != 0;
    const bool bDivision = CompareNoCase(next.m_szDivision, settings.m_szDivision) != 0;
    // A new division brings its own away patch, so the away team is installed again after it.
    if (bDivision) bAway = true;
    if (!bHome && !bAway && !bDivision) return false;

    if (bAway) RunPatchScript("cleanup-a.bat", settings.m_szAway, false, 1);
    RunPatchScript("cleanup-h.bat", settings.m_szHome, false, 1);
    if (bDivision) {
        RunPatchScript("cleanup.bat", settings.m_szDivision, true, 2);
        RunPatchScript("install.bat", next.m_szDivision, true, 2, "cleanup.bat");
        settings.SetInstalledNames(nullptr, nullptr, next.m_szDivision);
        if (settings.m_pDivisionLabel) settings.m_pDivisionLabel->SetText(settings.m_szDivision);
    }
    RunPatchScript("install-h.bat", next.m_szHome, false, 1, "cleanup-h.bat");
    settings.SetInstalledNames(next.m_szHome, nullptr, nullptr);
    if (settings.m_pHomeLabel) settings.m_pHomeLabel->SetText(settings.m_szHome);
    if (bAway) {
        RunPatchScript("install-a.bat", next.m_szAway, false, 1, "cleanup-a.bat");
        settings.SetInstalledNames(nullptr, next.m_szAway, nullptr);
        if (settings.m_pAwayLabel) settings.m_pAwayLabel->SetText(settings.m_szAway);
    }

    if (settings.m_pCleanupButton) settings.m_pCleanupButton->Enable(HasPatchToRemove(settings.GetInstalledNames()));
    settings.Save();
    return true;
}

void CPatcher::SwitchNow(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand,
                         SwitchCause cause) {
    CMatchNames next{};
    if (!TakeNextNames(next, pszHome, pszAway, pszDivision, bByHand, cause)) return;
    const bool bChanged = InstallNextNames(next);
    LogEnd();
    if (!bChanged) return;
    PlatSleep(kPauseBeforeSoundMs);
    // The player in a full-screen game hears whether the switch met an error.
    if (m_nErrors > 0)
        m_sound.PlayWarning();
    else
        m_sound.Play();
}
