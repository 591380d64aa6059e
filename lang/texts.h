// texts.h: the constant text tables that SetLanguage chooses from.
#pragma once
#include "lang/lang.h"

extern const CLanguageTable kTextsEnglish;
extern const CLanguageTable kTextsGerman;
extern const CLanguageTable kTextsSpanish;
