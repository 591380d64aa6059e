#include "common/report_line.h"

void WriteReportLine(const char* pszText, bool bError, FILE* pConsole, ILogList* pLog) {
    if (!pszText) return;
    if (pConsole) {
        std::fprintf(pConsole, "%s%s\r\n", bError ? "ERROR: " : "", pszText);
        // Keeps the order of the tool's own lines and the archive's lines when both reach one stream.
        std::fflush(pConsole);
        return;
    }
    if (bError && pLog) pLog->AddLine(pszText);
}
