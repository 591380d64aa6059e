#include "fsh/fsh_report.h"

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
    if (!pszText) return;
    if (g_style == FshReportStyle::Console) {
        FILE* out = g_pConsole ? g_pConsole : stdout;
        std::fprintf(out, "%s%s\r\n", bError ? "ERROR: " : "", pszText);
        return;
    }
    if (g_pFshLog && bError) g_pFshLog->AddLine(pszText);
}

void CFshFile::ReportLine(const char* pszText, bool bError) const {
    FshReportLine(pszText, bError);
}
