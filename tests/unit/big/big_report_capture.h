// big_report_capture.h: records every report line of the BIG archive objects while it lives (console style,
// into a file of its own sub-folder, so that file searches of the test's folder do not see it), and the
// flagged ones as the GUI log list receives them.
#pragma once
#include <string>
#include <vector>

#include "common/log_list.h"

class CBigReportCapture : public ILogList {
public:
    explicit CBigReportCapture(bool bConsole = true);
    ~CBigReportCapture() override;
    CBigReportCapture(const CBigReportCapture&) = delete;
    CBigReportCapture& operator=(const CBigReportCapture&) = delete;

    void AddLine(const char* pszText) override { m_logged.push_back(pszText); }

    // Console lines as printed, without their CR LF; "ERROR: " before the flagged ones.
    std::vector<std::string> Printed() const;
    // The flagged lines: those the GUI log list receives (in console style, the printed ones after "ERROR: ").
    std::vector<std::string> Logged() const;

private:
    std::vector<std::string> m_logged;
    bool m_bConsole;
    void* m_pFile = nullptr;
};
