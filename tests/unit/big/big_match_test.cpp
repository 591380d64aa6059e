/*
 * Checks how CBigFile::FindMatch compares a pattern with entry names and what its start index
 * does. The tests write an archive with WriteBigFixture, open it and compare the indices or names
 * that come back. Matches walks the open archive by feeding each hit plus one back in as the next
 * start, so expected lists follow the order in which names were added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "big/big_file.h"
#include "tests/fixtures/big_writer.h"
#include "tests/support/temp_dir.h"

namespace {

// Every name matched by the pattern, in the order FindMatch visits them.
std::vector<std::string> Matches(const CBigFile& big, const char* pattern) {
    std::vector<std::string> names;
    // After a hit on the final entry, i + 1 equals the entry count; FindMatch answers -1 for such
    // a start, which ends the loop.
    for (int i = big.FindMatch(pattern, 0); i >= 0; i = big.FindMatch(pattern, i + 1))
        names.push_back(big.GetEntry(i)->m_szName);
    return names;
}

TEST(BigFindMatch, BaseAndExtensionArePrefixTests) {
    CTempDir dir;
    BigFixture f;
    for (const char* name : {"abc.fsh", "ABCD", "abc", "ab.fsh", "a_c", "abc.x", "ac.x", "pic.FSHX", "pic.fs",
                             "abcd.fsh", "data\\x.y\\file", "dot."})
        f.Add(name, PatternBytes(1, 0));
    EXPECT_TRUE(WriteBigFixture("m.big", f));
    CBigFile big;
    ASSERT_TRUE(big.Open("m.big", 2));
    const std::vector<std::string> all = {"abc.fsh", "ABCD", "abc", "ab.fsh", "a_c", "abc.x", "ac.x", "pic.FSHX",
                                          "pic.fs", "abcd.fsh", "data\\x.y\\file", "dot."};
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // Base and extension are compared apart, without regard to case. "abc.fs" takes "abcd.fsh",
    // since both of its parts are prefixes, but not "abc", which has no extension to hold the 'f'.
    // "a?c.*" needs a 'c' in third place, so "ac.x" fails.
    const Case cases[] = {
        {"*", all},
        {"*.*", all},
        {"abc", {"abc.fsh", "ABCD", "abc", "abc.x", "abcd.fsh"}},
        {"a?c.*", {"abc.fsh", "ABCD", "abc", "a_c", "abc.x", "abcd.fsh"}},
        {"*.fsh", {"abc.fsh", "ab.fsh", "pic.FSHX", "abcd.fsh"}},
        // Names without '.' have an empty extension: only '?' passes there.
        {"*.?",
         {"abc.fsh", "ABCD", "abc", "ab.fsh", "a_c", "abc.x", "ac.x", "pic.FSHX", "pic.fs", "abcd.fsh", "data\\x.y\\file"}},
        {"abc.fs", {"abc.fsh", "abcd.fsh"}},
        {"ABC.FSH", {"abc.fsh", "abcd.fsh"}},
        {"a*z.fsh", {"abc.fsh", "ab.fsh", "abcd.fsh"}},  // characters after '*' are ignored
        {"data\\x", {"data\\x.y\\file"}},              // the last '.' of a name splits it, even in a folder
        {"dot.", {"dot."}},
        {"zzz", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Matches(big, c.pattern), c.expected) << c.pattern;
}

TEST(BigFindMatch, StartIndexNullAndClosed) {
    CTempDir dir;
    BigFixture f;
    f.Add("a.x", {}).Add("b.x", {}).Add("a.y", {});
    EXPECT_TRUE(WriteBigFixture("m.big", f));
    CBigFile big;
    EXPECT_EQ(big.FindMatch("*", 0), -1);
    ASSERT_TRUE(big.Open("m.big", 2));
    // Starting at 1 skips a.x, b.x does not match, and a.y is returned by its place in the whole
    // directory, not counted from the start.
    EXPECT_EQ(big.FindMatch("a", 1), 2);
    EXPECT_EQ(big.FindMatch("a", 3), -1);
    EXPECT_EQ(big.FindMatch("a", 100), -1);
    EXPECT_EQ(big.FindMatch(nullptr, 0), -1);
}

}  // namespace
