/*
 * Runs a table of patterns and names through PlatWildcardMatch and compares the answers; a failing
 * row prints its own pattern and name.
 */
#include <gtest/gtest.h>

#include "platform/wildcard.h"

namespace {

struct Case {
    const char* pattern;
    const char* name;
    bool match;
};

// Recorded from the Windows file search rules: DOS_STAR, DOS_QM and DOS_DOT.
const Case kCases[] = {
    {"*", "abc.fsh", true},          {"*", "noext", true},
    {"*.*", "noext", true},          {"*.*", "a.b.c", true},
    {"*.fsh", "ABC.FSH", true},      {"*.fsh", "abc.fshx", false},
    {"*.fsh", "abc.fsh.bak", false}, {"*.fsh", "x.y.fsh", true},
    {"*.", "noext", true},           {"*.", "has.ext", false},
    {"a?c", "abc", true},            {"a?c", "ac", false},
    {"a?c", "a.c", false},           {"abc??", "abc", true},
    {"abc??", "abcde", true},        {"abc??", "abcdef", false},
    {"abc.*", "abc", true},          {"abc.*", "abc.txt", true},
    {"abc.*", "abcd.txt", false},    {"pic_ab??.raw", "pic_AB12.raw", true},
    {"?.bmp", "xy.bmp", false},      {"new.bmp", "NEW.BMP", true},
    {"*abc*", "xxabcxx", true},      {"*abc*", "xxabxx", false},
};

TEST(Wildcard, WindowsRules) {
    for (const Case& c : kCases)
        EXPECT_EQ(PlatWildcardMatch(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

}  // namespace
