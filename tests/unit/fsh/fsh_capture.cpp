/*
 * Sends the archive's report to a temporary stream or to a recorder for one test. The destructors
 * set fixed values, not the earlier ones, so two such objects must not overlap.
 */
#include "tests/unit/fsh/fsh_capture.h"

#include "fsh/fsh_report.h"

CFshConsoleCapture::CFshConsoleCapture() : m_pFile(std::tmpfile()) {
    SetFshReportStyle(FshReportStyle::Console, m_pFile);
}

CFshConsoleCapture::~CFshConsoleCapture() {
    SetFshReportStyle(FshReportStyle::LogList);
    if (m_pFile) std::fclose(m_pFile);
}

std::string CFshConsoleCapture::Text() const {
    std::string text;
    if (!m_pFile) return "(no capture stream)";
    std::fflush(m_pFile);
    const long end = std::ftell(m_pFile);
    std::rewind(m_pFile);
    for (long i = 0; i < end; ++i) text += static_cast<char>(std::fgetc(m_pFile));
    // Back to the end, so that later report lines are appended.
    std::fseek(m_pFile, 0, SEEK_END);
    return text;
}

CFshLogRecorder::CFshLogRecorder() {
    SetFshReportStyle(FshReportStyle::LogList);
    g_pFshLog = this;
}

CFshLogRecorder::~CFshLogRecorder() {
    g_pFshLog = nullptr;
}
