// archive_handle.h: the one stream through which an archive object reads and writes its file from Open to the
// end of Close. Opened to change the archive, it keeps other writers out for that whole time, so the directory
// read at Open stays true until the rebuild has replaced the file.
#pragma once
#include <cstdint>
#include <cstdio>

class CLineReport;
class CReplacementFile;

class CArchiveHandle {
public:
    enum class Result { Ok, InUse, NotOpened };

    CArchiveHandle() = default;
    ~CArchiveHandle() { Close(); }
    CArchiveHandle(const CArchiveHandle&) = delete;
    CArchiveHandle& operator=(const CArchiveHandle&) = delete;

    // bChange: for reading and writing with other writers kept out; a file that may not be written is then
    // opened for reading alone (CanChange false), so that the operations can say so. InUse when another
    // program holds the file to change it.
    Result Open(const char* pszPath, bool bChange);
    void Close();

    FILE* Stream() const { return m_pFile; }
    // True when the file was opened to be changed and the path still names it: a file deleted or replaced under
    // us must not take changes that nobody would ever see.
    bool CanChange(const char* pszPath) const;
    // The held stream while the path still names its file, else null: what was deleted cannot be read again.
    FILE* StreamAt(const char* pszPath) const;
    // The file's length when opened, kept up to date by the writes that grow it (SetLength).
    int64_t Length() const { return m_nLength; }
    void SetLength(int64_t nLength) { m_nLength = nLength; }
    // True when bytes nStart to nStart + nLength lie inside the file.
    bool HoldsRange(int64_t nStart, int64_t nLength) const;

    // Puts the finished output in the archive's place and lets the file go.
    bool ReplaceWith(CReplacementFile& output, const char* pszPath);

private:
    FILE* m_pFile = nullptr;
    bool m_bWritable = false;
    int64_t m_nLength = 0;
};

// The archive objects' forms of Open and CanChange, each failure reported with its line: "%s is in use by another
// program" (flagged), "Can't open %s for reading" (not flagged: a script may name an archive a patch lacks),
// "Can't open %s for writing" (flagged).
bool OpenOrReport(CArchiveHandle& handle, const char* pszPath, bool bChange, CLineReport& report);
bool CanChangeOrReport(const CArchiveHandle& handle, const char* pszPath, CLineReport& report);
