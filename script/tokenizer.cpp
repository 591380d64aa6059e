// tokenizer.cpp: line cutting and word splitting of script lines.
#include "script/tokenizer.h"

#include <cstring>

#include "script/script_engine.h"

// nNext may be nLength + 1, so callers must test it against the length before scanning again.
ScannedToken ScanToken(const char* pszText, size_t nLength, size_t nPos) {
    ScannedToken token{nPos, 0, nPos + 1, false, false};
    const char c = pszText[nPos];
    if (c == '"') {
        token.bQuoted = true;
        token.nStart = nPos + 1;
        const void* pQuote = std::memchr(pszText + token.nStart, '"', nLength - token.nStart);
        size_t nEnd = nLength;
        if (pQuote) {
            nEnd = static_cast<size_t>(static_cast<const char*>(pQuote) - pszText);
            token.bClosed = true;
        }
        token.nLength = nEnd - token.nStart;
        // Lands just past the closing quote: in "a b" c with its quotes, nNext is 5, the blank,
        // which the next scan returns as an empty token.
        token.nNext = nEnd + 1;
    } else if (c == '[') {
        const void* pClose = std::memchr(pszText + nPos, ']', nLength - nPos);
        // The brackets stay in the token, and blanks between them do not split it.
        size_t nEnd = pClose ? static_cast<size_t>(static_cast<const char*>(pClose) - pszText) + 1 : nLength;
        token.nLength = nEnd - nPos;
        // The character after ']' is always taken as a separator.
        token.nNext = nEnd + 1;
    } else {
        // On a blank the loop stops at once, giving length 0, so runs of blanks are stepped over
        // one by one.
        size_t nEnd = nPos;
        while (nEnd < nLength && pszText[nEnd] != ' ' && pszText[nEnd] != '\t') ++nEnd;
        token.nLength = nEnd - nPos;
        token.nNext = nEnd + 1;
    }
    return token;
}

size_t TextAfterToken(const char* pszLine, int32_t nToken) {
    if (!pszLine) return 0;
    const size_t nLength = std::strlen(pszLine);
    size_t nPos = 0;
    int32_t nStored = 0;
    while (nPos < nLength && nStored < MAX_TOKENS) {
        const ScannedToken token = ScanToken(pszLine, nLength, nPos);
        if (token.nLength > 0) {
            // Empty tokens are not counted, as in SplitLine, so nToken matches an index into
            // m_apszTokens.
            if (nStored == nToken) {
                // A quoted word: past its closing quote, then the separator.
                size_t nAfter = token.nNext + (token.bQuoted && token.bClosed ? 1 : 0);
                // Only one separator is skipped: after token 0 of "ECHO  hi" the offset is 5,
                // keeping the second blank.
                return nAfter < nLength ? nAfter : nLength;
            }
            ++nStored;
        }
        nPos = token.nNext;
    }
    return nLength;
}

bool NextLine(const char* pszText, size_t nSize, size_t& nPos, const char*& pLine, size_t& nLineLength) {
    if (nPos >= nSize) return false;
    // The search is bounded by nSize, so NUL bytes in the text do not end it.
    const void* pLf = std::memchr(pszText + nPos, '\n', nSize - nPos);
    if (!pLf) return false;
    const size_t nLf = static_cast<size_t>(static_cast<const char*>(pLf) - pszText);
    pLine = pszText + nPos;
    nLineLength = nLf - nPos;
    // Only a CR is dropped, so a script saved with LF line ends keeps its last characters.
    if (nLineLength > 0 && pLine[nLineLength - 1] == '\r') --nLineLength;
    nPos = nLf + 1;
    return true;
}

int32_t CScriptEngine::SplitLine(const char* pszLine) {
    // The earlier tokens and m_nTokens survive a null or empty line, so only the returned 0 tells
    // the caller there are no words.
    if (!pszLine || !*pszLine) return 0;
    // The old words are freed before the scan, so pszLine must not point into one of them.
    for (int32_t i = 0; i < m_nTokens; ++i) FreeText(m_apszTokens[i]);
    m_nTokens = 0;
    const size_t nLength = std::strlen(pszLine);
    size_t nPos = 0;
    // Words beyond MAX_TOKENS are dropped without notice.
    while (nPos < nLength && m_nTokens < MAX_TOKENS) {
        const ScannedToken token = ScanToken(pszLine, nLength, nPos);
        if (token.nLength > 0) m_apszTokens[m_nTokens++] = DupTextN(pszLine + token.nStart, token.nLength);
        nPos = token.nNext;
    }
    return m_nTokens;
}
