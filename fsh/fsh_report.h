// fsh_report.h: where the archive's progress and error lines go. The console tool prints every line, with
// "ERROR: " before errors; the GUI program shows only the error lines, in its log list. Each program chooses
// once at start.
#pragma once
#include <cstdio>

#include "common/log_list.h"

enum class FshReportStyle { Console, LogList };

// pOut is the console's stream (standard output unless given); the log-list style ignores it.
void SetFshReportStyle(FshReportStyle style, FILE* pOut = nullptr);
FshReportStyle GetFshReportStyle();

// The GUI program's log list; null until the script command sets it.
extern ILogList* g_pFshLog;

// One line in the chosen style; CFshFile::ReportLine forwards here.
void FshReportLine(const char* pszText, bool bError);
