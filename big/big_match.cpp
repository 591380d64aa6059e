// big_match.cpp: the wildcard rule of the BIG tools. Base and extension of a pattern are each a prefix test:
// "?" stands for one character, "*" ends the test of its part, and a part without "*" also matches longer
// name parts that begin with it ("abc" matches "ABCD" and "abc.fsh").
#include <cstring>

#include "big/big_file.h"
#include "common/text.h"

namespace {

struct NameParts {
    const char* pBase;
    size_t nBaseLen;
    const char* pExt;  // null when there is no '.'
    size_t nExtLen;
};

NameParts SplitAtLastDot(const char* psz) {
    const char* pDot = std::strrchr(psz, '.');
    if (!pDot) return {psz, std::strlen(psz), nullptr, 0};
    return {psz, static_cast<size_t>(pDot - psz), pDot + 1, std::strlen(pDot + 1)};
}

size_t SignificantLength(const char* p, size_t nLen) {
    const void* pStar = nLen ? std::memchr(p, '*', nLen) : nullptr;
    return pStar ? static_cast<size_t>(static_cast<const char*>(pStar) - p) : nLen;
}

// Each of the first nLen pattern characters is '?' or the name's character, case ignored. Past the end of
// the name only '?' passes, which is how a name without extension meets "*.?".
bool PrefixMatches(const char* pPattern, size_t nLen, const char* pName, size_t nNameLen) {
    for (size_t i = 0; i < nLen; ++i) {
        if (pPattern[i] == '?') continue;
        if (i >= nNameLen || FoldAscii(pPattern[i]) != FoldAscii(pName[i])) return false;
    }
    return true;
}

bool NameMatches(const NameParts& pattern, size_t nBaseSig, size_t nExtSig, const char* pszName) {
    const NameParts name = SplitAtLastDot(pszName);
    if (name.nBaseLen < nBaseSig) return false;
    if (name.pExt && name.nExtLen < nExtSig) return false;
    if (!PrefixMatches(pattern.pBase, nBaseSig, name.pBase, name.nBaseLen)) return false;
    return PrefixMatches(pattern.pExt ? pattern.pExt : "", nExtSig, name.pExt ? name.pExt : "", name.nExtLen);
}

}  // namespace

bool BigNameMatches(const char* pszPattern, const char* pszName) {
    const NameParts pattern = SplitAtLastDot(pszPattern);
    const size_t nBaseSig = SignificantLength(pattern.pBase, pattern.nBaseLen);
    const size_t nExtSig = pattern.pExt ? SignificantLength(pattern.pExt, pattern.nExtLen) : 0;
    return NameMatches(pattern, nBaseSig, nExtSig, pszName);
}

int CBigFile::FindMatch(const char* pszPattern, int nStart) const {
    if (!pszPattern || !m_bOpen) return -1;
    const NameParts pattern = SplitAtLastDot(pszPattern);
    const size_t nBaseSig = SignificantLength(pattern.pBase, pattern.nBaseLen);
    const size_t nExtSig = pattern.pExt ? SignificantLength(pattern.pExt, pattern.nExtLen) : 0;
    for (size_t i = nStart < 0 ? 0 : static_cast<size_t>(nStart); i < m_ppEntries.size(); ++i) {
        if (NameMatches(pattern, nBaseSig, nExtSig, m_ppEntries[i]->m_szName)) return static_cast<int>(i);
    }
    return -1;
}
