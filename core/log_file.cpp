// log_file.cpp: the log file behind the log list.
#include "core/log_file.h"

#include <cstdio>
#include <cstring>

#include "common/text.h"
#include "core/time_stamp.h"
#include "lang/lang.h"
#include "platform/files.h"

namespace {

// The text without the CR LF some lines end in.
size_t LengthWithoutLineEnd(const char* pszText) {
    size_t nLen = std::strlen(pszText);
    while (nLen > 0 && (pszText[nLen - 1] == '\r' || pszText[nLen - 1] == '\n')) --nLen;
    return nLen;
}

}  // namespace

void CLogFile::SetFolder(const char* pszFolder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path.clear();
    m_oldPath.clear();
    if (!pszFolder || !*pszFolder) return;
    m_path = std::string(pszFolder) + "\\Kickora.log";
    m_oldPath = m_path + ".1";
}

void CLogFile::AddLine(const char* pszText) {
    if (!pszText) return;
    const std::string text(pszText, LengthWithoutLineEnd(pszText));
    bool bTellFailure = false;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_path.empty() && !WriteLine(text) && !m_bFailureTold) {
            m_bFailureTold = true;
            bTellFailure = true;
            path = m_path;
        }
    }
    // The window is reached outside the lock: a worker waits there for the window's thread, which may itself
    // be adding a line.
    if (!m_pNext) return;
    m_pNext->AddLine(text.c_str());
    if (bTellFailure) {
        char szLine[kLineSize] = "";
        AppendFormat(szLine, sizeof(szLine), "%s %s", Lang().m_pszErrorLogFile, path.c_str());
        m_pNext->AddLine(szLine);
    }
}

bool CLogFile::WriteLine(const std::string& text) {
    char szStamp[kDateAndTimeSize];
    FormDateAndTime(szStamp);
    std::string line = std::string(szStamp) + " " + text;
    // One log line is one line of the file, whatever a name inside it holds.
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    line += "\r\n";

    FILE* pFile = PlatOpenFile(m_path.c_str(), "ab");
    if (!pFile || !StartNewFileIfFull(pFile, line.size())) return false;
    bool bOk = std::fwrite(line.data(), 1, line.size(), pFile) == line.size();
    bOk = std::fflush(pFile) == 0 && bOk;
    return std::fclose(pFile) == 0 && bOk;
}

bool CLogFile::StartNewFileIfFull(FILE*& pFile, size_t nComing) {
    int64_t nLength = 0;
    if (!PlatGetFileLength(pFile, &nLength) || nLength == 0 || nLength + static_cast<int64_t>(nComing) <= kLogFileLimit)
        return true;
    std::fclose(pFile);
    pFile = nullptr;
    // When the old file cannot be set aside, the line still goes into the one there is.
    PlatReplaceFile(m_path.c_str(), m_oldPath.c_str());
    pFile = PlatOpenFile(m_path.c_str(), "ab");
    return pFile != nullptr;
}
