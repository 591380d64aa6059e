// Splitting lines into words: quotes, bracketed tags, separators and the 256-token limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script_engine.h"
#include "script/tokenizer.h"

namespace {

// Checks how a script is cut into lines, a line into words, and where the text behind a given word
// begins. SplitLine fills a table inside the engine that the next call reuses, so the helper here
// copies the words out at once. On each call it also checks that the returned count agrees with
// m_nTokens and that the slots behind the last word are null. TextAfterToken needs no engine: it
// reads the raw line and has to count words by the same rules as SplitLine.
std::vector<std::string> Tokens(CScriptEngine& engine, const char* pszLine) {
    const int32_t nTokens = engine.SplitLine(pszLine);
    EXPECT_EQ(nTokens, engine.m_nTokens);
    std::vector<std::string> tokens;
    for (int32_t i = 0; i < nTokens; ++i) tokens.emplace_back(engine.m_apszTokens[i]);
    for (int32_t i = nTokens; i < MAX_TOKENS; ++i) EXPECT_EQ(engine.m_apszTokens[i], nullptr) << i;
    return tokens;
}

TEST(SplitLine, QuotesBracketsAndSeparators) {
    struct Case {
        const char* pszLine;
        std::vector<std::string> tokens;
    };
    // A quote or bracket is special only at the start of a word: x"y z" splits at the blank and
    // keeps its quotes. Empty quotes give no word. The character after a closing bracket is
    // swallowed as a separator, so [A][B] loses its second opening bracket and [x]y loses the y.
    const Case cases[] = {
        {"COPY  a.txt\tb.txt", {"COPY", "a.txt", "b.txt"}},
        {"  leading and trailing  ", {"leading", "and", "trailing"}},
        {"IF EXIST \"My File.txt\" ECHO x", {"IF", "EXIST", "My File.txt", "ECHO", "x"}},
        {"\"unterminated quote runs to the end", {"unterminated quote runs to the end"}},
        {"a \"\" b", {"a", "b"}},
        {"\"a\"b", {"a", "b"}},
        {"x\"y z\"", {"x\"y", "z\""}},
        {"REM [MENU] [ID=\"a b\"] \"Menu text\"", {"REM", "[MENU]", "[ID=\"a b\"]", "Menu text"}},
        {"[A][B]", {"[A]", "B]"}},
        {"[A] [B]", {"[A]", "[B]"}},
        {"[open tag without end", {"[open tag without end"}},
        {"[x]y", {"[x]"}},
        {"a[b] c", {"a[b]", "c"}},
    };
    // The cases share one engine, so a line with fewer words than the one before also shows that
    // old slots are cleared.
    CScriptEngine engine;
    for (const Case& c : cases) EXPECT_EQ(Tokens(engine, c.pszLine), c.tokens) << c.pszLine;
}

TEST(SplitLine, KeepsTheFirst256Words) {
    std::string line;
    // Words w256 to w299 are dropped without an error.
    for (int i = 0; i < 300; ++i) line += "w" + std::to_string(i) + " ";
    CScriptEngine engine;
    const std::vector<std::string> tokens = Tokens(engine, line.c_str());
    ASSERT_EQ(tokens.size(), 256u);
    EXPECT_EQ(tokens.front(), "w0");
    EXPECT_EQ(tokens.back(), "w255");
}

TEST(SplitLine, EmptyTextLeavesTheTableButBlanksClearIt) {
    CScriptEngine engine;
    ASSERT_EQ(engine.SplitLine("one two"), 2);
    // Empty and null text return 0 but leave m_nTokens at 2, so these calls cannot go through
    // Tokens, which expects the two to agree.
    EXPECT_EQ(engine.SplitLine(""), 0);
    EXPECT_EQ(engine.SplitLine(nullptr), 0);
    EXPECT_EQ(engine.m_nTokens, 2);
    EXPECT_STREQ(engine.m_apszTokens[1], "two");
    // A shorter line releases the tokens it does not reuse.
    EXPECT_EQ(Tokens(engine, "three"), std::vector<std::string>{"three"});
    EXPECT_EQ(engine.SplitLine("   "), 0);
    EXPECT_EQ(engine.m_nTokens, 0);
    EXPECT_EQ(engine.m_apszTokens[0], nullptr);
}

TEST(TextAfterToken, StartsAfterTheWordAndOneSeparator) {
    struct Case {
        const char* pszLine;
        int32_t nToken;
        const char* pszRest;
    };
    // The result is an offset into the line, and it lands on the terminator when nothing follows
    // or the word does not exist. In the line with empty quotes, word 1 is b, as the quotes do not
    // count. After [tag] the x is taken as the separator, so the rest begins with the blank.
    const Case cases[] = {
        {"ECHO hello", 0, "hello"},
        {"ECHO   three blanks", 0, "  three blanks"},
        {"ECHO", 0, ""},
        {"ECHO ", 0, ""},
        {"\"C:\\Program Files\\t.exe\" /s", 0, "/s"},
        {"\"unclosed /s", 0, ""},
        {"IF EXIST \"My File.txt\" COPY a b", 2, "COPY a b"},
        {"IF EXIST E ECHO x", 2, "ECHO x"},
        {"a \"\" b c", 1, "c"},
        {"[tag]x rest", 0, " rest"},
        {"only", 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.pszLine + TextAfterToken(c.pszLine, c.nToken), c.pszRest) << c.pszLine << " #" << c.nToken;
}

TEST(NextLine, DropsOnlyACarriageReturnBeforeTheLineFeed) {
    const std::string text = "one\r\ntwo\nthree\r\r\n\nlast";
    std::vector<std::string> lines;
    // The position carries over from call to call and must start at 0.
    size_t nPos = 0;
    const char* pLine = nullptr;
    size_t nLength = 0;
    while (NextLine(text.data(), text.size(), nPos, pLine, nLength)) lines.emplace_back(pLine, nLength);
    // Text after the last LF is no line; the loader adds CR LF so that it becomes one.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three\r", ""}));
}

}  // namespace
