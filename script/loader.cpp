// loader.cpp: reading a script into memory, with its REM [MENU] and REM [TITLE] lines, and the table of option
// items that REM [MENU] and REM [SET="..."] lines fill.
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/text.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "script/tokenizer.h"

namespace {

constexpr size_t kTagValueSize = TAG_VALUE_MAX + 1;

// The value of a tag: its text after the prefix without the closing two characters ("]), empty when the tag is
// too short for that. False for a value over 255 characters: such a tag counts as written wrongly.
bool TagValue(const char* pszTag, size_t nPrefix, char* pszValue) {
    const size_t nLength = std::strlen(pszTag);
    size_t nValue = nLength >= nPrefix + 2 ? nLength - nPrefix - 2 : 0;
    if (nValue > TAG_VALUE_MAX) return false;
    std::memcpy(pszValue, pszTag + (nLength >= nPrefix + 2 ? nPrefix : 0), nValue);
    pszValue[nValue] = '\0';
    return true;
}

// A decimal number as atoi reads it (leading white space, a sign, digits up to the first other character),
// held within 32 bits instead of overflowing.
int32_t ReadGroupNumber(const char* psz) {
    while (*psz == ' ' || (*psz >= '\t' && *psz <= '\r')) ++psz;
    bool bNegative = false;
    if (*psz == '+' || *psz == '-') bNegative = *psz++ == '-';
    int64_t nValue = 0;
    for (; *psz >= '0' && *psz <= '9'; ++psz) {
        nValue = nValue * 10 + (*psz - '0');
        if (nValue > INT32_MAX) nValue = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (bNegative) nValue = -nValue;
    if (nValue > INT32_MAX) nValue = INT32_MAX;
    return static_cast<int32_t>(nValue);
}

bool HasPrefix(const char* pszToken, const char* pszPrefix) {
    return CompareNoCaseN(pszToken, pszPrefix, std::strlen(pszPrefix)) == 0;
}

// Reads the whole file into a new buffer followed by CR LF NUL; null when it cannot be read completely.
char* ReadScriptFile(const char* pszPath, size_t& nSize) {
    if (PlatIsDirectory(pszPath)) return nullptr;
    FILE* pFile = PlatOpenFile(pszPath, "rb");
    if (!pFile) return nullptr;
    char* pszText = nullptr;
    long nFileSize = -1;
    if (std::fseek(pFile, 0, SEEK_END) == 0) nFileSize = std::ftell(pFile);
    if (nFileSize >= 0 && std::fseek(pFile, 0, SEEK_SET) == 0) {
        nSize = static_cast<size_t>(nFileSize);
        pszText = new (std::nothrow) char[nSize + 3]();
        if (pszText && std::fread(pszText, 1, nSize, pFile) != nSize) {
            // Half a script must not run: a cleanup cut short would leave the game half patched.
            delete[] pszText;
            pszText = nullptr;
        }
    }
    std::fclose(pFile);
    if (pszText) {
        pszText[nSize] = '\r';
        pszText[nSize + 1] = '\n';
    }
    return pszText;
}

}  // namespace

bool CScriptEngine::Load(const char* pszPath) {
    if (!pszPath || !*pszPath) return false;
    size_t nSize = 0;
    char* pszText = ReadScriptFile(pszPath, nSize);
    if (!pszText) return false;
    FreeText(m_pszText);
    m_pszText = pszText;
    m_nTextSize = nSize;
    FreeText(m_pszPath);
    m_pszPath = DupText(pszPath);
    ClearItems();

    size_t nPos = 0;
    const char* pLine = nullptr;
    size_t nLineLength = 0;
    while (NextLine(m_pszText, m_nTextSize + 2, nPos, pLine, nLineLength)) {
        // Too long for the line buffer: Run reports it; here it declares nothing.
        if (nLineLength < 4 || nLineLength >= static_cast<size_t>(LINE_MAX)) continue;
        if (CompareNoCaseN(pLine, "REM ", 4) != 0) continue;
        char szLine[LINE_MAX] = {};
        std::memcpy(szLine, pLine, nLineLength);
        const int32_t nTokens = SplitLine(szLine);
        if (nTokens >= 4 && CompareNoCase(m_apszTokens[1], "[MENU]") == 0) {
            ReadMenuLine();
        } else if (nTokens >= 3 && CompareNoCase(m_apszTokens[1], "[TITLE]") == 0) {
            FreeText(m_pszTitle);
            m_pszTitle = DupText(m_apszTokens[2]);
        }
    }
    return true;
}

void CScriptEngine::ReadMenuLine() {
    char szId[kTagValueSize] = {};
    char szSkip[kTagValueSize] = {};
    char szParent[kTagValueSize] = {};
    char szValue[kTagValueSize];
    int32_t nGroup = 0;
    uint32_t nFlags = 0;
    // Every tag is tried against every form, so '[GROUP="3"]' matches both group forms; the second wins.
    for (int32_t i = 2; i < m_nTokens - 1; ++i) {
        const char* pszTag = m_apszTokens[i];
        if (HasPrefix(pszTag, "[ID=\"") && TagValue(pszTag, 5, szValue)) SafeCopy(szId, sizeof(szId), szValue);
        if (HasPrefix(pszTag, "[SKIP=\"") && TagValue(pszTag, 7, szValue)) {
            SafeCopy(szSkip, sizeof(szSkip), szValue);
            nFlags |= ITEM_SKIP;
        }
        if (HasPrefix(pszTag, "[GROUP=")) {
            nGroup = ReadGroupNumber(pszTag + 7);
            nFlags |= ITEM_GROUP;
        }
        if (HasPrefix(pszTag, "[GROUP=\"")) {
            nGroup = ReadGroupNumber(pszTag + 8);
            nFlags |= ITEM_GROUP;
        }
        if (HasPrefix(pszTag, "[PARENT=\"") && TagValue(pszTag, 9, szValue))
            SafeCopy(szParent, sizeof(szParent), szValue);
        if (HasPrefix(pszTag, "[NOCHECK]")) nFlags |= ITEM_NOCHECK;
    }
    // The last word is the menu text, whatever it holds.
    AddItem(szId, m_apszTokens[m_nTokens - 1], nFlags, szSkip, nGroup, szParent);
}

void CScriptEngine::Unload() {
    FreeText(m_pszTitle);
    FreeText(m_pszText);
    FreeText(m_pszPath);
    m_nTextSize = 0;
    m_nItems = 0;
}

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
