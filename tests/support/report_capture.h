// report_capture.h: collects the report lines of one archive format (its route: g_fshReport, g_bigReport) while
// it lives, in either style: the console style into a private stream, or the log-list style with this object as
// the format's log list. The style goes back to the log list, without a list, at the end.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/log_list.h"
#include "common/report_route.h"

class CReportCapture : public ILogList {
public:
    explicit CReportCapture(CReportRoute& route, bool bConsole = true);
    ~CReportCapture() override;
    CReportCapture(const CReportCapture&) = delete;
    CReportCapture& operator=(const CReportCapture&) = delete;

    void AddLine(const char* pszText) override { m_logged.push_back(pszText); }

    // Everything printed so far, byte for byte.
    std::string Text() const;
    // The printed lines without their CR LF; "ERROR: " before the flagged ones.
    std::vector<std::string> Printed() const;
    // The flagged lines: those the GUI log list receives (in console style, the printed ones after "ERROR: ").
    std::vector<std::string> Logged() const;

private:
    CReportRoute& m_route;
    bool m_bConsole;
    FILE* m_pFile = nullptr;  // the console stream
    std::vector<std::string> m_logged;
};
