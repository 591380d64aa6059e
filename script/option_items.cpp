// option_items.cpp: the table of option items that REM [MENU] and REM [SET="..."] lines fill.
#include "common/text.h"
#include "script/script_engine.h"

int32_t CScriptEngine::AddItem(const char* pszId, const char* pszText, uint32_t nFlags, const char* pszSkip,
                               int32_t nGroup, const char* pszParent) {
    if (m_nItems >= MAX_ITEMS) return -1;
    CScriptItem& item = m_aItems[m_nItems];
    item.ReleaseStrings();
    item.m_pszId = DupText(pszId);
    item.m_pszText = DupText(pszText);
    item.m_pszSkip = DupText(pszSkip);
    item.m_nFlags = nFlags;
    item.m_nGroup = nGroup;
    // The nearest earlier item of that name; never the item itself, which is not counted yet.
    item.m_nParent = -1;
    if (pszParent && *pszParent) {
        for (int32_t i = m_nItems - 1; i >= 0; --i) {
            if (m_aItems[i].m_pszId && CompareNoCase(m_aItems[i].m_pszId, pszParent) == 0) {
                item.m_nParent = i;
                break;
            }
        }
    }
    item.m_bChecked = 1;
    return m_nItems++;
}

void CScriptEngine::ClearItems() {
    for (CScriptItem& item : m_aItems) item.ReleaseStrings();
    m_nItems = 0;
}

int32_t CScriptEngine::FindItem(const char* pszName) const {
    if (!pszName) return -1;
    for (int32_t i = 0; i < m_nItems; ++i) {
        if (m_aItems[i].m_pszId && CompareNoCase(m_aItems[i].m_pszId, pszName) == 0) return i;
    }
    return -1;
}

CScriptItem* CScriptEngine::GetItem(int32_t nIndex) {
    if (nIndex < 0 || nIndex >= m_nItems) return nullptr;
    return &m_aItems[nIndex];
}
