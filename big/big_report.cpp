// big_report.cpp: where the archive object's progress and error lines go.
#include <cstdio>

#include "big/big_file.h"
#include "common/report_line.h"

ILogList* g_pBigLog = nullptr;

namespace {
BigReportStyle g_style = BigReportStyle::Gui;
FILE* g_pConsole = stdout;
}  // namespace

// A null pConsole selects stdout, so the Console style has a stream to write to.
void SetBigReportStyle(BigReportStyle style, FILE* pConsole) {
    g_style = style;
    g_pConsole = pConsole ? pConsole : stdout;
}

void CBigFile::ReportLine(const char* pszText, bool bError) {
    if (!pszText) return;
    if (bError) ++m_nErrorLines;
    // Only the Console style passes a stream; under Gui the writer gets null there and g_pBigLog
    // in both.
    WriteReportLine(pszText, bError, g_style == BigReportStyle::Console ? g_pConsole : nullptr, g_pBigLog);
}
