// big_report.cpp: where the archive object's progress and error lines go.
#include <cstdio>

#include "big/big_file.h"

ILogList* g_pBigLog = nullptr;

namespace {
BigReportStyle g_style = BigReportStyle::Gui;
FILE* g_pConsole = stdout;
}  // namespace

void SetBigReportStyle(BigReportStyle style, FILE* pConsole) {
    g_style = style;
    g_pConsole = pConsole ? pConsole : stdout;
}

void CBigFile::ReportLine(const char* pszText, bool bError) {
    if (!pszText) return;
    if (bError) ++m_nErrorLines;
    if (g_style == BigReportStyle::Console) {
        std::fprintf(g_pConsole, "%s%s\r\n", bError ? "ERROR: " : "", pszText);
        std::fflush(g_pConsole);
        return;
    }
    // The GUI log shows errors only; progress lines would drown them during a switch.
    if (bError && g_pBigLog) g_pBigLog->AddLine(pszText);
}
