#include "fsh/fsh_report.h"

#include "common/report_line.h"
#include "fsh/fsh_file.h"

ILogList* g_pFshLog = nullptr;

namespace {
// Silent until a program asks for the console: the GUI program never writes to a console.
FshReportStyle g_style = FshReportStyle::LogList;
FILE* g_pConsole = nullptr;
}  // namespace

void SetFshReportStyle(FshReportStyle style, FILE* pOut) {
    g_style = style;
    g_pConsole = pOut;
}

FshReportStyle GetFshReportStyle() {
    return g_style;
}

void FshReportLine(const char* pszText, bool bError) {
    FILE* pConsole = g_style == FshReportStyle::Console ? (g_pConsole ? g_pConsole : stdout) : nullptr;
    WriteReportLine(pszText, bError, pConsole, g_pFshLog);
}

void CFshFile::ReportLine(const char* pszText, bool bError) const {
    FshReportLine(pszText, bError);
}
