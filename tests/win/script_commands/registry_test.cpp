// The registry read against keys written into each view of a real (Wine) registry.
#include <gtest/gtest.h>

#include <string>

#include "platform/registry.h"
#include "tests/programs/win_probe.h"

namespace {

// Each case has a key of its own: the cases run as parallel processes against one registry.
std::string KeyBase() {
    // Works only while a test is current, as current_test_info() is null otherwise. It is still
    // set during TearDown, so the key deleted there is the one the test body wrote.
    return std::string("Software\\KickoraTests\\") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

class RegistryViews : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so no keys stay behind in the shared registry.
    void TearDown() override { ProbeDeleteMachineTree(KeyBase()); }
};

TEST_F(RegistryViews, ThirtyTwoBitViewIsAskedFirstThenSixtyFour) {
    // One key in both views shows which is asked first; the other two, each in a single view, show
    // that either is enough.
    const std::string both = KeyBase() + "\\Both";
    const std::string only64 = KeyBase() + "\\Only64";
    const std::string only32 = KeyBase() + "\\Only32";
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits32, both, "Install Dir", "C:\\From32"));
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits64, both, "Install Dir", "C:\\From64"));
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits64, only64, "Install Dir", "C:\\Only64"));
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits32, only32, "Install Dir", "C:\\Only32"));

    char buf[260];
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, both.c_str(), "Install Dir", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "C:\\From32");
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, only64.c_str(), "Install Dir", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "C:\\Only64");
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, only32.c_str(), "Install Dir", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "C:\\Only32");
    // The key exists but the value doesn't. The buffer still holds "C:\Only32" from the read
    // before, so the empty string below shows that a failed read clears it.
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, only32.c_str(), "Missing", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, (KeyBase() + "\\NoKey").c_str(), "Install Dir", buf,
                                        sizeof(buf)));
}

TEST_F(RegistryViews, ValuesThatDoNotFitOrAreNotTextAreRefused) {
    const std::string key = KeyBase() + "\\Kinds";
    // With its terminator this needs 11 bytes and is refused for the 8-byte buffer rather than cut
    // short; "0123456" needs exactly 8 and fits.
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits64, key, "Long", "0123456789"));
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits64, key, "Fits", "0123456"));
    // The last argument makes this an expandable string, which the read must return with
    // %SystemRoot% already replaced.
    ASSERT_TRUE(ProbeWriteMachineString(ProbeView::Bits64, key, "Expand", "%SystemRoot%\\x", true));
    ASSERT_TRUE(ProbeWriteMachineNumber(ProbeView::Bits64, key, "Number", 5));

    char small[8];
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Long", small, sizeof(small)));
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Fits", small, sizeof(small)));
    EXPECT_STREQ(small, "0123456");
    char buf[260];
    // The buffer is large enough here, so the refusal is due to the value's type.
    EXPECT_FALSE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Number", buf, sizeof(buf)));
    ASSERT_TRUE(PlatReadRegistryString(RegRoot::LocalMachine, key.c_str(), "Expand", buf, sizeof(buf)));
    EXPECT_EQ(buf, ProbeExpandEnvironment("%SystemRoot%\\x"));
}

}  // namespace
