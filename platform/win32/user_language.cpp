/*
 * Returns the Windows user's default language identifier, widened to 32 bits.
 */
#include "platform/user_language.h"

#include <windows.h>

int32_t PlatGetUserDefaultLanguageId() { return GetUserDefaultLangID(); }
