// fsh_file.h: the FSH picture archive: a header, a directory of four-character picture IDs with offsets, and
// the pictures' bytes. One CFshFile lives for one command: Open, one operation, Close. Pictures that fit are
// written in place at once; the others wait in the import queue until Close rebuilds the archive. The file is
// held through one stream from Open to the end of Close; opened to modify, that stream keeps other writers out.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/archive_handle.h"
#include "common/file_guard.h"
#include "common/report_route.h"
#include "platform/files.h"

// Access modes of Open; recorded only.
constexpr int kFshModeRead = 1;
constexpr int kFshModeExport = 2;
constexpr int kFshModeModify = 3;

// The log list of the GUI program's reports; null until the script command sets it.
extern ILogList* g_pFshLog;
// Where the FSH archive objects' lines go; the console tool chooses the console style at start.
extern CReportRoute g_fshReport;

// The 16 header bytes, numbers in host order.
struct FshHeader {
    char m_achMagic[4];    // "SHPI"
    int32_t m_nArchiveSize;
    int32_t m_nCount;
    char m_achDirId[4];    // kept as read; a rebuild writes "GIMX"
};

struct FshEntry {
    char m_szId[6];  // the record's four ID bytes, NUL-terminated
    int32_t m_nOffset;
    int32_t m_nSize;  // derived from the offsets at Open
};

struct FshQueueItem {
    FshQueueItem* m_pPrev;
    FshQueueItem* m_pNext;
    char m_szId[6];
    char m_szPath[kMaxPath];
    int32_t m_nStart;
    int32_t m_nLength;
};

// Whether a picture ID matches an ID pattern as FindMatch and Export read it.
bool FshIdMatches(const char* pszPattern, const char* pszId);
// The ID that Import gives the file at pszSource (its path as the search formed it from pszFilePattern's folder):
// where the ID pattern stands in the file pattern, the four characters at that place of the path; otherwise the
// ID pattern's own first four. Empty when the path has nothing there. pszId holds six bytes.
void FshImportId(const char* pszFilePattern, const char* pszIdPattern, const char* pszSource, char* pszId);

class CFshFile {
public:
    CFshFile();
    virtual ~CFshFile();
    CFshFile(const CFshFile&) = delete;
    CFshFile& operator=(const CFshFile&) = delete;

    // Closes whatever was open (applying its queue), then reads the header and the whole directory.
    bool Open(const char* pszPath, int nMode);
    // Rebuilds the archive when pictures were queued, then forgets everything.
    void Close();

    bool IsOpen() const { return m_bOpen; }
    const char* GetPath() const { return m_pszPath ? m_pszPath.get() : ""; }
    int GetCount() const { return static_cast<int>(m_ppEntries.size()); }
    const FshHeader& GetHeader() const { return m_header; }
    const FshQueueItem* GetQueue() const { return m_pQueue; }

    FshEntry* GetEntry(int nIndex) const;
    int32_t GetRoom(int nIndex) const;
    int FindId(const char* pszId) const;
    int FindMatch(const char* pszPattern, int nStart) const;

    void ReportLine(const char* pszText, bool bError) const;
    // Flagged lines reported over the object's life.
    int GetErrorCount() const { return m_report.ErrorCount(); }

    bool Export(const char* pszIdPattern, const char* pszFileName);
    // Asked before an export creates or replaces each of its files; a refused file is not written. Null (the
    // default) asks nobody. Not owned; kept across Open and Close.
    void SetFileGuard(IFileGuard* pGuard) { m_pFileGuard = pGuard; }
    // The file a picture with that ID goes to, as Export names it: the file name with the ID in the ID pattern's
    // place when the pattern stands in it (case-sensitive), else the file name itself.
    static std::string ExportPathFor(const char* pszIdPattern, const char* pszFileName, const char* pszId);
    // Why a file may not be written to outPath (the phrase Export appends to its line), or null when it may: a
    // device, a path too long, or pszIdInPath (the ID that stands in the path, null when none) not one plain
    // component. RefuseExportPath adds what the archive and the guard say: a truncated archive, the archive
    // itself, the file guard's refusal, asked last.
    static const char* RefuseExportName(const char* pszIdInPath, const std::string& outPath);
    const char* RefuseExportPath(const FshEntry& entry, const std::string& outPath, bool bIdInPath) const;
    bool Import(const char* pszFilePattern, const char* pszIdPattern);
    // Imports the one file at pszSource into the picture pszId as Import does (in place or queued, with its
    // lines), the lines naming pszShownName instead: a file made from the one the user named. False, with a
    // flagged line, when the archive is not open for change or the file cannot be read.
    bool ImportFileAs(const char* pszSource, const char* pszShownName, const char* pszId);
    // The bytes of one entry (its whole room), read through the archive's stream. False, with nothing read,
    // for a bad index or a room that the file does not hold.
    bool ReadEntry(int nIndex, std::vector<uint8_t>& bytes) const;
    bool CopyFrom(const char* pszSourcePath, const char* pszDestId, int32_t nOffset, int32_t nSize);
    // Appends to the queue; false (and nothing queued) for a missing or empty ID, a missing path, or a path
    // that does not fit the item.
    bool QueueImport(const char* pszId, const char* pszPath, int32_t nStart, int32_t nLength);
    // Run by Close only.
    bool Rebuild();

private:
    // Open in its steps: the header and every directory record through the held stream (false when the file is
    // not an archive or its directory is cut short), then the entries with their sizes.
    bool ReadHead(FILE* pFile, std::vector<uint8_t>& directory);
    void TakeEntries(const std::vector<uint8_t>& directory);
    // One file that Import found, to the picture pszId names: in place when it fits, queued otherwise; one line,
    // which names the file as pszShown.
    void ImportFile(const char* pszSource, const char* pszShown, uint32_t nSizeLow, const char* pszId);
    void FreeQueue();
    // A picture whose offset lies inside the header or directory cannot be written in place without
    // damaging them; it goes through the queue and the rebuild instead.
    bool OverlapsDirectory(const FshEntry& entry) const;
    // Reports a flagged line and answers false when the path cannot be stored whole.
    bool CheckPathLength(const char* pszPath) const;
    // Reports "File not open" and answers false when no archive is open.
    bool CheckOpen() const;
    // Reports "Can't open %s for writing" and answers false when the archive was not opened to be changed.
    bool CheckWritable() const;

    FshHeader m_header;
    std::vector<std::unique_ptr<FshEntry>> m_ppEntries;
    bool m_bOpen = false;
    int m_nMode = 0;
    std::unique_ptr<char[]> m_pszPath;
    FshQueueItem* m_pQueue = nullptr;
    FshQueueItem* m_pQueueTail = nullptr;
    // Distinct offsets in ascending order: the picture sizes follow from them by binary search.
    std::vector<int32_t> m_sortedOffsets;
    CArchiveHandle m_handle;
    IFileGuard* m_pFileGuard = nullptr;
    // Reporting a line does not change the archive, so const operations report too.
    mutable CLineReport m_report{g_fshReport};
};
