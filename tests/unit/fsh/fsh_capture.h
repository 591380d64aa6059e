// fsh_capture.h: collects the archive's report lines of one test, in both report styles.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/log_list.h"

// Console style into a private stream for the object's life; Text() is everything printed so far.
class CFshConsoleCapture {
public:
    CFshConsoleCapture();
    ~CFshConsoleCapture();
    CFshConsoleCapture(const CFshConsoleCapture&) = delete;
    CFshConsoleCapture& operator=(const CFshConsoleCapture&) = delete;
    std::string Text() const;

private:
    FILE* m_pFile;
};

// Log-list style with this recorder as g_pFshLog for the object's life.
class CFshLogRecorder : public ILogList {
public:
    CFshLogRecorder();
    ~CFshLogRecorder() override;
    void AddLine(const char* pszText) override { lines.push_back(pszText); }
    std::vector<std::string> lines;
};
