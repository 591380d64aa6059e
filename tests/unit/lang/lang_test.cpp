/*
 * Checks the language table that SetLanguage selects and Lang returns: exact bytes of chosen
 * texts, completeness, the identifier recorded in g_nLanguage, and how -1 follows the system's
 * language. The choice is global and outlives a test, so each test sets the language before it
 * looks at the table. A copy taken during static initialisation shows what the table holds before
 * any choice is made. Outside Windows the locale variables are replaced for one test and restored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "platform/user_language.h"

namespace {

// The table as it stood before main: code may log before the language is chosen.
const CLanguageTable g_startTable = Lang();

// Views the table as a flat list of pointers, so that tests can walk it without naming the
// entries. This holds as long as CLanguageTable consists of const char* members alone; a member of
// another type would turn up as a false pointer.
std::vector<const char*> Entries(const CLanguageTable& table) {
    std::vector<const char*> entries(sizeof(CLanguageTable) / sizeof(const char*));
    std::memcpy(entries.data(), &table, sizeof(CLanguageTable));
    return entries;
}

// One expected text. The pointer to member names the entry, so the same row layout serves
// whichever entry and language it checks.
struct CTextCase {
    int32_t nLanguage;
    const char* CLanguageTable::*entry;
    const char* pszName;
    // Some of these literals are split after a hex escape, as in "\xD6" "ffnen": the escape takes
    // in the hex digits that follow, and the f's would become part of it.
    const char* pszExpected;
};

// Bytes as the game's users know them: typos kept, CP1252 letters, blanks at the end, tabs before shortcuts.
const CTextCase kTextCases[] = {
    {kLangEnglish, &CLanguageTable::m_pszErrorCopying, "copy typo", "Error coping"},
    {kLangSpanish, &CLanguageTable::m_pszErrorRenaming, "rename typo", "Error renonmbrando"},
    {kLangEnglish, &CLanguageTable::m_pszErrorOpening, "trailing blank", "Error while opening "},
    {kLangGerman, &CLanguageTable::m_pszErrorOpening, "umlaut and trailing blank",
     "Fehler beim \xD6"
     "ffnen von: "},
    {kLangSpanish, &CLanguageTable::m_pszErrorMakeDir, "trailing blank", "Error: No puedo crear directorio: "},
    {kLangGerman, &CLanguageTable::m_pszCleanup, "umlaut after accelerator", "Auf&r\xE4umen"},
    {kLangSpanish, &CLanguageTable::m_pszKeyWarning, "inverted mark", "\xA1Precauci\xF3n!"},
    {kLangGerman, &CLanguageTable::m_pszQuit, "tab", "Be&enden\tAlt+F4"},
    {kLangEnglish, &CLanguageTable::m_pszHelp, "tab", "&Help\tF1"},
    {kLangEnglish, &CLanguageTable::m_pszDosPromptGroup, "backslash", "MS-DOS Prompt (C:\\Command.com)"},
    {kLangEnglish, &CLanguageTable::m_pszVisibleNote, "double quotes",
     "If the Patchwindow is set to \"Visible\", Kickora automatically switched to Windows while patching."},
    {kLangGerman, &CLanguageTable::m_pszGameFoundIn, "game folder before", "Fifa 2001 wurde unter:"},
    {kLangGerman, &CLanguageTable::m_pszGameFoundAfter, "game folder after", "gefunden"},
    {kLangEnglish, &CLanguageTable::m_pszGameFoundAfter, "game folder after", ""},
    {kLangSpanish, &CLanguageTable::m_pszGameFoundAfter, "game folder after", ""},
    {kLangGerman, &CLanguageTable::m_pszFileFilter, "filter", "Ausf\xFChrbare Dateien|*.exe;*.com;|Alle Dateien|*.*||"},
    {kLangSpanish, &CLanguageTable::m_pszFileFilter, "filter", "Executable files|*.exe;*.com;|All files|*.*||"},
    {kLangSpanish, &CLanguageTable::m_pszHelpFile, "help file", "Kickora_sp.chm"},
    {kLangEnglish, &CLanguageTable::m_pszErrorArchiveMissing, "archive missing", "Error: Archive not found:"},
    {kLangGerman, &CLanguageTable::m_pszErrorArchiveUnreadable, "no archive",
     "Fehler: Kein Archiv dieser Art (oder gepackt):"},
    {kLangSpanish, &CLanguageTable::m_pszErrorArchiveUnreadable, "no archive, accent",
     "Error: No es un archivo de su tipo (o est\xE1 comprimido):"},
    {kLangGerman, &CLanguageTable::m_pszErrorNoFileMatches, "no file, umlaut", "Fehler: Keine Datei gefunden f\xFCr"},
    {kLangSpanish, &CLanguageTable::m_pszErrorNoFileMatches, "no file, accent",
     "Error: Ning\xFAn archivo encontrado para"},
    {kLangGerman, &CLanguageTable::m_pszErrorLogFile, "log file",
     "Fehler: Kann die Logdatei nicht schreiben, es geht ohne sie weiter:"},
    {kLangSpanish, &CLanguageTable::m_pszErrorLogFile, "log file, accent",
     "Error: No puedo escribir el archivo de registro, sigo sin \xE9l:"},
    {kLangSpanish, &CLanguageTable::m_pszNoCleanupScript, "no cleanup, accents",
     "Atenci\xF3n: este parche no se podr\xE1 quitar, falta:"},
    {kLangGerman, &CLanguageTable::m_pszRestoreCountRemaining, "umlauts as octal escapes",
     ", f\xFCr die n\xE4"
     "chste Wiederherstellung \xFC"
     "brig:"},
};

TEST(Lang, TextsAreExactBytes) {
    for (const CTextCase& c : kTextCases) {
        SetLanguage(c.nLanguage);
        EXPECT_STREQ(Lang().*c.entry, c.pszExpected) << "language " << c.nLanguage << ", " << c.pszName;
    }
}

// An empty text is allowed, as with the English m_pszGameFoundAfter; a null one is not, since
// callers and the strcmp further down read the entries without a check.
TEST(Lang, EveryEntryOfEveryTableIsSet) {
    for (int32_t nLanguage : {kLangGerman, kLangEnglish, kLangSpanish}) {
        SetLanguage(nLanguage);
        const std::vector<const char*> entries = Entries(Lang());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_NE(entries[i], nullptr) << "language " << nLanguage << ", entry " << i;
        }
    }
}

// An identifier without a table is recorded as English, 9, and not as the number passed in. 0x0407
// has 7 in its low ten bits, but SetLanguage does not mask them out, so it gives English too. The
// negative case is -2 because -1 has a meaning of its own: follow the system.
TEST(Lang, IdentifierChoosesTableAndIsRecorded) {
    struct {
        int32_t nId;
        int32_t nRecorded;
        const char* pszCancel;
    } const cases[] = {
        {7, 7, "Abbrechen"}, {9, 9, "Cancel"}, {10, 10, "Cancelar"},
        {12, 9, "Cancel"},  // French: no table of its own
        {0, 9, "Cancel"},   {-2, 9, "Cancel"}, {0x0407, 9, "Cancel"},  // a full identifier is no primary
    };
    for (const auto& c : cases) {
        SetLanguage(c.nId);
        EXPECT_EQ(g_nLanguage, c.nRecorded) << "id " << c.nId;
        EXPECT_STREQ(Lang().m_pszCancel, c.pszCancel) << "id " << c.nId;
    }
}

TEST(Lang, StartsEnglishAndEveryEntryFollowsAChange) {
    SetLanguage(kLangEnglish);
    const std::vector<const char*> english = Entries(Lang());
    // Comparing the vectors compares addresses, not letters: the start table must point at the
    // very strings that choosing English gives.
    EXPECT_EQ(Entries(g_startTable), english);

    // Each entry of German or Spanish replaced, and each put back by the next change.
    for (int32_t nOther : {kLangGerman, kLangSpanish}) {
        SetLanguage(nOther);
        const std::vector<const char*> other = Entries(Lang());
        // 12 has no table of its own, so this returns to English by the fallback. An entry the
        // change failed to put back would still hold the other language's pointer.
        SetLanguage(12);
        EXPECT_EQ(Entries(Lang()), english) << "after language " << nOther;
        size_t nDiffering = 0;
        // Counts by content this time, since equal texts may sit at different addresses. Half is
        // the bar because some entries agree across languages, such as the empty
        // m_pszGameFoundAfter in English and Spanish.
        for (size_t i = 0; i < english.size(); ++i) nDiffering += std::strcmp(english[i], other[i]) != 0;
        EXPECT_GT(nDiffering, english.size() / 2) << "language " << nOther;
    }
}

TEST(Lang, SystemLanguageIsAPrimaryIdentifier) {
    const int32_t nOs = GetOsLanguage();
    EXPECT_GT(nOs, 0);
    // A primary identifier fills the low ten bits of a language identifier, hence below 0x400.
    EXPECT_LT(nOs, 0x400);
    SetLanguage(-1);
    const int32_t nFollowed = g_nLanguage;
    SetLanguage(nOs);
    // Following the system and passing its identifier must record the same language. Comparing the
    // two results keeps the test independent of the machine: on a French system both record 9.
    EXPECT_EQ(nFollowed, g_nLanguage);
}

#ifndef _WIN32
// The locale variables for the life of one test, put back afterwards.
class CLocaleEnv {
public:
    // Saves the three variables, then removes them, so that the machine's own locale cannot decide
    // a case. The value is copied into a string first, because the pointer from getenv need not
    // survive a change to the environment.
    CLocaleEnv() {
        for (const char* pszName : kNames) {
            const char* pszValue = std::getenv(pszName);
            m_saved.push_back({pszName, pszValue != nullptr, pszValue ? pszValue : ""});
            unsetenv(pszName);
        }
    }
    // Restores on leaving the test by whatever path. A variable that was unset is removed again
    // and not set to empty, which is what bSet is kept for.
    ~CLocaleEnv() {
        for (const CSaved& saved : m_saved) {
            if (saved.bSet) {
                setenv(saved.pszName, saved.value.c_str(), 1);
            } else {
                unsetenv(saved.pszName);
            }
        }
    }
    // A null value leaves the variable as it is and does not unset it, so the caller has to clear
    // it first.
    static void Set(const char* pszName, const char* pszValue) {
        if (pszValue) setenv(pszName, pszValue, 1);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    struct CSaved {
        const char* pszName;
        bool bSet;
        std::string value;
    };
    std::vector<CSaved> m_saved;
};

// Region, encoding and modifier do not affect the result: es_MX and plain "es" both give 0x0C0A,
// and de_AT gives 0x0407. The low ten bits are the primary language: 0x0C0A gives 10, 0x040C gives
// 12, which has no table and is recorded as 9. Names without a known language, and no variable at
// all, count as English.
TEST(Lang, SystemLanguageFollowsTheLocaleVariables) {
    struct {
        const char* pszLcAll;
        const char* pszLcMessages;
        const char* pszLang;
        int32_t nLangId;
        int32_t nRecorded;
    } const cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", 0x0407, 7},
        {nullptr, nullptr, "es_MX.UTF-8", 0x0C0A, 10},
        {nullptr, nullptr, "es", 0x0C0A, 10},
        {nullptr, nullptr, "fr_FR@euro", 0x040C, 9},
        {nullptr, nullptr, "en_GB.UTF-8", 0x0409, 9},
        {nullptr, nullptr, "C", 0x0409, 9},
        {nullptr, nullptr, "POSIX", 0x0409, 9},
        {nullptr, nullptr, "xx_YY", 0x0409, 9},
        {nullptr, nullptr, nullptr, 0x0409, 9},
        {"de_AT.UTF-8", "es_ES", "fr_FR", 0x0407, 7},  // LC_ALL decides first
        {"", "es_ES.UTF-8", "de_DE", 0x0C0A, 10},      // then LC_MESSAGES; empty counts as unset
        {nullptr, "", "de_DE", 0x0407, 7},
    };
    CLocaleEnv env;
    for (const auto& c : cases) {
        // Needed in each round: Set skips null values, so the previous case's LC_ALL would
        // otherwise stay and outrank this case's LANG.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANG");
        CLocaleEnv::Set("LC_ALL", c.pszLcAll);
        CLocaleEnv::Set("LC_MESSAGES", c.pszLcMessages);
        CLocaleEnv::Set("LANG", c.pszLang);
        const std::string where = std::string("LANG=") + (c.pszLang ? c.pszLang : "(unset)");
        EXPECT_EQ(PlatGetUserDefaultLanguageId(), c.nLangId) << where;
        // -1 must read the variables anew on each call; a language remembered from an earlier case
        // would fail here.
        SetLanguage(-1);
        EXPECT_EQ(g_nLanguage, c.nRecorded) << where;
    }
}
#endif

}  // namespace
