// log_file.h: "Kickora.log" in the program folder, the log list's lines kept beyond the window's life. It sits
// in front of the window's log list: every line appended there is first written to the file with the local
// date and time, flushed at once (a crash loses no line), and then handed on. Lines from several threads never
// mix inside the file. At kLogFileLimit bytes the file becomes "Kickora.log.1", replacing an older one, and a
// new file starts. A line's CR LF at its end is dropped on both ways (the list box shows them as two boxes).
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "common/log_list.h"

constexpr int64_t kLogFileLimit = 1024 * 1024;

class CLogFile : public ILogList {
public:
    // pNext gets every line after the file (null: the file only).
    explicit CLogFile(ILogList* pNext = nullptr) : m_pNext(pNext) {}
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // The program folder, before the first line; an empty folder keeps no file.
    void SetFolder(const char* pszFolder);
    void SetNext(ILogList* pNext) { m_pNext = pNext; }

    // When the file cannot be written, the line still goes on, and the first such failure adds one line
    // saying so; the program goes on without the file.
    void AddLine(const char* pszText) override;

private:
    // Under m_mutex. False when the line did not reach the file.
    bool WriteLine(const std::string& line);
    bool StartNewFileIfFull(FILE*& pFile, size_t nComing);

    ILogList* m_pNext;
    std::mutex m_mutex;
    std::string m_path;
    std::string m_oldPath;
    bool m_bFailureTold = false;
};
