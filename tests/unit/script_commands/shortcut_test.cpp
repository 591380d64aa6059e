// REM [LINK]: the target and working folder handed to the shell, and when a shortcut is made at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "platform/files.h"
#include "script/shortcut_paths.h"
#include "script/shortcut_sink.h"
#include "tests/support/script_scenario.h"

namespace {

TEST(ShortcutPaths, TargetAndWorkingFolder) {
    struct Case {
        const char* pszDir;
        const char* pszRel;
        const char* pszTarget;
        const char* pszWorkDir;
    };
    const Case cases[] = {
        {"C:\\K\\Teams\\X", "tools\\viewer.exe", "C:\\K\\Teams\\X\\tools\\viewer.exe", "C:\\K\\Teams\\X\\tools"},
        {"C:\\", "a.exe", "C:\\a.exe", "C:\\"},
        {"C:\\K\\", "a.exe", "C:\\K\\a.exe", "C:\\K"},
        {"C:\\K", "..\\up.exe", "C:\\K\\..\\up.exe", "C:\\K\\.."},
        // Only a backslash separates: a slash stays inside the name.
        {"C:\\K", "tools/v.exe", "C:\\K\\tools/v.exe", "C:\\K"},
        {"\\\\server\\share", "x.exe", "\\\\server\\share\\x.exe", "\\\\server\\share"},
        // The target is always joined to the current folder, even when it names a drive itself.
        {"C:\\K", "D:\\x.exe", "C:\\K\\D:\\x.exe", "C:\\K\\D:\\"},
    };
    for (const Case& c : cases) {
        char szTarget[kMaxPath];
        char szWorkDir[kMaxPath];
        ASSERT_TRUE(MakeShortcutPaths(c.pszDir, c.pszRel, szTarget, szWorkDir)) << c.pszDir << " " << c.pszRel;
        EXPECT_STREQ(szTarget, c.pszTarget);
        EXPECT_STREQ(szWorkDir, c.pszWorkDir);
    }
}

TEST(ShortcutPaths, RefusesWhatDoesNotFitOrHasNoFolder) {
    char szTarget[kMaxPath];
    char szWorkDir[kMaxPath];
    const std::string dir = "C:\\" + std::string(250, 'd');
    // 253 + 1 + 5 = 259 characters fit, one more does not.
    EXPECT_TRUE(MakeShortcutPaths(dir.c_str(), "a.exe", szTarget, szWorkDir));
    EXPECT_EQ(std::string(szTarget).size(), 259u);
    EXPECT_FALSE(MakeShortcutPaths(dir.c_str(), "ab.exe", szTarget, szWorkDir));
    EXPECT_STREQ(szTarget, "");
    // The only backslash at the very start is no place to cut.
    EXPECT_FALSE(MakeShortcutPaths("", "a.exe", szTarget, szWorkDir));

    char szLink[kMaxPath];
    ASSERT_TRUE(MakeShortcutFile("C:\\Users\\u\\Desktop", "Viewer", szLink));
    EXPECT_STREQ(szLink, "C:\\Users\\u\\Desktop\\Viewer");
    // 18 + 1 + 240 = 259 characters fit, one more does not.
    EXPECT_TRUE(MakeShortcutFile("C:\\Users\\u\\Desktop", std::string(240, 'n').c_str(), szLink));
    EXPECT_FALSE(MakeShortcutFile("C:\\Users\\u\\Desktop", std::string(241, 'n').c_str(), szLink));
    EXPECT_STREQ(szLink, "");
}

class CRecordingSink : public IShortcutSink {
public:
    struct Record {
        std::string link, target, workDir;
        bool operator==(const Record& o) const {
            return link == o.link && target == o.target && workDir == o.workDir;
        }
    };
    bool GetDesktopFolder(char* pszOut, int nSize) override {
        if (!m_bHaveDesktop) return false;
        return SafeCopy(pszOut, static_cast<size_t>(nSize), "D:\\Desk");
    }
    bool CreateShortcut(const char* pszLink, const char* pszTarget, const char* pszWorkDir) override {
        m_records.push_back({pszLink, pszTarget, pszWorkDir});
        return true;
    }
    bool m_bHaveDesktop = true;
    std::vector<Record> m_records;
};

class LinkCommand : public ::testing::Test {
protected:
    void SetUp() override { SetShortcutSink(&m_sink); }
    void TearDown() override { SetShortcutSink(nullptr); }

    // Runs the script and returns the current folder it ran in, as the engine sees it.
    std::string Run(const std::string& script) {
        char szDir[kMaxPath];
        EXPECT_TRUE(PlatGetCurrentDir(szDir, sizeof(szDir)));
        EXPECT_TRUE(m_harness.RunText(script));
        EXPECT_TRUE(m_harness.m_log.m_lines.empty());
        return szDir;
    }

    CRecordingSink m_sink;
    CScriptHarness m_harness;
};

TEST_F(LinkCommand, HandsTheValuesToTheDesktop) {
    CTempDir dir;
    const std::string cwd = Run("REM [LINK] Viewer tools\\viewer.exe ignored words\r\nREM [LINK] Viewer tools\\viewer.exe\r\n");
    const CRecordingSink::Record expected{"D:\\Desk\\Viewer", cwd + "\\tools\\viewer.exe", cwd + "\\tools"};
    // Running the same line twice writes the same shortcut again, so one remains.
    EXPECT_EQ(m_sink.m_records, (std::vector<CRecordingSink::Record>{expected, expected}));
    EXPECT_TRUE(m_harness.m_starter.m_starts.empty());
}

TEST_F(LinkCommand, LinesThatMakeNoShortcut) {
    CTempDir dir;
    Run("REM [LINK] Viewer\r\n"
        "REM [OPTION=\"undeclared\"]\r\n"
        "REM [LINK] Hidden tools\\hidden.exe\r\n"
        "REM [OPTION=\"GLOBAL\"]\r\n"
        "REM LINK Plain tools\\plain.exe\r\n");
    EXPECT_TRUE(m_sink.m_records.empty());
}

TEST_F(LinkCommand, NoDesktopMeansNoShortcut) {
    CTempDir dir;
    m_sink.m_bHaveDesktop = false;
    Run("REM [LINK] Viewer viewer.exe\r\n");
    EXPECT_TRUE(m_sink.m_records.empty());
}

}  // namespace
