// REM [LINK] run by the engine, through to a real .lnk on the desktop.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/shell_link.h"
#include "tests/support/script_scenario.h"
#include "tests/programs/win_probe.h"

namespace {

// Runs one REM [LINK] line through the script engine and checks that a shortcut file of that name
// appears on the desktop, then removes it.
TEST(LinkCommandWin, ScriptLinePutsALinkOnTheDesktop) {
    CTempDir dir;
    char desktop[260];
    ASSERT_TRUE(PlatGetDesktopFolder(desktop, sizeof(desktop)));
    const std::string name = "KickoraTestLink" + std::to_string(ProbeProcessId());
    const std::string file = std::string(desktop) + "\\" + name + ".lnk";
    // A leftover of the same name would make the check pass without a new link.
    PlatDeleteFile(file.c_str());

    CScriptHarness harness;
    ASSERT_TRUE(harness.RunText("REM [LINK] " + name + " tools\\viewer.exe\r\n"));
    EXPECT_TRUE(harness.m_log.m_lines.empty());
    const std::vector<unsigned char> bytes = ReadFileBytes(file);
    ASSERT_GE(bytes.size(), 4u) << file;
    // The explicit length 4 keeps the zero bytes, at which the literal would otherwise end.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), std::string("\x4C\0\0\0", 4));
    EXPECT_TRUE(PlatDeleteFile(file.c_str()));
}

}  // namespace
