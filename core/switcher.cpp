// switcher.cpp: installs the patches of the next match's teams and division and removes the old ones, in a
// fixed order, then records, shows and saves what is installed and plays the end-of-switch sound.
#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "core/patch_folder.h"
#include "core/patcher.h"
#include "core/switch_guard.h"
#include "lang/lang.h"
#include "platform/file_time.h"
#include "platform/process.h"

namespace {
// The new names have room for one character more than the installed ones; a name by hand is cut at 19.
constexpr size_t kNewNameSize = 21;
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

void CPatcher::ResolveName(char* pszName, bool bDivision) const {
    char szFolder[kMaxPath];
    if (*pszName && FormPatchFolder(m_pSettings->m_szAppDir, pszName, bDivision, szFolder) &&
        PlatChangeDir(szFolder))
        return;
    const bool bHadName = *pszName != '\0';
    pszName[0] = '\0';
    if (bHadName && FormPatchFolder(m_pSettings->m_szAppDir, kNeutralName, bDivision, szFolder) &&
        PlatChangeDir(szFolder))
        SafeCopy(pszName, kNewNameSize, kNeutralName);
}

void CPatcher::RunPatchScript(const char* pszScript, const char* pszName, bool bDivision, size_t nMinLen) {
    char szFolder[kMaxPath];
    if (std::strlen(pszName) < nMinLen) return;
    if (FormPatchFolder(m_pSettings->m_szAppDir, pszName, bDivision, szFolder) && PlatChangeDir(szFolder))
        RunScript(pszScript, szFolder);
}

void CPatcher::Switch(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand) {
    if (!m_pSettings) return;
    CSwitchGuard guard(m_bSwitching);
    if (!guard.Owner()) {
        Log(g_Lang.m_pszSwitchRunning);
        return;
    }
    // A stop belongs to the switch during which it was asked for: one left over from an earlier switch (a
    // deactivation, then Cleanup) must not make this one skip its scripts while recording them as done.
    m_bStop = false;
    m_bSkipReported = false;
    SwitchNow(pszHome, pszAway, pszDivision, bByHand);
    // Every way out leaves the program folder current, as the rest of the program expects.
    EnterProgramFolder(m_pSettings->m_szAppDir);
}

void CPatcher::SwitchNow(const char* pszHome, const char* pszAway, const char* pszDivision, bool bByHand) {
    CSettings& settings = *m_pSettings;
    char szHome[kNewNameSize] = {};
    char szAway[kNewNameSize] = {};
    char szDivision[kNewNameSize] = {};
    if (bByHand) {
        SafeCopy(szHome, kNameSize, pszHome ? pszHome : "");
        SafeCopy(szAway, kNameSize, pszAway ? pszAway : "");
        SafeCopy(szDivision, kNameSize, pszDivision ? pszDivision : "");
    } else {
        const int nSlot = FindNewestSlot();
        if (nSlot < 0) return;
        char szLine[kLineSize];
        std::snprintf(szLine, sizeof(szLine), "%s %d", g_Lang.m_pszLastSavegame, nSlot + 1);
        Log(szLine);
        char szUserFile[kLineSize];
        std::snprintf(szUserFile, sizeof(szUserFile), "%s\\user\\Fifa01", settings.m_szGameDir);
        FILE* pFile = PlatOpenFile(szUserFile, "rb");
        if (!pFile) return;
        const long nRecord = nSlot * kUserRecordSize;
        if (std::fseek(pFile, nRecord + kHomeNameOffset, SEEK_SET) == 0) ReadTeamName(pFile, szHome);
        if (std::fseek(pFile, nRecord + kAwayNameOffset, SEEK_SET) == 0) ReadTeamName(pFile, szAway);
        if (std::fseek(pFile, nRecord + kDivisionNameOffset, SEEK_SET) == 0) ReadTeamName(pFile, szDivision);
        std::fclose(pFile);
    }
    StripFinalFullStop(szHome);
    StripFinalFullStop(szAway);
    StripFinalFullStop(szDivision);

    ResolveName(szHome, false);
    ResolveName(szAway, false);
    ResolveName(szDivision, true);

    const bool bHome = CompareNoCase(szHome, settings.m_szHome) != 0;
    bool bAway = CompareNoCase(szAway, settings.m_szAway) != 0;
    const bool bDivision = CompareNoCase(szDivision, settings.m_szDivision) != 0;
    // A new division brings its own away patch, so the away team is installed again after it.
    if (bDivision) bAway = true;
    if (!bHome && !bAway && !bDivision) return;

    if (bAway) RunPatchScript("cleanup-a.bat", settings.m_szAway, false, 1);
    RunPatchScript("cleanup-h.bat", settings.m_szHome, false, 1);
    if (bDivision) {
        RunPatchScript("cleanup.bat", settings.m_szDivision, true, 2);
        RunPatchScript("install.bat", szDivision, true, 2);
        settings.SetInstalledNames(nullptr, nullptr, szDivision);
        if (settings.m_pDivisionLabel) settings.m_pDivisionLabel->SetText(settings.m_szDivision);
    }
    RunPatchScript("install-h.bat", szHome, false, 1);
    settings.SetInstalledNames(szHome, nullptr, nullptr);
    if (settings.m_pHomeLabel) settings.m_pHomeLabel->SetText(settings.m_szHome);
    if (bAway) {
        RunPatchScript("install-a.bat", szAway, false, 1);
        settings.SetInstalledNames(nullptr, szAway, nullptr);
        if (settings.m_pAwayLabel) settings.m_pAwayLabel->SetText(settings.m_szAway);
    }

    if (settings.m_pCleanupButton) settings.m_pCleanupButton->Enable(HasPatchToRemove(settings.GetInstalledNames()));
    settings.Save();
    PlatSleep(kPauseBeforeSoundMs);
    m_sound.Play();
}
