#include "core/patcher_start.h"

#include "common/replacement_file.h"
#include "core/patch_folder.h"
#include "core/switch_journal.h"
#include "lang/lang.h"

void LoadPatcherSettings(CSettings& settings, char* pszNote, size_t nNoteSize) {
    if (pszNote && nNoteSize > 0) pszNote[0] = '\0';
    // Only this program writes such files there, and it does not write one now.
    if (EnterProgramFolder(settings.m_szAppDir)) {
        RemoveOwnLeftovers("", kSettingsTempKind);
        RemoveOwnLeftovers("", kJournalTempKind);
    }
    settings.Load();
    if (settings.m_nLanguage == 0) settings.m_nLanguage = GetOsLanguage();
    SetLanguage(settings.m_nLanguage);
    RecoverCutOffSwitch(settings, pszNote, nNoteSize);
}
