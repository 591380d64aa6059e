// lang.cpp: choosing the language of the process-wide table.
#include "lang/lang.h"

#include "lang/texts.h"
#include "platform/user_language.h"

// Keeps the choice of language as two atomics, the table and its identifier, which start as
// English by constant initialization and so are valid even for code that runs before main.
// SetLanguage picks both values in local variables first and then publishes them. The tables are
// constants that are never freed, so a reader still holding a reference to the previous one can
// finish its line with it.
std::atomic<const CLanguageTable*> g_pLanguageTable{&kTextsEnglish};
std::atomic<int32_t> g_nLanguage{kLangEnglish};

namespace {
constexpr int32_t kPrimaryLanguageMask = 0x3FF;

}  // namespace

// The mask drops the sublanguage bits, so regional variants fall together: 0x0407 and 0x0807 both
// give 7 (German), and 0x0C0A gives 10 (Spanish).
int32_t GetOsLanguage() { return PlatGetUserDefaultLanguageId() & kPrimaryLanguageMask; }

void SetLanguage(int32_t nId) {
    // The system's language takes the place of -1 before the choice below, so it passes through
    // the same fallback: a French system gives 12, which matches no branch and ends as English.
    if (nId == -1) nId = GetOsLanguage();
    // English is set up first and replaced on a match, so g_nLanguage holds the language really
    // shown, 9 for an unknown identifier, and not the number that was asked for.
    const CLanguageTable* pTexts = &kTextsEnglish;
    int32_t nLanguage = kLangEnglish;
    if (nId == kLangGerman) {
        pTexts = &kTextsGerman;
        nLanguage = kLangGerman;
    } else if (nId == kLangSpanish) {
        pTexts = &kTextsSpanish;
        nLanguage = kLangSpanish;
    }
    // The release store pairs with the acquire load in Lang(): a thread that sees the new pointer
    // also sees what was written before it.
    g_pLanguageTable.store(pTexts, std::memory_order_release);
    g_nLanguage.store(nLanguage, std::memory_order_release);
}
