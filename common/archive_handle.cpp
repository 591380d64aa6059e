/*
 * Holds one stream on an archive, with its length and whether it may be changed, until Close or
 * ReplaceWith gives it up. A caller opens first; CanChange and StreamAt then compare the path with
 * the held stream each time they are asked. The two free functions turn a failure into one report
 * line and a false result.
 */
#include "common/archive_handle.h"

#include "common/replacement_file.h"
#include "common/report_route.h"
#include "common/text.h"
#include "platform/files.h"

CArchiveHandle::Result CArchiveHandle::Open(const char* pszPath, bool bChange) {
    Close();
    if (!pszPath) return Result::NotOpened;
    if (bChange) {
        ChangeOpen result = ChangeOpen::Refused;
        m_pFile = PlatOpenForChange(pszPath, &result);
        // Only InUse ends the attempt here. Another refusal leaves m_bWritable false and goes on
        // to the read-only open below.
        if (result == ChangeOpen::InUse) return Result::InUse;
        m_bWritable = m_pFile != nullptr;
    }
    if (!m_pFile) m_pFile = PlatOpenFile(pszPath, "rb");
    if (!m_pFile || !PlatGetFileLength(m_pFile, &m_nLength)) {
        Close();
        return Result::NotOpened;
    }
    return Result::Ok;
}

void CArchiveHandle::Close() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    m_bWritable = false;
    m_nLength = 0;
}

bool CArchiveHandle::CanChange(const char* pszPath) const {
    return m_bWritable && PlatStreamIsFileAt(m_pFile, pszPath);
}

FILE* CArchiveHandle::StreamAt(const char* pszPath) const {
    return PlatStreamIsFileAt(m_pFile, pszPath) ? m_pFile : nullptr;
}

bool CArchiveHandle::HoldsRange(int64_t nStart, int64_t nLength) const {
    // Subtracts instead of adding, so a huge nLength cannot overflow: with a length of 100 and
    // nStart 90, 10 bytes pass and 11 fail.
    return nStart >= 0 && nLength >= 0 && nStart <= m_nLength && nLength <= m_nLength - nStart;
}

bool CArchiveHandle::ReplaceWith(CReplacementFile& output, const char* pszPath) {
    // The stream passes to output, so m_pFile is cleared before Close, which would otherwise close
    // it. The handle ends up empty even when the replacement fails.
    FILE* pHeld = m_pFile;
    m_pFile = nullptr;
    Close();
    return output.ReplaceHeldTarget(pszPath, pHeld);
}

bool OpenOrReport(CArchiveHandle& handle, const char* pszPath, bool bChange, CLineReport& report) {
    const CArchiveHandle::Result opened = handle.Open(pszPath, bChange);
    if (opened == CArchiveHandle::Result::Ok) return true;
    char line[kLineSize];
    const bool bInUse = opened == CArchiveHandle::Result::InUse;
    if (bInUse)
        std::snprintf(line, sizeof(line), "%s is in use by another program", pszPath);
    else
        std::snprintf(line, sizeof(line), "Can't open %s for reading", pszPath);
    report.Line(line, bInUse);
    return false;
}

bool CanChangeOrReport(const CArchiveHandle& handle, const char* pszPath, CLineReport& report) {
    if (handle.CanChange(pszPath)) return true;
    char line[kLineSize];
    std::snprintf(line, sizeof(line), "Can't open %s for writing", pszPath);
    report.Line(line, true);
    return false;
}
