// fsh_reader.cpp: opening an archive, its directory in memory, and the derived picture sizes.
#include <algorithm>
#include <cstring>
#include <string>

#include "common/byte_reader.h"
#include "common/stream_copy.h"
#include "common/text.h"
#include "fsh/fsh_file.h"
#include "fsh/fsh_format.h"

ILogList* g_pFshLog = nullptr;
CReportRoute g_fshReport(g_pFshLog);

namespace {

// Reads up to nWant bytes in blocks, so a count that the file cannot back never allocates more than the file
// holds.
std::vector<uint8_t> ReadUpTo(FILE* pFile, size_t nWant) {
    std::vector<uint8_t> data;
    const size_t kBlock = 1 << 20;
    while (data.size() < nWant) {
        const size_t old = data.size();
        const size_t len = std::min(kBlock, nWant - old);
        data.resize(old + len);
        const size_t got = std::fread(data.data() + old, 1, len, pFile);
        data.resize(old + got);
        if (got < len) break;
    }
    return data;
}

}  // namespace

CFshFile::CFshFile() {
    std::memset(&m_header, 0, sizeof(m_header));
}

CFshFile::~CFshFile() {
    Close();
}

void CFshFile::ReportLine(const char* pszText, bool bError) const {
    m_report.Line(pszText, bError);
}

bool CFshFile::CheckPathLength(const char* pszPath) const {
    if (std::strlen(pszPath) < static_cast<size_t>(kMaxPath)) return true;
    char line[kLineSize];
    std::snprintf(line, sizeof(line), "Path too long (over %d characters): %.200s...", kMaxPath - 1, pszPath);
    ReportLine(line, true);
    return false;
}

bool CFshFile::CheckOpen() const {
    if (m_bOpen) return true;
    ReportLine("File not open", true);
    return false;
}

bool CFshFile::CheckWritable() const {
    return CanChangeOrReport(m_handle, GetPath(), m_report);
}

bool CFshFile::Open(const char* pszPathArg, int nMode) {
    if (!pszPathArg || nMode == 0) return false;
    // Close frees the stored path, which may be the very string given (reopening the same archive).
    const std::string path(pszPathArg);
    const char* pszPath = path.c_str();
    Close();
    if (!CheckPathLength(pszPath)) return false;
    if (!OpenOrReport(m_handle, pszPath, nMode == kFshModeModify, m_report)) return false;

    std::vector<uint8_t> directory;
    if (!ReadHead(m_handle.Stream(), directory)) {
        m_handle.Close();
        std::memset(&m_header, 0, sizeof(m_header));
        char line[kLineSize];
        std::snprintf(line, sizeof(line), "%s is not a valid FSH file", pszPath);
        ReportLine(line, false);
        return false;
    }
    TakeEntries(directory);

    const size_t len = std::strlen(pszPath);
    m_pszPath.reset(new char[len + 1]);
    std::memcpy(m_pszPath.get(), pszPath, len + 1);
    m_nMode = nMode;
    m_bOpen = true;
    return true;
}

bool CFshFile::ReadHead(FILE* pFile, std::vector<uint8_t>& directory) {
    // A file shorter than the header leaves the bytes it lacks zero: "SHPI" alone is an empty archive.
    uint8_t raw[kFshHeaderSize] = {};
    const size_t nHeaderBytes = std::fread(raw, 1, sizeof(raw), pFile);
    std::memcpy(m_header.m_achMagic, raw + kFshMagicOffset, 4);
    m_header.m_nArchiveSize = static_cast<int32_t>(LoadLe32(raw + kFshArchiveSizeOffset));
    m_header.m_nCount = static_cast<int32_t>(LoadLe32(raw + kFshCountOffset));
    std::memcpy(m_header.m_achDirId, raw + kFshDirIdOffset, 4);

    if (std::memcmp(m_header.m_achMagic, kFshMagic, 4) != 0 || m_header.m_nCount < 0) return false;
    if (m_header.m_nCount == 0) return true;
    // Every record must be there: an offset that was never read is never used.
    const size_t nWant = static_cast<size_t>(m_header.m_nCount) * kFshRecordSize;
    if (nHeaderBytes != kFshHeaderSize) return false;
    directory = ReadUpTo(pFile, nWant);
    return directory.size() == nWant;
}

