// The external interpreter as users have it: Wine's own cmd.exe running a real batch file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/patcher.h"
#include "tests/support/patch_world.h"

namespace {
std::string FileText(const std::string& path) {
    std::string text;
    for (unsigned char c : ReadFileBytes(path))
        if (c != '\r' && c != '\n') text += static_cast<char>(c);
    return text;
}

TEST(CommandInterpreterTest, RunsTheBatchFileInThePatchFolderAndWaitsForItsEnd) {
    CPatchWorld w;
    const char* pszComSpec = std::getenv("ComSpec");
    ASSERT_NE(pszComSpec, nullptr);
    w.m_settings.m_bInternal = false;
    SafeCopy(w.m_settings.m_szShell, sizeof(w.m_settings.m_szShell), pszComSpec);
    const std::string folder = w.m_prog + "\\Teams\\Alpha";
    ASSERT_TRUE(PlatMakeDir(folder.c_str()));
    // record_args holds the batch file up for a while; "done.txt" exists only once the batch file has ended.
    SetEnv("KICKORA_RECORD", "");
    SetEnv("KICKORA_RECORD_DELAY_MS", "1000");
    WriteFileText(folder + "\\install-h.bat", "@echo off\r\necho %CD%> where.txt\r\n\"" +
                                                  ProgramPath(RECORD_ARGS_EXE) + "\"\r\necho done> done.txt\r\n");

    w.m_patcher.RunScript("install-h.bat", folder.c_str());
    SetEnv("KICKORA_RECORD_DELAY_MS", "");

    EXPECT_EQ(FileText(folder + "\\done.txt"), "done");
    EXPECT_EQ(CompareNoCase(FileText(folder + "\\where.txt").c_str(), folder.c_str()), 0)
        << FileText(folder + "\\where.txt");
    EXPECT_EQ(w.m_log.m_lines, std::vector<std::string>{"Executing: " + folder + "\\install-h.bat"});
}
}  // namespace
