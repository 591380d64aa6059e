// The posix backend splits a program's parameter text as the Windows C runtime would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/posix/command_line.h"

namespace {

TEST(SplitCommandLine, FollowsTheWindowsRuntimeRules) {
    struct Case {
        const char* pszParams;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"  a \t b  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"y z\"w", {"xy zw"}},
        {"\"\"", {""}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"a\\b c\\\\", {"a\\b", "c\\\\"}},
        {"\\\"q\\\"", {"\"q\""}},
        {"\"c:\\dir\\\\\" next", {"c:\\dir\\", "next"}},
        {"\"open quote", {"open quote"}},
        {"/s /d=\"x y\"", {"/s", "/d=x y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.pszParams), c.words) << c.pszParams;
    // Null counts as no parameters.
    EXPECT_TRUE(SplitCommandLine(nullptr).empty());
}

}  // namespace
