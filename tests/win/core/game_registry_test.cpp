// The game folder from the registry: read access only, the 32-bit view (where the game's installer writes)
// before the 64-bit one. The keys are written into this build's private Wine prefix.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/patcher.h"

namespace {
const std::string kKey = "\"HKLM\\Software\\EA SPORTS\\FIFA 2001\"";

int Reg(const std::string& args) {
    return std::system(("reg " + args + " >NUL 2>&1").c_str());
}

void SetInstallDir(const std::string& value, const char* pszView) {
    ASSERT_EQ(Reg("add " + kKey + " /v \"Install Dir\" /d \"" + value + "\" /f " + pszView), 0);
}

void DeleteKey(const char* pszView) {
    Reg("delete " + kKey + " /f " + pszView);
}

std::string ReadGameDir() {
    char szDir[260];
    std::memset(szDir, 'x', sizeof(szDir));
    CPatcher::ReadGameDir(szDir, 259);
    EXPECT_EQ(szDir[259], '\0');
    return szDir;
}

// One test for the whole sequence: the key is shared by every process of the prefix.
TEST(GameRegistryTest, ReadsTheInstallDirOf32BitViewFirstThenThe64BitView) {
    DeleteKey("/reg:32");
    DeleteKey("/reg:64");
    EXPECT_EQ(ReadGameDir(), "");

    SetInstallDir("C:\\Games\\Sixty Four", "/reg:64");
    EXPECT_EQ(ReadGameDir(), "C:\\Games\\Sixty Four");

    SetInstallDir("C:\\Games\\FIFA 2001", "/reg:32");
    EXPECT_EQ(ReadGameDir(), "C:\\Games\\FIFA 2001");

    const std::string longValue = "C:\\" + std::string(297, 'g');
    SetInstallDir(longValue, "/reg:32");
    EXPECT_EQ(ReadGameDir(), longValue.substr(0, 259));

    // Over the 1024-byte read buffer: the game counts as not installed.
    DeleteKey("/reg:64");
    SetInstallDir("C:\\" + std::string(1100, 'g'), "/reg:32");
    EXPECT_EQ(ReadGameDir(), "");

    DeleteKey("/reg:32");
    EXPECT_EQ(ReadGameDir(), "");
}
}  // namespace
