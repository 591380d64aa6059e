#include "common/replacement_file.h"

bool CReplacementFile::Create(const char* pszFolder, const char* pszPrefix) {
    Discard();
    if (!PlatCreateTempFile(pszFolder && *pszFolder ? pszFolder : ".", pszPrefix, m_szTemp)) {
        m_szTemp[0] = '\0';
        return false;
    }
    m_pFile = PlatOpenFile(m_szTemp, "w+b");
    if (!m_pFile) Discard();
    return m_pFile != nullptr;
}

bool CReplacementFile::Finish() {
    if (!m_pFile) return false;
    bool bOk = !std::ferror(m_pFile) && PlatFlushToDisk(m_pFile);
    bOk = std::fclose(m_pFile) == 0 && bOk;
    m_pFile = nullptr;
    return bOk;
}

bool CReplacementFile::ReplaceTarget(const char* pszTarget) {
    if (m_pFile || !m_szTemp[0] || !PlatReplaceFile(m_szTemp, pszTarget)) return false;
    m_szTemp[0] = '\0';
    return true;
}

bool CReplacementFile::ReplaceHeldTarget(const char* pszTarget, FILE* pHeld) {
    if (m_pFile || !m_szTemp[0]) {
        if (pHeld) std::fclose(pHeld);
        return false;
    }
    if (!PlatReplaceHeldFile(m_szTemp, pszTarget, pHeld)) return false;
    m_szTemp[0] = '\0';
    return true;
}

void CReplacementFile::Discard() {
    if (m_pFile) std::fclose(m_pFile);
    m_pFile = nullptr;
    if (m_szTemp[0]) PlatDeleteFile(m_szTemp);
    m_szTemp[0] = '\0';
}
