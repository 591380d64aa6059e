/*
 * Checks where a report line goes in the two styles: the console prints plain and error lines, the
 * latter with a prefix, while the log list receives just the errors, without one. Style and log
 * target are globals shared by the tests, so each test sets what it relies on.
 */
#include <gtest/gtest.h>

#include "fsh/fsh_file.h"
#include "tests/support/report_capture.h"

namespace {

TEST(FshReport, ConsolePrintsEveryLineAndMarksErrors) {
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    fsh.ReportLine("Rebuilding file...", false);
    fsh.ReportLine("File not open", true);
    // A null text adds nothing, not even the prefix or a line end.
    fsh.ReportLine(nullptr, true);
    EXPECT_EQ(capture.Text(), "Rebuilding file...\r\nERROR: File not open\r\n");
}

TEST(FshReport, ConsoleWritesToStandardOutputByDefault) {
    g_fshReport.SetStyle(ReportStyle::Console);
    testing::internal::CaptureStdout();
    g_fshReport.Line("abc", true);
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    // Leaves console style before the check, so that later tests do not print.
    g_fshReport.SetStyle(ReportStyle::LogList);
    EXPECT_EQ(out, "ERROR: abc\r\n");
}

TEST(FshReport, LogListGetsOnlyErrorsWithoutPrefix) {
    CReportCapture log(g_fshReport, false);
    CFshFile fsh;
    fsh.ReportLine("Queueing abcd (4 bytes)...", false);
    fsh.ReportLine("Can't open a.fsh for writing", true);
    fsh.ReportLine(nullptr, true);
    EXPECT_EQ(log.Logged(), std::vector<std::string>{"Can't open a.fsh for writing"});
    // An operation's flagged line reaches the list the same way.
    EXPECT_FALSE(fsh.Import("x", nullptr));
    EXPECT_EQ(log.Logged().back(), "File not open");
    EXPECT_EQ(log.Logged().size(), 2u);
}

TEST(FshReport, LogListWithoutTargetIsSilent) {
    g_fshReport.SetStyle(ReportStyle::LogList);
    // With no list to write to, even an error is dropped and does not fall back to standard
    // output.
    g_pFshLog = nullptr;
    testing::internal::CaptureStdout();
    g_fshReport.Line("File not open", true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
