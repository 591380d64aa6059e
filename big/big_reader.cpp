// big_reader.cpp: Open reads the header and the whole directory; Close applies the queue and forgets both.
#include <cstdio>
#include <cstring>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "common/text.h"

ILogList* g_pBigLog = nullptr;
CReportRoute g_bigReport(g_pBigLog);

namespace {

// The directory bytes behind the header, read ahead in blocks. The buffer only ever grows by what the file
// really holds (plus one block), so a forged entry count cannot make us allocate more than that.
class CDirectoryBuffer {
public:
    explicit CDirectoryBuffer(FILE* pFile) : m_pFile(pFile) {}

    // True when at least nBytes are buffered; false when the file ends before.
    bool Ensure(uint64_t nBytes) {
        while (m_data.size() < nBytes && !m_bEnd) {
            const size_t have = m_data.size();
            const size_t step = have > kBlock ? have : kBlock;
            m_data.resize(have + step);
            const size_t got = std::fread(m_data.data() + have, 1, step, m_pFile);
            m_data.resize(have + got);
            if (got < step) m_bEnd = true;
        }
        return m_data.size() >= nBytes;
    }
    const uint8_t* Data() const { return m_data.data(); }
    size_t Size() const { return m_data.size(); }

private:
    static constexpr size_t kBlock = 65536;
    FILE* m_pFile;
    std::vector<uint8_t> m_data;
    bool m_bEnd = false;
};

}  // namespace

CBigFile::~CBigFile() {
    Close();
}

void CBigFile::ReportLine(const char* pszText, bool bError) {
    m_report.Line(pszText, bError);
}

bool CBigFile::CheckOpen() {
    if (m_bOpen) return true;
    ReportLine("File not open", true);
    return false;
}

bool CBigFile::Open(const char* pszPath, int nMode) {
    if (!pszPath || nMode == 0) return false;
    if (m_bOpen) Close();

    if (!OpenOrReport(m_handle, pszPath, nMode == kBigModeModify, m_report)) return false;
    if (!ReadDirectory(m_handle.Stream())) {
        m_handle.Close();
        m_header = BigHeader{};
        m_ppEntries.clear();
        char line[kLineSize];
        std::snprintf(line, sizeof(line), "%s is not a valid BIG file", pszPath);
        ReportLine(line, false);
        return false;
    }
    m_strPath = pszPath;
    m_nMode = nMode;
    m_bOpen = true;
    return true;
}

bool CBigFile::ReadDirectory(FILE* pFile) {
    uint8_t raw[kBigHeaderSize];
    if (std::fread(raw, 1, sizeof(raw), pFile) != sizeof(raw)) return false;
    CByteReader header(raw, sizeof(raw));
    header.ReadBytes(m_header.m_achMagic, sizeof(m_header.m_achMagic));
    m_header.m_nArchiveSize = header.ReadBe32();
    m_header.m_nEntryCount = header.ReadBe32();
    m_header.m_nDirEnd = header.ReadBe32();
    if (!header.Ok() || std::memcmp(m_header.m_achMagic, kBigMagic, sizeof(kBigMagic)) != 0) return false;

    // Every record takes at least 9 bytes: a count the file cannot hold is refused before anything is
    // allocated for it.
    const uint32_t nCount = m_header.m_nEntryCount;
    CDirectoryBuffer dir(pFile);
    if (!dir.Ensure(static_cast<uint64_t>(nCount) * kBigMinRecordSize)) return false;

    m_ppEntries.clear();
    m_ppEntries.reserve(nCount);
    size_t nPos = 0;
    for (uint32_t i = 0; i < nCount; ++i) {
        const uint64_t nLeftRecords = static_cast<uint64_t>(nCount - i - 1) * kBigMinRecordSize;
        if (!dir.Ensure(nPos + kBigMinRecordSize + nLeftRecords)) return false;
        auto pEntry = std::make_unique<BigEntry>();
        pEntry->m_nDirPos = static_cast<uint32_t>(kBigHeaderSize + nPos);
        CByteReader record(dir.Data() + nPos, dir.Size() - nPos);
        pEntry->m_nOffset = record.ReadBe32();
        pEntry->m_nSize = record.ReadBe32();
        if (!record.Ok()) return false;
        nPos += kBigRecordNameOffset;
        // The name runs to its NUL, which must come within the name buffer's size.
        size_t nLen = 0;
        for (;;) {
            if (nPos + nLen >= dir.Size() && !dir.Ensure(nPos + nLen + 1 + nLeftRecords)) return false;
            if (dir.Data()[nPos + nLen] == 0) break;
            if (++nLen >= static_cast<size_t>(kBigNameSize)) return false;
        }
        std::memcpy(pEntry->m_szName, dir.Data() + nPos, nLen);
        pEntry->m_szName[nLen] = '\0';
        nPos += nLen + 1;
        m_ppEntries.push_back(std::move(pEntry));
    }
    m_nDirectoryEnd = static_cast<uint32_t>(kBigHeaderSize + nPos);
    return true;
}

void CBigFile::Close() {
    if (m_bOpen && !m_queue.empty()) Rebuild();
    m_handle.Close();
    m_queue.clear();
    m_ppEntries.clear();
    m_strPath.clear();
    m_header = BigHeader{};
    m_nDirectoryEnd = 0;
    m_bOpen = false;
    m_nMode = 0;
}

const BigEntry* CBigFile::GetEntry(int nIndex) const {
    if (!m_bOpen || nIndex < 0 || static_cast<size_t>(nIndex) >= m_ppEntries.size()) return nullptr;
    return m_ppEntries[static_cast<size_t>(nIndex)].get();
}

int CBigFile::FindName(const char* pszName) const {
    if (!pszName || !m_bOpen) return -1;
    for (size_t i = 0; i < m_ppEntries.size(); ++i) {
        if (CompareNoCase(m_ppEntries[i]->m_szName, pszName) == 0) return static_cast<int>(i);
    }
    return -1;
}
