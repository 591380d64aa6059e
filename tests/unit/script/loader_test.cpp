// Loading scripts: the text as read, menu and title lines, the item table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "script/script_engine.h"
#include "tests/support/script_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

// One expected table entry. A null string here demands a null field, which is not the same as an
// empty text. The checked state has no field because ExpectItem demands 1 for each item, even one
// with ITEM_NOCHECK.
struct ExpectedItem {
    const char* pszId;  // null: no identifier
    const char* pszText;
    const char* pszSkip;
    int32_t nGroup;
    int32_t nParent;
    uint32_t nFlags;
};

void ExpectItem(CScriptEngine& engine, int32_t nIndex, const ExpectedItem& expected, const std::string& context) {
    SCOPED_TRACE(context);
    CScriptItem* pItem = engine.GetItem(nIndex);
    // Leaves this function on failure before the pointer is used, while the caller's loop goes on
    // with its next line. The trace above adds that script line to the messages.
    ASSERT_NE(pItem, nullptr);
    // Both pointers are tested before strcmp, so a null on one side is a mismatch and not a crash.
    auto same = [](const char* pszActual, const char* pszExpected) {
        return pszExpected ? pszActual && std::strcmp(pszActual, pszExpected) == 0 : pszActual == nullptr;
    };
    EXPECT_TRUE(same(pItem->m_pszId, expected.pszId)) << (pItem->m_pszId ? pItem->m_pszId : "(null)");
    EXPECT_TRUE(same(pItem->m_pszText, expected.pszText)) << (pItem->m_pszText ? pItem->m_pszText : "(null)");
    EXPECT_TRUE(same(pItem->m_pszSkip, expected.pszSkip)) << (pItem->m_pszSkip ? pItem->m_pszSkip : "(null)");
    EXPECT_EQ(pItem->m_nGroup, expected.nGroup);
    EXPECT_EQ(pItem->m_nParent, expected.nParent);
    EXPECT_EQ(pItem->m_nFlags, expected.nFlags);
    EXPECT_EQ(pItem->m_bChecked, 1);
}

// The last word is the text even if it looks like a tag: with [NOCHECK] at the end it becomes the
// text and sets no flag. GROUP skips blanks, takes a sign and stops at the first other character,
// so " -7x" gives -7, nothing gives 0 and 99999999999 is held at INT32_MAX. When ID occurs twice
// the later one wins. An empty SKIP sets its flag but leaves the string null.
TEST(LoadMenu, OneLineGivesOneItem) {
    const std::string longValue(256, 'v');
    // 255 characters and the NUL just fill the field. The string must outlive the table below,
    // because a row keeps its c_str() as a bare pointer.
    const std::string maxValue(255, 'v');
    struct Case {
        std::string line;
        ExpectedItem item;
    };
    const Case cases[] = {
        {"rem [menu] [id=\"a\"] \"Text\"", {"a", "Text", nullptr, 0, -1, 0}},
        {"REM [MENU] [ID=\"ball\"] [GROUP=2] [SKIP=\"no ball\"] \"New ball\"",
         {"ball", "New ball", "no ball", 2, -1, ITEM_GROUP | ITEM_SKIP}},
        {"REM [MENU] [ID=\"a\"] [NOCHECK]", {"a", "[NOCHECK]", nullptr, 0, -1, 0}},
        {"REM [MENU] [NOCHECK] [ID=\"a\"] T", {"a", "T", nullptr, 0, -1, ITEM_NOCHECK}},
        {"REM [MENU] [GROUP=3] T", {nullptr, "T", nullptr, 3, -1, ITEM_GROUP}},
        {"REM [MENU] [GROUP=\"3\"] T", {nullptr, "T", nullptr, 3, -1, ITEM_GROUP}},
        {"REM [MENU] [GROUP= -7x] T", {nullptr, "T", nullptr, -7, -1, ITEM_GROUP}},
        {"REM [MENU] [GROUP=] T", {nullptr, "T", nullptr, 0, -1, ITEM_GROUP}},
        {"REM [MENU] [GROUP=99999999999] T", {nullptr, "T", nullptr, INT32_MAX, -1, ITEM_GROUP}},
        {"REM [MENU] [ID=ball] [ID=\"\"] [SKIP=\"\"] T", {nullptr, "T", nullptr, 0, -1, ITEM_SKIP}},
        {"REM [MENU] [UNKNOWN] [ID=\"x\"] [ID=\"y\"] T", {"y", "T", nullptr, 0, -1, 0}},
        {"REM [MENU] [ID=\"" + maxValue + "\"] T", {maxValue.c_str(), "T", nullptr, 0, -1, 0}},
        // A value the 256-byte field cannot hold is a tag written wrongly.
        {"REM [MENU] [ID=\"" + longValue + "\"] [SKIP=\"" + longValue + "\"] T", {nullptr, "T", nullptr, 0, -1, 0}},
    };
    CTempDir dir;
    for (const Case& c : cases) {
        WriteFileText("s.bat", c.line + "\r\n");
        CScriptEngine engine;
        ASSERT_TRUE(engine.Load("s.bat"));
        EXPECT_EQ(engine.m_nItems, 1) << c.line;
        // Skipped after a wrong count, when index 0 may be missing or belong to something else.
        if (engine.m_nItems == 1) ExpectItem(engine, 0, c.item, c.line);
    }
}

