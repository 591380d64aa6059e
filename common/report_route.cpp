#include "common/report_route.h"

void CReportRoute::SetStyle(ReportStyle style, FILE* pConsole) {
    m_style = style;
    m_pConsole = pConsole;
}

void CReportRoute::Line(const char* pszText, bool bError) const {
    if (!pszText) return;
    if (m_style == ReportStyle::Console) {
        FILE* pConsole = m_pConsole ? m_pConsole : stdout;
        std::fprintf(pConsole, "%s%s\r\n", bError ? "ERROR: " : "", pszText);
        // Keeps the order of the tool's own lines and the archive's lines when both reach one stream.
        std::fflush(pConsole);
        return;
    }
    if (bError && m_rpLog) m_rpLog->AddLine(pszText);
}

void CLineReport::Line(const char* pszText, bool bError) {
    if (!pszText) return;
    if (bError) ++m_nErrorLines;
    m_route.Line(pszText, bError);
}
