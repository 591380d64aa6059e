// restore_command.cpp: the restore of the game's original files as the main window's command runs it.
#include "core/originals.h"
#include "core/patch_folder.h"
#include "core/patcher.h"
#include "core/switch_guard.h"
#include "lang/lang.h"

void CPatcher::RestoreOriginals() {
    if (!m_pSettings) return;
    // A switch changes the same files; a restore never runs beside one.
    CSwitchGuard guard(m_bSwitching);
    if (!guard.Owner()) {
        Log(Lang().m_pszSwitchRunning);
        return;
    }
    CSettings& settings = *m_pSettings;
    COriginalsCount done;
    // Only a restore that put everything back leaves the game without patches; one that did not finish keeps
    // the names, so that the next switch still runs the cleanup of what stays patched.
    if (RestoreOriginalFiles(settings.m_szAppDir, settings.m_szGameDir, settings.m_pLogList, &done) ==
        RestoreResult::Finished) {
        // The game holds no patch any longer, whatever its scripts left behind.
        settings.SetInstalledNames("", "", "");
        for (ILabel* pLabel : {settings.m_pHomeLabel, settings.m_pAwayLabel, settings.m_pDivisionLabel})
            if (pLabel) pLabel->SetText("");
        if (settings.m_pCleanupButton) settings.m_pCleanupButton->Enable(false);
        settings.Save();
    }
    EnterProgramFolder(settings.m_szAppDir);
}
