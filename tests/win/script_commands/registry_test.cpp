// The registry read against keys written into each view of a real (Wine) registry.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/registry.h"

namespace {

const char kKeyBase[] = "Software\\KickoraTests\\Registry";

void WriteValue(REGSAM view, const std::string& key, const char* pszName, DWORD type, const std::string& data) {
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr, &hKey,
                              nullptr),
              ERROR_SUCCESS)
        << key;
    ASSERT_EQ(RegSetValueExA(hKey, pszName, 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                             static_cast<DWORD>(data.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(hKey);
}

class RegistryViews : public ::testing::Test {
protected:
    void TearDown() override {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Wow6432Node\\KickoraTests");
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\KickoraTests");
    }
};

TEST_F(RegistryViews, ThirtyTwoBitViewIsAskedFirstThenSixtyFour) {
    const std::string both = std::string(kKeyBase) + "\\Both";
    const std::string only64 = std::string(kKeyBase) + "\\Only64";
    const std::string only32 = std::string(kKeyBase) + "\\Only32";
    WriteValue(KEY_WOW64_32KEY, both, "Install Dir", REG_SZ, "C:\\From32");
    WriteValue(KEY_WOW64_64KEY, both, "Install Dir", REG_SZ, "C:\\From64");
    WriteValue(KEY_WOW64_64KEY, only64, "Install Dir", REG_SZ, "C:\\Only64");
    WriteValue(KEY_WOW64_32KEY, only32, "Install Dir", REG_SZ, "C:\\Only32");

    char buf[260];
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, both.c_str(), "Install Dir", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "C:\\From32");
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, only64.c_str(), "Install Dir", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "C:\\Only64");
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, only32.c_str(), "Install Dir", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "C:\\Only32");
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, only32.c_str(), "Missing", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, "Software\\KickoraTests\\NoKey", "Install Dir", buf,
                                        sizeof(buf)));
}

TEST_F(RegistryViews, ValuesThatDoNotFitOrAreNotTextAreRefused) {
    const std::string key = std::string(kKeyBase) + "\\Kinds";
    WriteValue(KEY_WOW64_64KEY, key, "Long", REG_SZ, "0123456789");
    WriteValue(KEY_WOW64_64KEY, key, "Fits", REG_SZ, "0123456");
    WriteValue(KEY_WOW64_64KEY, key, "Expand", REG_EXPAND_SZ, "%SystemRoot%\\x");
    HKEY hKey = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_WRITE | KEY_WOW64_64KEY, &hKey), ERROR_SUCCESS);
    const DWORD dw = 5;
    RegSetValueExA(hKey, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dw), sizeof(dw));
    RegCloseKey(hKey);

    char small[8];
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Long", small, sizeof(small)));
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Fits", small, sizeof(small)));
    EXPECT_STREQ(small, "0123456");
    char buf[260];
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Number", buf, sizeof(buf)));
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Expand", buf, sizeof(buf)));
    char expected[260];
    ExpandEnvironmentStringsA("%SystemRoot%\\x", expected, sizeof(expected));
    EXPECT_STREQ(buf, expected);
}

}  // namespace
