// script_item.h: one option of a script, declared by a REM [MENU] line or created by REM [SET="..."].
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t ITEM_SKIP = 1;     // a [SKIP="..."] tag was given
constexpr uint32_t ITEM_GROUP = 2;    // a [GROUP=...] tag was given
constexpr uint32_t ITEM_NOCHECK = 4;  // [NOCHECK] was given

class CScriptItem {
public:
    CScriptItem() = default;
    virtual ~CScriptItem();
    CScriptItem(const CScriptItem&) = delete;
    CScriptItem& operator=(const CScriptItem&) = delete;

    // Releases the three strings (they are owned, null when empty).
    void ReleaseStrings();

    char* m_pszText = nullptr;  // menu text
    char* m_pszId = nullptr;    // option identifier
    char* m_pszSkip = nullptr;  // text of [SKIP="..."]
    int32_t m_nGroup = 0;
    int32_t m_nParent = -1;     // index of the parent item, -1 for none
    uint32_t m_nFlags = 0;
    uint8_t m_bChecked = 0;     // option state
};

// A heap copy of the text, or null when it is missing or empty (empty strings are never stored).
char* DupText(const char* pszText);
// A heap copy of nLength characters of the text, or null when nLength is 0.
char* DupTextN(const char* pszText, size_t nLength);
void FreeText(char*& pszText);