// Such lines are passed over without an error, so Load still succeeds. REMARK and [MENUS] show
// that both words must match in full.
TEST(LoadMenu, LinesThatDeclareNothing) {
    const char* lines[] = {
        "REM [MENU] \"Text\"",               // three words
        " REM [MENU] [ID=\"a\"] \"T\"",        // not in the first column
        "REM\t[MENU] [ID=\"a\"] \"T\"",        // a tab is not the blank after REM
        "REMARK [MENU] [ID=\"a\"] \"T\"",
        "ECHO [MENU] [ID=\"a\"] \"T\"",
        "REM [MENUS] [ID=\"a\"] \"T\"",
    };
    CTempDir dir;
    for (const char* pszLine : lines) {
        WriteFileText("s.bat", std::string(pszLine) + "\r\n");
        CScriptEngine engine;
        ASSERT_TRUE(engine.Load("s.bat"));
        EXPECT_EQ(engine.m_nItems, 0) << pszLine;
    }
}

TEST(LoadMenu, ParentIsTheLatestEarlierItemOfThatName) {
    CTempDir dir;
    WriteFileText("s.bat",
                  "REM [MENU] [ID=\"x\"] one\r\n"
                  "REM [MENU] [ID=\"X\"] two\r\n"
                  "REM [MENU] [PARENT=\"x\"] child\r\n"
                  "REM [MENU] [PARENT=\"nobody\"] orphan\r\n"
                  "REM [MENU] [ID=\"self\"] [PARENT=\"self\"] own\r\n"
                  "REM [MENU] [ID=\"later\"] [PARENT=\"later2\"] before\r\n"
                  "REM [MENU] [ID=\"later2\"] after\r\n");
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("s.bat"));
    ASSERT_EQ(engine.m_nItems, 7);
    // The child finds the item at index 1, the nearer of the two named x, with case ignored. The
    // item self does not count as its own parent, and later2 is declared too late for the line
    // that names it.
    const int32_t expected[] = {-1, -1, 1, -1, -1, -1, -1};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(engine.GetItem(i)->m_nParent, expected[i]) << i;
    EXPECT_EQ(engine.GetItem(-1), nullptr);
    EXPECT_EQ(engine.GetItem(7), nullptr);
    // Lookups ignore case and take the first match; items without identifier are never found.
    EXPECT_EQ(engine.FindItem("x"), 0);
    EXPECT_EQ(engine.FindItem("SELF"), 4);
    // An empty name must not match the items that have no identifier.
    EXPECT_EQ(engine.FindItem(""), -1);
    EXPECT_EQ(engine.FindItem("child"), -1);
}

TEST(LoadMenu, TheTableHoldsAtMost256Items) {
    CTempDir dir;
    std::string text;
    // 300 lines for 256 places: the last 44 are dropped, and Load still succeeds.
    for (int i = 0; i < 300; ++i) text += "REM [MENU] [ID=\"i" + std::to_string(i) + "\"] t\r\n";
    WriteFileText("s.bat", text);
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("s.bat"));
    EXPECT_EQ(engine.m_nItems, MAX_ITEMS);
    EXPECT_STREQ(engine.GetItem(255)->m_pszId, "i255");
    // A full table makes AddItem return -1, which callers must not use as an index.
    EXPECT_EQ(engine.AddItem("more", "t", 0, nullptr, 0, nullptr), -1);
    // The next script starts with an empty table.
    WriteFileText("t.bat", "REM [MENU] [ID=\"fresh\"] t\r\n");
    ASSERT_TRUE(engine.Load("t.bat"));
    EXPECT_EQ(engine.m_nItems, 1);
    EXPECT_EQ(engine.FindItem("i0"), -1);
}

