// lang.cpp: choosing the language of the process-wide table.
#include "lang/lang.h"

#include <cstddef>

#include "lang/texts.h"
#include "platform/user_language.h"

int32_t g_nLanguage = kLangEnglish;

namespace {

using TextEntry = const char* CLanguageTable::*;

// Every entry of the table, so that a change of language can store one pointer at a time.
constexpr TextEntry kEntries[] = {
    &CLanguageTable::m_pszLastSavegame,
    &CLanguageTable::m_pszGameFoundIn,
    &CLanguageTable::m_pszGameFoundAfter,
    &CLanguageTable::m_pszGameNotFound,
    &CLanguageTable::m_pszStartingGame,
    &CLanguageTable::m_pszActualKey,
    &CLanguageTable::m_pszExecuting,
    &CLanguageTable::m_pszErrorOpening,
    &CLanguageTable::m_pszErrorLoadingWave,
    &CLanguageTable::m_pszErrorCopying,
    &CLanguageTable::m_pszErrorRenaming,
    &CLanguageTable::m_pszErrorChangeDir,
    &CLanguageTable::m_pszErrorMakeDir,
    &CLanguageTable::m_pszErrorDeleting,
    &CLanguageTable::m_pszErrorStartProgram,
    &CLanguageTable::m_pszErrorLineTooLong,
    &CLanguageTable::m_pszSwitchRunning,
    &CLanguageTable::m_pszScriptsSkipped,
    &CLanguageTable::m_pszErrorStartInterpreter,
    &CLanguageTable::m_pszWindowTitle,
    &CLanguageTable::m_pszActivate,
    &CLanguageTable::m_pszDeactivate,
    &CLanguageTable::m_pszCleanup,
    &CLanguageTable::m_pszInstalledPatch,
    &CLanguageTable::m_pszHome,
    &CLanguageTable::m_pszAway,
    &CLanguageTable::m_pszDivision,
    &CLanguageTable::m_pszMenuFile,
    &CLanguageTable::m_pszMenuTools,
    &CLanguageTable::m_pszMenuHelp,
    &CLanguageTable::m_pszSelectTeams,
    &CLanguageTable::m_pszQuit,
    &CLanguageTable::m_pszSettings,
    &CLanguageTable::m_pszDefineKey,
    &CLanguageTable::m_pszClearList,
    &CLanguageTable::m_pszHelp,
    &CLanguageTable::m_pszAbout,
    &CLanguageTable::m_pszOk,
    &CLanguageTable::m_pszCancel,
    &CLanguageTable::m_pszHelpFile,
    &CLanguageTable::m_pszSettingsTitle,
    &CLanguageTable::m_pszInterpreterGroup,
    &CLanguageTable::m_pszInternal,
    &CLanguageTable::m_pszExternal,
    &CLanguageTable::m_pszDosPromptGroup,
    &CLanguageTable::m_pszPatchWindowGroup,
    &CLanguageTable::m_pszHidden,
    &CLanguageTable::m_pszVisible,
    &CLanguageTable::m_pszVisibleNote,
    &CLanguageTable::m_pszStartGameOnActivate,
    &CLanguageTable::m_pszActivateOnStartup,
    &CLanguageTable::m_pszFileFilter,
    &CLanguageTable::m_pszKeyTitle,
    &CLanguageTable::m_pszKeyWarning,
    &CLanguageTable::m_pszKeyExplanation,
    &CLanguageTable::m_pszKeyPrompt,
    &CLanguageTable::m_pszTeamsTitle,
    &CLanguageTable::m_pszNoPatch,
};

constexpr bool EntriesDistinct() {
    for (size_t i = 0; i < sizeof(kEntries) / sizeof(kEntries[0]); ++i) {
        for (size_t j = i + 1; j < sizeof(kEntries) / sizeof(kEntries[0]); ++j) {
            if (kEntries[i] == kEntries[j]) return false;
        }
    }
    return true;
}

// A member added to the table without being added here would keep its old text after a change.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) * sizeof(const char*) == sizeof(CLanguageTable),
              "every entry of CLanguageTable is listed once");
static_assert(EntriesDistinct(), "no entry of CLanguageTable is listed twice");

constexpr int32_t kPrimaryLanguageMask = 0x3FF;

}  // namespace

int32_t GetOsLanguage() { return PlatGetUserDefaultLanguageId() & kPrimaryLanguageMask; }

void SetLanguage(int32_t nId) {
    if (nId == -1) nId = GetOsLanguage();
    const CLanguageTable* pTexts = &kTextsEnglish;
    int32_t nLanguage = kLangEnglish;
    if (nId == kLangGerman) {
        pTexts = &kTextsGerman;
        nLanguage = kLangGerman;
    } else if (nId == kLangSpanish) {
        pTexts = &kTextsSpanish;
        nLanguage = kLangSpanish;
    }
    // Worker threads read entries while the interface thread changes them: each entry is stored whole, never
    // split or merged with its neighbours, so a reader sees the old text or the new one.
    for (TextEntry entry : kEntries) __atomic_store_n(&(g_Lang.*entry), pTexts->*entry, __ATOMIC_RELAXED);
    __atomic_store_n(&g_nLanguage, nLanguage, __ATOMIC_RELAXED);
}
