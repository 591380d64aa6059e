#include <gtest/gtest.h>

#include "common/text.h"

namespace {

TEST(Text, SafeCopyCutsAndTerminates) {
    char buf[5];
    EXPECT_TRUE(SafeCopy(buf, sizeof(buf), "abcd"));
    EXPECT_STREQ(buf, "abcd");
    EXPECT_FALSE(SafeCopy(buf, sizeof(buf), "abcdef"));
    EXPECT_STREQ(buf, "abcd");
    EXPECT_FALSE(SafeAppend(buf, sizeof(buf), "x"));
    SafeCopy(buf, sizeof(buf), "ab");
    EXPECT_TRUE(SafeAppend(buf, sizeof(buf), "cd"));
    EXPECT_STREQ(buf, "abcd");
}

TEST(Text, OnlyAsciiLettersFold) {
    EXPECT_EQ(CompareNoCase("Team.FSH", "team.fsh"), 0);
    EXPECT_NE(CompareNoCase("\xC4", "\xE4"), 0);  // umlauts are other bytes, compared exactly
    EXPECT_NE(CompareNoCase("[", "{"), 0);
    EXPECT_EQ(CompareNoCaseN("abcdXY", "ABCDzz", 4), 0);
    EXPECT_LT(CompareNoCase("ab", "abc"), 0);
}

}  // namespace