void CFshFile::TakeEntries(const std::vector<uint8_t>& directory) {
    CByteReader reader(directory.data(), directory.size());
    m_ppEntries.reserve(static_cast<size_t>(m_header.m_nCount));
    m_sortedOffsets.reserve(static_cast<size_t>(m_header.m_nCount));
    for (int32_t i = 0; i < m_header.m_nCount; ++i) {
        std::unique_ptr<FshEntry> entry(new FshEntry{});
        reader.ReadBytes(entry->m_szId, 4);
        entry->m_nOffset = static_cast<int32_t>(reader.ReadLe32());
        m_sortedOffsets.push_back(entry->m_nOffset);
        m_ppEntries.push_back(std::move(entry));
    }
    std::sort(m_sortedOffsets.begin(), m_sortedOffsets.end());
    m_sortedOffsets.erase(std::unique(m_sortedOffsets.begin(), m_sortedOffsets.end()), m_sortedOffsets.end());
    for (size_t i = 0; i < m_ppEntries.size(); ++i) m_ppEntries[i]->m_nSize = GetRoom(static_cast<int>(i));
}

void CFshFile::Close() {
    if (m_pQueue) Rebuild();
    FreeQueue();
    m_handle.Close();
    m_ppEntries.clear();
    m_sortedOffsets.clear();
    m_pszPath.reset();
    std::memset(&m_header, 0, sizeof(m_header));
    m_bOpen = false;
    m_nMode = 0;
}

FshEntry* CFshFile::GetEntry(int nIndex) const {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_ppEntries.size()) return nullptr;
    return m_ppEntries[static_cast<size_t>(nIndex)].get();
}

// The distance to the nearest greater offset of any entry, when that is below the archive size S; else the
// rest of the archive, S - O. The nearest greater offset gives the smallest positive distance, so when it is
// not below S no other is. Arithmetic is 64-bit; a result beyond 32 bits (only from offsets far outside the
// archive) is clamped.
int32_t CFshFile::GetRoom(int nIndex) const {
    const FshEntry* pEntry = GetEntry(nIndex);
    if (!pEntry) return -1;
    const int64_t nArchiveSize = m_header.m_nArchiveSize;
    const int64_t nOffset = pEntry->m_nOffset;
    int64_t nRoom = nArchiveSize - nOffset;
    const auto next = std::upper_bound(m_sortedOffsets.begin(), m_sortedOffsets.end(), pEntry->m_nOffset);
    if (next != m_sortedOffsets.end() && *next - nOffset < nArchiveSize) nRoom = *next - nOffset;
    return static_cast<int32_t>(std::clamp<int64_t>(nRoom, INT32_MIN, INT32_MAX));
}

bool CFshFile::ReadEntry(int nIndex, std::vector<uint8_t>& bytes) const {
    bytes.clear();
    const FshEntry* pEntry = GetEntry(nIndex);
    FILE* pFile = m_handle.StreamAt(GetPath());
    if (!m_bOpen || !pEntry || !pFile || pEntry->m_nSize < 0 || pEntry->m_nOffset < 0) return false;
    if (!m_handle.HoldsRange(pEntry->m_nOffset, pEntry->m_nSize) || !SeekStream(pFile, pEntry->m_nOffset)) return false;
    bytes.resize(static_cast<size_t>(pEntry->m_nSize));
    if (std::fread(bytes.data(), 1, bytes.size(), pFile) != bytes.size()) {
        bytes.clear();
        return false;
    }
    return true;
}

int CFshFile::FindId(const char* pszId) const {
    if (!pszId || !m_bOpen) return -1;
    for (size_t i = 0; i < m_ppEntries.size(); ++i)
        if (CompareNoCaseN(pszId, m_ppEntries[i]->m_szId, 4) == 0) return static_cast<int>(i);
    return -1;
}

// A prefix test over at most four characters: '*' ends it with a match, '?' takes any character (the ID's
// terminator too), every other character must equal the ID's, case ignored.
bool FshIdMatches(const char* pszPattern, const char* pszId) {
    const size_t nLen = strnlen(pszPattern, 4);
    bool bEnded = false;  // past the ID's terminator every character reads as NUL
    for (size_t j = 0; j < nLen; ++j) {
        const char p = pszPattern[j];
        if (p == '*') return true;
        const char c = bEnded ? '\0' : pszId[j];
        bEnded = c == '\0';
        if (p != '?' && FoldAscii(p) != FoldAscii(c)) return false;
    }
    return true;
}

int CFshFile::FindMatch(const char* pszPattern, int nStart) const {
    if (!pszPattern) return -1;
    for (int i = nStart < 0 ? 0 : nStart; i < GetCount(); ++i) {
        const FshEntry* pEntry = GetEntry(i);
        if (pEntry && FshIdMatches(pszPattern, pEntry->m_szId)) return i;
    }
    return -1;
}
