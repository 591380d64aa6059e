/*
 * Checks where CBigFile::ReportLine sends a line and when it counts an error. Each style runs in
 * its own block, so one capture ends before the next begins and the last part runs with none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(BigReportLine, ConsolePrintsEveryLineGuiLogsOnlyErrors) {
    CTempDir dir;
    {
        CReportCapture console(g_bigReport, true);
        CBigFile big;
        big.ReportLine("progress", false);
        big.ReportLine("failure", true);
        // A null text is neither printed nor counted, even when flagged: the count below stays 1.
        big.ReportLine(nullptr, true);
        EXPECT_EQ(console.Printed(), (std::vector<std::string>{"progress", "ERROR: failure"}));
        EXPECT_EQ(console.Logged(), std::vector<std::string>{"failure"});
        EXPECT_EQ(big.GetErrorCount(), 1);
    }
    {
        CReportCapture gui(g_bigReport, false);
        CBigFile big;
        big.ReportLine("progress", false);
        big.ReportLine("failure", true);
        EXPECT_EQ(gui.Logged(), std::vector<std::string>{"failure"});
    }
    // Without a log list the GUI style drops the line quietly.
    CBigFile big;
    big.ReportLine("failure", true);
    // The error is counted although no log list received it, and the count belongs to this object
    // alone.
    EXPECT_EQ(big.GetErrorCount(), 1);
}

}  // namespace
