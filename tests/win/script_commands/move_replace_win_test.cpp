// MOVE onto a file that must not be replaced: the error line, both files as they were, no temporary file left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/find_files.h"
#include "tests/support/script_scenario.h"
#include "tests/programs/win_probe.h"

namespace {

TEST(MoveReplaceWin, ReadOnlyDestinationIsReportedAndKept) {
    CTempDir dir;
    WriteFileText("a.txt", "new");
    WriteFileText("b.txt", "old");
    ASSERT_TRUE(ProbeSetReadOnly("b.txt", true));
    // Wine run by the superuser lets it write into read-only files, and replace them, like any other.
    if (ProbeOpensForWriting("b.txt")) {
        ProbeSetReadOnly("b.txt", false);
        GTEST_SKIP() << "read-only files are writable for this account";
    }

    CScriptHarness harness;
    EXPECT_TRUE(harness.RunText("MOVE a.txt b.txt\r\n", "t.bat"));
    EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{"Error renaming a.txt"});
    EXPECT_EQ(ReadFileString("a.txt"), "new");
    EXPECT_EQ(ReadFileString("b.txt"), "old");
    EXPECT_TRUE(ProbeIsReadOnly("b.txt"));
    std::vector<PlatFoundFile> found;
    PlatFindFiles("*.tmp", found);
    EXPECT_TRUE(found.empty());
    ProbeSetReadOnly("b.txt", false);
}

}  // namespace
