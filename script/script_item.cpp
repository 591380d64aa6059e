// script_item.cpp: option items and the engine's owned strings.
#include "script/script_item.h"

#include <cstring>

// Copies exactly nLength bytes without looking for a NUL, so the caller must guarantee that many
// are readable.
char* DupTextN(const char* pszText, size_t nLength) {
    if (!pszText || nLength == 0) return nullptr;
    char* pszCopy = new char[nLength + 1];
    std::memcpy(pszCopy, pszText, nLength);
    pszCopy[nLength] = '\0';
    return pszCopy;
}

char* DupText(const char* pszText) { return pszText ? DupTextN(pszText, std::strlen(pszText)) : nullptr; }

void FreeText(char*& pszText) {
    delete[] pszText;
    pszText = nullptr;
}

CScriptItem::~CScriptItem() { ReleaseStrings(); }

// Group, parent, flags and checked state stay as they were; a caller reusing the item must reset
// them itself.
void CScriptItem::ReleaseStrings() {
    FreeText(m_pszText);
    FreeText(m_pszId);
    FreeText(m_pszSkip);
}
