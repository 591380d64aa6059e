// user_language.h: the user's default interface language.
#pragma once
#include <cstdint>

// The user's default language identifier (LANGID): primary language in the low 10 bits, sublanguage above.
int32_t PlatGetUserDefaultLanguageId();
