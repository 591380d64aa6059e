#include "tests/support/report_capture.h"

CReportCapture::CReportCapture(CReportRoute& route, bool bConsole) : m_route(route), m_bConsole(bConsole) {
    m_route.SetLog(this);
    if (!bConsole) {
        m_route.SetStyle(ReportStyle::LogList);
        return;
    }
    // The Windows runtime names its temporary files from a counter of its own in the drive's root, so test
    // programs running at once can pick the same name; the next call takes the next name.
    for (int nTry = 0; nTry < 100 && !m_pFile; ++nTry) m_pFile = std::tmpfile();
    m_route.SetStyle(ReportStyle::Console, m_pFile);
}

CReportCapture::~CReportCapture() {
    m_route.SetStyle(ReportStyle::LogList);
    m_route.SetLog(nullptr);
    if (m_pFile) std::fclose(m_pFile);
}

std::string CReportCapture::Text() const {
    std::string text;
    // A console capture without its stream must not pass for one that saw nothing.
    if (!m_pFile) return m_bConsole ? "(no capture stream)" : text;
    std::fflush(m_pFile);
    const long end = std::ftell(m_pFile);
    std::rewind(m_pFile);
    for (long i = 0; i < end; ++i) text += static_cast<char>(std::fgetc(m_pFile));
    std::fseek(m_pFile, 0, SEEK_END);
    return text;
}

std::vector<std::string> CReportCapture::Printed() const {
    std::vector<std::string> lines;
    const std::string text = Text();
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

std::vector<std::string> CReportCapture::Logged() const {
    if (!m_bConsole) return m_logged;
    std::vector<std::string> flagged;
    for (const std::string& line : Printed()) {
        if (line.rfind("ERROR: ", 0) == 0) flagged.push_back(line.substr(7));
    }
    return flagged;
}
