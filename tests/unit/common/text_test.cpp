#include <gtest/gtest.h>

#include <string>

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

// The one way lines get their detail: appended within the buffer, cut at its end like every other line.
TEST(Text, AppendFormatAppendsAndCuts) {
    char line[kLineSize] = "Exporting a.dat... (3 Bytes)";
    AppendFormat(line, sizeof(line), "%s", "Invalid file name");
    EXPECT_STREQ(line, "Exporting a.dat... (3 Bytes)Invalid file name");

    char small[8] = "ab";
    AppendFormat(small, sizeof(small), "%d-%s", 12, "xyz");
    EXPECT_STREQ(small, "ab12-xy");  // 7 characters and the terminator
    AppendFormat(small, sizeof(small), "%s", "more");
    EXPECT_STREQ(small, "ab12-xy");

    char unterminated[4] = {'a', 'b', 'c', 'd'};
    AppendFormat(unterminated, sizeof(unterminated), "%s", "x");
    EXPECT_EQ(std::string(unterminated, 4), "abcd");  // nothing written past the buffer
    AppendFormat(nullptr, 4, "%s", "x");
    AppendFormat(small, 0, "%s", "x");
    EXPECT_STREQ(small, "ab12-xy");
}

}  // namespace