TEST(LoadTitle, LastTitleWinsAndSurvivesALoadWithoutTitle) {
    CTempDir dir;
    // An unquoted title is a single word, so "extra words" is lost. The third line has no title
    // word and leaves "Second" in place.
    WriteFileText("a.bat", "REM [TITLE] \"First title\"\r\nREM [TITLE] Second extra words\r\nREM [TITLE]\r\n");
    WriteFileText("b.bat", "ECHO no title\r\n");
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("a.bat"));
    EXPECT_STREQ(engine.m_pszTitle, "Second");
    // Load replaces the path but keeps the title if the new script has none; Unload is what clears
    // it.
    ASSERT_TRUE(engine.Load("b.bat"));
    EXPECT_STREQ(engine.m_pszTitle, "Second");
    EXPECT_STREQ(engine.m_pszPath, "b.bat");
    engine.Unload();
    EXPECT_EQ(engine.m_pszTitle, nullptr);
    EXPECT_EQ(engine.m_pszText, nullptr);
    EXPECT_EQ(engine.m_pszPath, nullptr);
    EXPECT_EQ(engine.m_nItems, 0);
}

TEST(LoadText, HoldsTheBytesAsReadThenCrLfNul) {
    CTempDir dir;
    // Ten bytes with a NUL and a 0xFF among them, given with their length so that the literal is
    // not cut at the NUL.
    const std::string content("REM x\nA\0B\xFF", 10);
    WriteFileText("s.bat", content);
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("s.bat"));
    // The size counts the file's own bytes and leaves out the three added ones, so the buffer is
    // readable for size + 3.
    ASSERT_EQ(engine.m_nTextSize, content.size());
    EXPECT_EQ(std::string(engine.m_pszText, content.size() + 3), content + std::string("\r\n\0", 3));

    WriteFileText("empty.bat", "");
    ASSERT_TRUE(engine.Load("empty.bat"));
    // Even an empty script has a line end and a NUL, so reading lines needs no special case for
    // it.
    EXPECT_EQ(std::string(engine.m_pszText, 3), std::string("\r\n\0", 3));
}

TEST(LoadText, FailuresChangeNothing) {
    CTempDir dir;
    WriteFileText("good.bat", "REM [MENU] [ID=\"kept\"] t\r\nREM [TITLE] kept\r\n");
    ASSERT_TRUE(PlatMakeDir("folder.bat"));
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("good.bat"));
    // After each failure the path, title and items still belong to good.bat, so Load must have the
    // new text in hand before it gives up the old script.
    const char* failing[] = {nullptr, "", "missing.bat", "folder.bat"};
    for (const char* pszPath : failing) {
        EXPECT_FALSE(engine.Load(pszPath)) << (pszPath ? pszPath : "(null)");
        EXPECT_STREQ(engine.m_pszPath, "good.bat");
        EXPECT_STREQ(engine.m_pszTitle, "kept");
        EXPECT_EQ(engine.FindItem("kept"), 0);
    }
}

TEST(LoadText, LineEndsAndTheLastLine) {
    CTempDir dir;
    // LF-only line ends keep every character; a last line without line end is read too.
    WriteFileText("s.bat", "REM [MENU] [ID=\"lf\"] text\nREM [MENU] [ID=\"crlf\"] text\r\nREM [MENU] [ID=\"end\"] last");
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("s.bat"));
    // Stops here on a wrong count, because GetItem returns null for an index outside the table.
    ASSERT_EQ(engine.m_nItems, 3);
    EXPECT_STREQ(engine.GetItem(0)->m_pszText, "text");
    EXPECT_STREQ(engine.GetItem(1)->m_pszText, "text");
    EXPECT_STREQ(engine.GetItem(2)->m_pszText, "last");
}

TEST(LoadText, ALineTooLongForTheBufferDeclaresNothing) {
    CTempDir dir;
    std::string fits = "REM [MENU] [ID=\"fits\"] ";
    // One line of LINE_MAX - 1 characters and one of LINE_MAX, to test both sides of the limit.
    // Shortened by one character the second would still be a valid declaration, so finding no
    // "long" proves that the whole line was dropped.
    fits += std::string(LINE_MAX - 1 - fits.size(), 't');
    std::string tooLong = "REM [MENU] [ID=\"long\"] ";
    tooLong += std::string(LINE_MAX - tooLong.size(), 't');
    WriteFileText("s.bat", fits + "\r\n" + tooLong + "\r\n");
    CScriptEngine engine;
    ASSERT_TRUE(engine.Load("s.bat"));
    EXPECT_EQ(engine.FindItem("fits"), 0);
    EXPECT_EQ(engine.FindItem("long"), -1);
}

}  // namespace
