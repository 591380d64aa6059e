// COPY onto a device: NUL takes the bytes directly, with no temporary file to put in its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/find_files.h"
#include "tests/support/script_scenario.h"

namespace {

TEST(CopyDeviceWin, CopyToNulSucceeds) {
    for (const char* pszLine : {"COPY a.txt NUL\r\n", "COPY a.txt +a.txt nul\r\n"}) {
        SCOPED_TRACE(pszLine);
        CTempDir dir;
        WriteFileText("a.txt", "data");
        CScriptHarness harness;
        EXPECT_TRUE(harness.RunText(pszLine, "t.bat"));
        EXPECT_EQ(harness.m_log.m_lines, std::vector<std::string>{});
        std::vector<PlatFoundFile> found;
        PlatFindFiles("*.tmp", found);
        EXPECT_TRUE(found.empty());
    }
}

}  // namespace
