// report_route.h: where an archive object's progress and error lines go. The console tools print every line,
// with "ERROR: " before errors; the GUI program shows only the error lines in its log list, since progress lines
// would drown them during a switch. Each program chooses the style once at start; each archive format has a
// route of its own (g_fshReport, g_bigReport), because each has its own log-list pointer.
#pragma once
#include <cstdio>

#include "common/log_list.h"

enum class ReportStyle { Console, LogList };

class CReportRoute {
public:
    // rpLog is the format's log-list pointer (g_pFshLog, g_pBigLog), read at every line: the script commands set
    // it just before they use the archive.
    constexpr explicit CReportRoute(ILogList*& rpLog) : m_rpLog(rpLog) {}
    CReportRoute(const CReportRoute&) = delete;
    CReportRoute& operator=(const CReportRoute&) = delete;

    // pConsole is the console's stream (standard output unless given); the log-list style ignores it.
    void SetStyle(ReportStyle style, FILE* pConsole = nullptr);
    void SetLog(ILogList* pLog) { m_rpLog = pLog; }

    // One line in the chosen style; a null text is no line.
    void Line(const char* pszText, bool bError) const;

private:
    ILogList*& m_rpLog;
    // Silent until a program asks for the console: the GUI program never writes to a console.
    ReportStyle m_style = ReportStyle::LogList;
    FILE* m_pConsole = nullptr;
};

// An archive object's side of its route: it counts the flagged lines it reported, which the console tools turn
// into their exit status.
class CLineReport {
public:
    explicit CLineReport(const CReportRoute& route) : m_route(route) {}
    void Line(const char* pszText, bool bError);
    int ErrorCount() const { return m_nErrorLines; }

private:
    const CReportRoute& m_route;
    int m_nErrorLines = 0;
};
