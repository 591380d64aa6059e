// user_language.cpp (posix): the language of the message locale, as the Windows identifier of that language.
#include "platform/user_language.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/ascii.h"

namespace {

constexpr int32_t kEnglishUs = 0x0409;

struct CLocaleLanguage {
    const char* pszCode;  // ISO 639-1, lower case
    int32_t nLangId;      // the language with its most common sublanguage
};

// The common primaries are enough: the program itself only tells German, Spanish and the rest apart.
constexpr CLocaleLanguage kLanguages[] = {
    {"cs", 0x0405}, {"da", 0x0406}, {"de", 0x0407}, {"el", 0x0408}, {"en", 0x0409}, {"es", 0x0C0A},
    {"fi", 0x040B}, {"fr", 0x040C}, {"hu", 0x040E}, {"it", 0x0410}, {"ja", 0x0411}, {"ko", 0x0412},
    {"nl", 0x0413}, {"nb", 0x0414}, {"no", 0x0414}, {"pl", 0x0415}, {"pt", 0x0416}, {"ru", 0x0419},
    {"sv", 0x041D}, {"tr", 0x041F}, {"zh", 0x0804},
};

// The first of the variables that decide the message language, as the C library orders them.
const char* MessageLocale() {
    for (const char* pszName : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* pszValue = std::getenv(pszName);
        if (pszValue && *pszValue) return pszValue;
    }
    return "";
}

}  // namespace

int32_t PlatGetUserDefaultLanguageId() {
    // "de_DE.UTF-8", "es", "pt_BR@latin": the language is the letters before the territory, codeset or modifier.
    const char* pszLocale = MessageLocale();
    const size_t nLength = std::strcspn(pszLocale, "_.@");
    char szCode[4] = {};
    if (nLength >= sizeof(szCode)) return kEnglishUs;  // "POSIX" and the like; "" and "C" find no entry below
    for (size_t i = 0; i < nLength; ++i) szCode[i] = FoldAscii(pszLocale[i]);
    for (const CLocaleLanguage& language : kLanguages) {
        if (std::strcmp(language.pszCode, szCode) == 0) return language.nLangId;
    }
    return kEnglishUs;
}
