// COPY onto a destination that another program holds open: the old file stays, no temporary file is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/find_files.h"
#include "tests/support/script_scenario.h"
#include "tests/programs/win_probe.h"

namespace {

TEST(CopyReplaceWin, HeldDestinationIsReportedAndKept) {
    struct Case {
        const char* pszName;
        ProbeShare share;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Not even readable by others: the copy cannot start.
        {"no sharing", ProbeShare::Nothing, {"Error coping a.txt"}},
        // Writable but not deletable: the copy is built and then cannot take the destination's place.
        {"no delete sharing", ProbeShare::ReadWrite, {"Error coping +gone (gone)", "Error coping a.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTempDir dir;
        WriteFileText("a.txt", "new");
        WriteFileText("b.txt", "old");
        void* pHeld = ProbeHoldOpen("b.txt", c.share);
        ASSERT_NE(pHeld, nullptr);

        CScriptHarness harness;
        EXPECT_TRUE(harness.RunText("COPY a.txt +gone b.txt\r\n", "t.bat"));
        ProbeRelease(pHeld);
        EXPECT_EQ(harness.m_log.m_lines, c.lines);
        EXPECT_EQ(ReadFileString("b.txt"), "old");
        std::vector<PlatFoundFile> found;
        PlatFindFiles("*.tmp", found);
        EXPECT_TRUE(found.empty());
    }
}

}  // namespace
