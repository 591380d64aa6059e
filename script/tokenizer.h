// tokenizer.h: how script text is cut into lines and lines into words. SplitLine, the loader and the commands
// that take the rest of a line as written (ECHO, IF, started programs) all scan with these, so they agree on
// where a word ends.
#pragma once
#include <cstddef>
#include <cstdint>

struct ScannedToken {
    size_t nStart;   // first character of the token's text
    size_t nLength;  // 0 for a dropped (empty) token
    size_t nNext;    // where the next scan starts
    bool bQuoted;
    bool bClosed;    // a quoted token found its closing quote
};

// Scans the token at nPos (which is below nLength).
ScannedToken ScanToken(const char* pszText, size_t nLength, size_t nPos);

// Offset of the text that follows stored token nToken and one separator character (after the closing quote of a
// quoted token); the line's length when nothing follows or the token is not there.
size_t TextAfterToken(const char* pszLine, int32_t nToken);

// Cuts the next line of pszText[nPos, nSize): its start and length without the LF and without a CR just before
// the LF. False when no LF remains (text after the last LF is not a line). Advances nPos past the LF.
bool NextLine(const char* pszText, size_t nSize, size_t& nPos, const char*& pLine, size_t& nLineLength);
