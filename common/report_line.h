// report_line.h: the two ways the archive objects report a line. The console tools print every line, with
// "ERROR: " before errors; the GUI program shows only the error lines in its log list, since progress lines
// would drown them during a switch.
#pragma once
#include <cstdio>

#include "common/log_list.h"

// pConsole set: the console form, on that stream. Null: the log-list form (nothing when pLog is null).
void WriteReportLine(const char* pszText, bool bError, FILE* pConsole, ILogList* pLog);
