// big_file.h: the BIG archive object. An archive is opened per command, read into memory (header and
// directory), exported from or imported into, and closed; imports that do not fit in place are queued and
// applied by one rebuild of the archive when it is closed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "big/big_format.h"
#include "common/archive_handle.h"
#include "common/file_guard.h"
#include "common/log_list.h"
#include "common/report_route.h"
#include "platform/files.h"

// Access modes of Open. Modify holds the file for writing, other writers kept out, until Close has ended.
constexpr int kBigModeRead = 1;
constexpr int kBigModeExport = 2;
constexpr int kBigModeModify = 3;

// Entry names are kept whole, byte for byte: a name cut short would be written back cut by a rebuild.
constexpr int kBigNameSize = kMaxPath;

// The header as read; its numbers in host order (stored big-endian).
struct BigHeader {
    char m_achMagic[4];
    uint32_t m_nArchiveSize;
    uint32_t m_nEntryCount;
    uint32_t m_nDirEnd;  // kept as read, never used: other writers store other values there
};

struct BigEntry {
    uint32_t m_nOffset;
    uint32_t m_nSize;
    char m_szName[kBigNameSize];
    uint32_t m_nDirPos;  // file offset of this entry's directory record
};

// One queued import, applied by the rebuild at Close.
struct BigQueueItem {
    char m_szName[kBigNameSize];  // entry name to store the file under
    char m_szPath[kMaxPath];      // file to import
};

struct BigNewEntry;  // one entry of a rebuilt archive (big_rebuild.cpp)
class CReplacementFile;

// The log list of the GUI program's reports; null until the script command sets it.
extern ILogList* g_pBigLog;
// Where the BIG archive objects' lines go; the console tool chooses the console style at start.
extern CReportRoute g_bigReport;

// Whether an entry name matches a pattern by the BIG tools' wildcard rule, as FindMatch reads it.
bool BigNameMatches(const char* pszPattern, const char* pszName);

class CBigFile {
public:
    CBigFile() = default;
    virtual ~CBigFile();
    CBigFile(const CBigFile&) = delete;
    CBigFile& operator=(const CBigFile&) = delete;

    // nMode: 1 read, 2 export, 3 modify; it must be non-zero.
    bool Open(const char* pszPath, int nMode);
    // Applies the import queue (rebuild), then forgets the archive.
    void Close();

    bool IsOpen() const { return m_bOpen; }
    const BigHeader& Header() const { return m_header; }
    int GetEntryCount() const { return static_cast<int>(m_ppEntries.size()); }
    const BigEntry* GetEntry(int nIndex) const;
    int FindName(const char* pszName) const;
    int FindMatch(const char* pszPattern, int nStart) const;

    // Writes every matching entry to a file of its name under the current directory.
    bool Export(const char* pszPattern);
    // Asked before an export creates or replaces each of its files; a refused file is not written. Null (the
    // default) asks nobody. Not owned; kept across Open and Close.
    void SetFileGuard(IFileGuard* pGuard) { m_pFileGuard = pGuard; }
    // Imports each file that pszSource matches under its own name, or, with pszName, the first one under
    // that name; in place when it fits, otherwise queued.
    bool Import(const char* pszSource, const char* pszName);
    bool QueueImport(const char* pszName, const char* pszPath);
    // Bytes the entry may occupy in place: up to the next entry's data, or the archive size for the last.
    int32_t GetRoom(int nIndex) const;

    void ReportLine(const char* pszText, bool bError);
    // Flagged lines reported over the object's life; the console tool turns them into its exit status.
    int GetErrorCount() const { return m_report.ErrorCount(); }

private:
    // Reports "File not open" and answers false when no archive is open.
    bool CheckOpen();
    bool ReadDirectory(FILE* pFile);
    uint32_t RoomOf(size_t nIndex, bool* pbLast) const;
    bool OverlapsOtherData(size_t nIndex) const;
    bool ReserveLength(FILE* pArchive, int64_t nLength);
    // Cuts the file back to nLength after a growth that is not kept.
    void CutBack(FILE* pArchive, int64_t nLength);
    bool ImportOne(FILE* pArchive, const char* pszSourcePath, uint32_t nFileSize, const char* pszName);
    int FindQueued(const char* pszName) const;
    bool Rebuild();
    // Rebuild's steps, in their order.
    std::vector<BigNewEntry> PlanEntries() const;
    bool LayOut(std::vector<BigNewEntry>& entries, uint32_t* pnArchiveSize, uint32_t* pnDirEnd);
    bool CreateOutput(CReplacementFile& output, std::vector<char>& buffer);
    const char* CopyData(FILE* pOut, const std::vector<BigNewEntry>& entries, bool* pbWriteOk);
    bool Commit(CReplacementFile& output, const char* pszFailed, bool bWriteOk);

    BigHeader m_header{};
    std::vector<std::unique_ptr<BigEntry>> m_ppEntries;
    bool m_bOpen = false;
    int m_nMode = 0;
    std::string m_strPath;
    std::vector<BigQueueItem> m_queue;  // in order of arrival, one element per entry name
    uint32_t m_nDirectoryEnd = 0;  // just past the last record, as found while reading
    CLineReport m_report{g_bigReport};
    CArchiveHandle m_handle;  // the archive's one stream from Open to the end of Close
    IFileGuard* m_pFileGuard = nullptr;
};
