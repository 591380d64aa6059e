// language_menu.cpp: the language entries; their names stay the same in every language.
#include "ui/language_menu.h"

#include "lang/lang.h"

// Adds the language entries and maps their ids back by offset, so the order here and the switch
// below must change together.
void AppendLanguageMenu(HMENU hMenu, int nFirstId) {
    if (!hMenu) return;
    AppendMenuA(hMenu, MF_STRING, static_cast<UINT_PTR>(nFirstId), "English");
    AppendMenuA(hMenu, MF_STRING, static_cast<UINT_PTR>(nFirstId + 1), "German");
    // The hex escape ends before "o", which is no hex digit.
    AppendMenuA(hMenu, MF_STRING, static_cast<UINT_PTR>(nFirstId + 2), "Espa\xF1ol");
}

int32_t LanguageOfCommand(int nCommand, int nFirstId) {
    switch (nCommand - nFirstId) {
    case 1:
        return kLangGerman;
    case 2:
        return kLangSpanish;
    // Any other offset, even a negative one, gives English.
    default:
        return kLangEnglish;
    }
}
