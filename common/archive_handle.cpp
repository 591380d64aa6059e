#include "common/archive_handle.h"

#include "common/replacement_file.h"
#include "platform/files.h"

CArchiveHandle::Result CArchiveHandle::Open(const char* pszPath, bool bChange) {
    Close();
    if (!pszPath) return Result::NotOpened;
    if (bChange) {
        ChangeOpen result = ChangeOpen::Refused;
        m_pFile = PlatOpenForChange(pszPath, &result);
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
    return nStart >= 0 && nLength >= 0 && nStart <= m_nLength && nLength <= m_nLength - nStart;
}

bool CArchiveHandle::ReplaceWith(CReplacementFile& output, const char* pszPath) {
    FILE* pHeld = m_pFile;
    m_pFile = nullptr;
    Close();
    return output.ReplaceHeldTarget(pszPath, pHeld);
}
