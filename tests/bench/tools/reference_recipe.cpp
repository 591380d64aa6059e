/*
 * Describes a rebuilt archive as pieces of the old one plus literal bytes. Both directories are
 * read into spans sorted by offset and matched by ID or name; one forward pass over the rebuilt
 * file then writes "A offset size" for a run found in the old archive and "L size" for bytes
 * appended to the literals. Together the runs cover the rebuilt file from 0 to its length without
 * a gap. Matched entries are taken to hold the same bytes, which is not compared here.
 */
#include "tests/bench/tools/reference_recipe.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"

namespace {

struct Span {
    int64_t nOffset;
    int64_t nSize;
};

// Each entry's place by its ID or name, in the order of the archive's data.
bool ReadSpans(const std::string& path, bool bFsh, std::vector<std::pair<std::string, Span>>* pSpans) {
    if (bFsh) {
        CFshFile fsh;
        if (!fsh.Open(path.c_str(), kFshModeRead)) return false;
        for (int i = 0; i < fsh.GetCount(); ++i) {
            const FshEntry* p = fsh.GetEntry(i);
            pSpans->push_back({p->m_szId, {p->m_nOffset, p->m_nSize}});
        }
    } else {
        CBigFile big;
        if (!big.Open(path.c_str(), 1)) return false;
        for (int i = 0; i < big.GetEntryCount(); ++i) {
            const BigEntry* p = big.GetEntry(i);
            pSpans->push_back({p->m_szName, {p->m_nOffset, p->m_nSize}});
        }
    }
    // The pass over the spans only moves forward, so they must come in data order, whatever the
    // directory's order is.
    std::sort(pSpans->begin(), pSpans->end(),
              [](const auto& a, const auto& b) { return a.second.nOffset < b.second.nOffset; });
    return true;
}

// Appends bytes nFrom to nTo of the file to the literals.
bool AppendBytes(FILE* pFrom, int64_t nFrom, int64_t nTo, FILE* pLiterals) {
    if (nTo <= nFrom) return true;
    if (std::fseek(pFrom, static_cast<long>(nFrom), SEEK_SET) != 0) return false;
    std::vector<char> bytes(static_cast<size_t>(nTo - nFrom));
    return std::fread(bytes.data(), 1, bytes.size(), pFrom) == bytes.size() &&
           std::fwrite(bytes.data(), 1, bytes.size(), pLiterals) == bytes.size();
}

}  // namespace

bool WriteReferenceRecipe(const std::string& rebuilt, const std::string& old, bool bFsh, const std::string& recipe,
                          const std::string& literals) {
    std::vector<std::pair<std::string, Span>> newSpans, oldSpans;
    if (!ReadSpans(rebuilt, bFsh, &newSpans) || !ReadSpans(old, bFsh, &oldSpans)) return false;
    std::map<std::string, Span> oldByKey(oldSpans.begin(), oldSpans.end());
    FILE* pRebuilt = PlatOpenFile(rebuilt.c_str(), "rb");
    FILE* pRecipe = PlatOpenFile(recipe.c_str(), "wb");
    FILE* pLiterals = PlatOpenFile(literals.c_str(), "wb");
    int64_t nLength = 0;
    bool bOk = pRebuilt && pRecipe && pLiterals && PlatGetFileLength(pRebuilt, &nLength);
    int64_t nPos = 0;
    for (size_t i = 0; bOk && i < newSpans.size(); ++i) {
        const auto found = oldByKey.find(newSpans[i].first);
        // An entry that is new, or starts inside bytes already covered, leaves nPos alone, so its
        // uncovered bytes join the next literal run.
        if (found == oldByKey.end() || newSpans[i].second.nOffset < nPos) continue;
        const Span& now = newSpans[i].second;
        // If an entry grew from 100 to 128 bytes, 100 come from the old archive and the other 28
        // become literals.
        const int64_t n = std::min(now.nSize, found->second.nSize);
        bOk = AppendBytes(pRebuilt, nPos, now.nOffset, pLiterals);
        // With nPos 0, an entry now at 8,216, formerly at 8,208, and 256 bytes long gives "L 8216"
        // and "A 8208 256", and nPos becomes 8,472. Adjacent entries give "L 0".
        std::fprintf(pRecipe, "L %lld\nA %lld %lld\n", static_cast<long long>(now.nOffset - nPos),
                     static_cast<long long>(found->second.nOffset), static_cast<long long>(n));
        nPos = now.nOffset + n;
    }
    bOk = bOk && AppendBytes(pRebuilt, nPos, nLength, pLiterals);
    if (bOk) std::fprintf(pRecipe, "L %lld\n", static_cast<long long>(nLength - nPos));
    if (pRebuilt) std::fclose(pRebuilt);
    // Buffered output may reach the file only at the close, so a failed close fails the recipe.
    bOk = (!pRecipe || std::fclose(pRecipe) == 0) && bOk;
    bOk = (!pLiterals || std::fclose(pLiterals) == 0) && bOk;
    return bOk;
}
