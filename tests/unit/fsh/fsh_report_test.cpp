#include <gtest/gtest.h>

#include "fsh/fsh_file.h"
#include "fsh/fsh_report.h"
#include "tests/unit/fsh/fsh_capture.h"

namespace {

TEST(FshReport, ConsolePrintsEveryLineAndMarksErrors) {
    CFshConsoleCapture capture;
    CFshFile fsh;
    fsh.ReportLine("Rebuilding file...", false);
    fsh.ReportLine("File not open", true);
    fsh.ReportLine(nullptr, true);
    EXPECT_EQ(capture.Text(), "Rebuilding file...\r\nERROR: File not open\r\n");
}

TEST(FshReport, ConsoleWritesToStandardOutputByDefault) {
    SetFshReportStyle(FshReportStyle::Console);
    testing::internal::CaptureStdout();
    FshReportLine("abc", true);
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    SetFshReportStyle(FshReportStyle::LogList);
    EXPECT_EQ(out, "ERROR: abc\r\n");
}

TEST(FshReport, LogListGetsOnlyErrorsWithoutPrefix) {
    CFshLogRecorder log;
    CFshFile fsh;
    fsh.ReportLine("Queueing abcd (4 bytes)...", false);
    fsh.ReportLine("Can't open a.fsh for writing", true);
    fsh.ReportLine(nullptr, true);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Can't open a.fsh for writing"});
    // An operation's flagged line reaches the list the same way.
    EXPECT_FALSE(fsh.Import("x", nullptr));
    EXPECT_EQ(log.lines.back(), "File not open");
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(FshReport, LogListWithoutTargetIsSilent) {
    SetFshReportStyle(FshReportStyle::LogList);
    g_pFshLog = nullptr;
    testing::internal::CaptureStdout();
    FshReportLine("File not open", true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
