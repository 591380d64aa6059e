// Alt+letter in the main window: the menu bar's titles and the window's buttons share one set of mnemonics, so
// a letter that two of them claim opens the wrong one (Alt+A activating instead of opening "Archivo").
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lang/lang.h"

namespace {

struct CMnemonicOwner {
    std::string name;
    std::string text;
};

// The letter after the first single '&' ("&&" shows an ampersand), folded to lower case as Windows matches it
// (code page 1252: its upper-case letters lie 0x20 below the lower-case ones); 0 for a text without one.
unsigned char MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i + 1]);
        const bool bUpper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        return bUpper ? static_cast<unsigned char>(c + 0x20) : c;
    }
    return 0;
}

// The push buttons of the main window's dialog template whose text the language table does not replace, as
// "id: text" pairs read from the resource script.
std::vector<CMnemonicOwner> FixedMainButtons() {
    std::ifstream file(KICKORA_RC_FILE, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::vector<CMnemonicOwner> buttons;
    std::istringstream lines(content.str());
    std::string line;
    bool bInMain = false;
    while (std::getline(lines, line)) {
        if (line.rfind("IDD_MAIN DIALOGEX", 0) == 0) bInMain = true;
        if (!bInMain) continue;
        if (line.rfind("END", 0) == 0) break;
        const size_t nKind = line.find("PUSHBUTTON");
        const size_t nOpen = line.find('"');
        if (nKind == std::string::npos || nOpen == std::string::npos) continue;
        const size_t nClose = line.find('"', nOpen + 1);
        const size_t nIdStart = line.find_first_not_of(", ", nClose + 1);
        const std::string id = line.substr(nIdStart, line.find(',', nIdStart) - nIdStart);
        // Activate and Cleanup show the language table's texts, checked below.
        if (id == "IDC_MAIN_ACTIVATE" || id == "IDC_MAIN_CLEANUP") continue;
        buttons.push_back({id, line.substr(nOpen + 1, nClose - nOpen - 1)});
    }
    return buttons;
}

TEST(Mnemonics, MenuBarAndMainWindowButtonsNeverShareOne) {
    const std::vector<CMnemonicOwner> fixed = FixedMainButtons();
    ASSERT_EQ(fixed.size(), 4u) << "the four small buttons of " << KICKORA_RC_FILE;
    for (int32_t nLanguage : {kLangGerman, kLangEnglish, kLangSpanish}) {
        SetLanguage(nLanguage);
        const CLanguageTable& lang = Lang();
        std::vector<CMnemonicOwner> owners = fixed;
        owners.push_back({"menu File", lang.m_pszMenuFile});
        owners.push_back({"menu Tools", lang.m_pszMenuTools});
        owners.push_back({"menu ?", lang.m_pszMenuHelp});
        // The button shows one of the two at a time; each meets the menu bar and Cleanup.
        for (const char* pszActivate : {lang.m_pszActivate, lang.m_pszDeactivate}) {
            std::vector<CMnemonicOwner> shown = owners;
            shown.push_back({"button 1004", pszActivate});
            shown.push_back({"button 1005", lang.m_pszCleanup});
            for (size_t i = 0; i < shown.size(); ++i) {
                const unsigned char c = MnemonicOf(shown[i].text);
                if (c == 0) continue;
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_NE(c, MnemonicOf(shown[j].text))
                        << "language " << nLanguage << ": " << shown[i].name << " \"" << shown[i].text << "\" and "
                        << shown[j].name << " \"" << shown[j].text << "\"";
            }
        }
    }
}

// The titles themselves must keep their mnemonics: the table test above passes trivially without them.
TEST(Mnemonics, MenuBarTitlesAndMainButtonsHaveOne) {
    for (int32_t nLanguage : {kLangGerman, kLangEnglish, kLangSpanish}) {
        SetLanguage(nLanguage);
        const CLanguageTable& lang = Lang();
        for (const char* pszText : {lang.m_pszMenuFile, lang.m_pszMenuTools, lang.m_pszMenuHelp, lang.m_pszActivate,
                                    lang.m_pszDeactivate, lang.m_pszCleanup})
            EXPECT_NE(MnemonicOf(pszText), 0) << "language " << nLanguage << ": \"" << pszText << "\"";
    }
}

}  // namespace
