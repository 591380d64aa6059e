// COPY onto a destination that another program holds open: the old file stays, no temporary file is left.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/find_files.h"
#include "tests/support/script_scenario.h"

namespace {

TEST(CopyReplaceWin, HeldDestinationIsReportedAndKept) {
    struct Case {
        const char* pszName;
        DWORD dwShare;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Not even readable by others: the copy cannot start.
        {"no sharing", 0, {"Error coping a.txt"}},
        // Writable but not deletable: the copy is built and then cannot take the destination's place.
        {"no delete sharing", FILE_SHARE_READ | FILE_SHARE_WRITE, {"Error coping +gone (gone)", "Error coping a.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTempDir dir;
        WriteFileText("a.txt", "new");
        WriteFileText("b.txt", "old");
        HANDLE hHeld = CreateFileA("b.txt", GENERIC_READ, c.dwShare, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);

        CScriptHarness harness;
        EXPECT_TRUE(harness.RunText("COPY a.txt +gone b.txt\r\n", "t.bat"));
        CloseHandle(hHeld);
        EXPECT_EQ(harness.m_log.m_lines, c.lines);
        EXPECT_EQ(ReadFileString("b.txt"), "old");
        std::vector<PlatFoundFile> found;
        PlatFindFiles("*.tmp", found);
        EXPECT_TRUE(found.empty());
    }
}

}  // namespace
