// The two dialogs' portable rules: the settings dialog's mapping to and from the run options, and which
// patch folders the team dialog offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/settings_choices.h"
#include "core/team_choices.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

CRunOptions Options(bool bInternal, int32_t nShowMode, bool bStartGame, bool bAutoActivate, const char* pszShell) {
    CRunOptions options = {};
    options.m_bInternal = bInternal;
    options.m_nShowMode = nShowMode;
    options.m_bStartGame = bStartGame;
    options.m_bAutoActivate = bAutoActivate;
    SafeCopy(options.m_szShell, sizeof(options.m_szShell), pszShell);
    return options;
}

TEST(SettingsChoices, RecordToDialog) {
    struct Case {
        CRunOptions options;
        int nPatchWindow, nInterpreter, bStartGame, bAutoActivate;
    } const cases[] = {
        {Options(true, 0, false, false, "c:\\command.com"), 0, 0, 0, 0},
        {Options(false, 5, true, true, "d:\\4dos.com"), 1, 1, 1, 1},
        // Any show mode but 0 shows the window, as a file written elsewhere may hold another one.
        {Options(true, 1, false, true, ""), 1, 0, 0, 1},
        {Options(false, -3, true, false, ""), 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        const CSettingsChoices choices = ChoicesFromOptions(c.options);
        EXPECT_EQ(choices.m_nPatchWindow, c.nPatchWindow) << c.options.m_nShowMode;
        EXPECT_EQ(choices.m_nInterpreter, c.nInterpreter);
        EXPECT_EQ(choices.m_bStartGame, c.bStartGame);
        EXPECT_EQ(choices.m_bAutoActivate, c.bAutoActivate);
        EXPECT_STREQ(choices.m_szShell, c.options.m_szShell);
    }
}

TEST(SettingsChoices, DialogToRecordAfterOk) {
    struct Case {
        int nPatchWindow, nInterpreter, bStartGame, bAutoActivate;
        int32_t nShowMode;
        bool bInternal, bStart, bAuto;
    } const cases[] = {
        {0, 0, 0, 0, 0, true, false, false},
        {1, 1, 1, 1, 5, false, true, true},
        // No radio button checked counts as the second one; a check box stores any non-zero as set.
        {-1, -1, 2, 0, 5, false, true, false},
    };
    for (const Case& c : cases) {
        CSettingsChoices choices = {c.bStartGame, c.nPatchWindow, c.bAutoActivate, c.nInterpreter, "e:\\cmd.exe"};
        CRunOptions options = Options(true, 7, false, false, "old");
        ChoicesToOptions(choices, &options);
        EXPECT_EQ(options.m_nShowMode, c.nShowMode) << c.nPatchWindow;
        EXPECT_EQ(options.m_bInternal, c.bInternal);
        EXPECT_EQ(options.m_bStartGame, c.bStart);
        EXPECT_EQ(options.m_bAutoActivate, c.bAuto);
        EXPECT_STREQ(options.m_szShell, "e:\\cmd.exe");
    }
}

TEST(SettingsChoices, RoundTripKeepsEveryOption) {
    for (const CRunOptions& before : {Options(true, 0, true, false, "c:\\command.com"),
                                      Options(false, 5, false, true, std::string(259, 'p').c_str())}) {
        CRunOptions after = Options(!before.m_bInternal, 3, !before.m_bStartGame, !before.m_bAutoActivate, "x");
        ChoicesToOptions(ChoicesFromOptions(before), &after);
        EXPECT_EQ(after.m_bInternal, before.m_bInternal);
        EXPECT_EQ(after.m_nShowMode, before.m_nShowMode);
        EXPECT_EQ(after.m_bStartGame, before.m_bStartGame);
        EXPECT_EQ(after.m_bAutoActivate, before.m_bAutoActivate);
        EXPECT_STREQ(after.m_szShell, before.m_szShell);
    }
}

TEST(TeamChoices, TeamFolders) {
    struct Case {
        const char* pszName;
        FolderChoice expected;
    } const cases[] = {
        {"Bayern", FolderChoice::Offered},
        {"Real Madrid", FolderChoice::Offered},
        {"_Bundesliga", FolderChoice::NotAPatch},
        {".svn", FolderChoice::NotAPatch},
        {"", FolderChoice::NotAPatch},
        {"ABCDEFGHIJKLMNOPQRS", FolderChoice::Offered},        // 19: fits an installed name
        {"ABCDEFGHIJKLMNOPQRST", FolderChoice::NameTooLong},   // 20: cut, it would name another folder
        {"A very long team folder name", FolderChoice::NameTooLong},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyTeamFolder(c.pszName), c.expected) << '"' << c.pszName << '"';
    EXPECT_EQ(ClassifyTeamFolder(nullptr), FolderChoice::NotAPatch);
}

TEST(TeamChoices, DivisionFolders) {
    struct Case {
        const char* pszName;
        FolderChoice expected;
    } const cases[] = {
        {"_Bundesliga", FolderChoice::Offered},
        {"Bundesliga", FolderChoice::NotAPatch},
        {"_", FolderChoice::NotAPatch},                         // would be the empty name, "no patch"
        {"_ABCDEFGHIJKLMNOPQRS", FolderChoice::Offered},        // 19 after the '_'
        {"_ABCDEFGHIJKLMNOPQRST", FolderChoice::NameTooLong},
        {"__Second", FolderChoice::Offered},                    // the division's own name begins with '_'
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyDivisionFolder(c.pszName), c.expected) << '"' << c.pszName << '"';
    EXPECT_EQ(ClassifyDivisionFolder(nullptr), FolderChoice::NotAPatch);
}

// A program folder as a user fills it, and what the dialog makes of each entry. The search's order is the
// system's, so the offered lists are compared sorted; one name of each kind is too long, and the division's line
// comes first.
TEST(TeamChoices, ListsTheProgramFolder) {
    enum class Shown { Nothing, Division, Team, TooLong };
    struct Entry {
        const char* pszPath;
        bool bFolder;
        Shown shown;
        const char* pszShownAs;
    } const entries[] = {
        {"_Bundesliga", true, Shown::Division, "Bundesliga"},
        {"__Second", true, Shown::Division, "_Second"},
        {"_", true, Shown::Nothing, ""},
        {"_ABCDEFGHIJKLMNOPQRST", true, Shown::TooLong, "_ABCDEFGHIJKLMNOPQRST"},
        {"_Liga.txt", false, Shown::Nothing, ""},
        {"Liga2", true, Shown::Nothing, ""},
        {"Teams", true, Shown::Nothing, ""},
        {"Teams\\Alpha", true, Shown::Team, "Alpha"},
        {"Teams\\1. FC Koeln", true, Shown::Team, "1. FC Koeln"},
        {"Teams\\ABCDEFGHIJKLMNOPQRS", true, Shown::Team, "ABCDEFGHIJKLMNOPQRS"},
        {"Teams\\ABCDEFGHIJKLMNOPQRST", true, Shown::TooLong, "Teams\\ABCDEFGHIJKLMNOPQRST"},
        {"Teams\\_Liga", true, Shown::Nothing, ""},
        {"Teams\\.svn", true, Shown::Nothing, ""},
        {"Teams\\Beta.txt", false, Shown::Nothing, ""},
    };
    CTempDir dir;
    std::vector<std::string> divisions, teams, tooLong;
    for (const Entry& e : entries) {
        if (e.bFolder) {
            ASSERT_TRUE(PlatMakeDir(e.pszPath)) << e.pszPath;
        } else {
            WriteFileText(e.pszPath, "not a folder");
        }
        if (e.shown == Shown::Division) divisions.push_back(e.pszShownAs);
        if (e.shown == Shown::Team) teams.push_back(e.pszShownAs);
        if (e.shown == Shown::TooLong) tooLong.push_back(e.pszShownAs);
    }

    CTeamFolders lists = ListTeamFolders(dir.Path().c_str());
    for (std::vector<std::string>* pList : {&divisions, &teams, &lists.m_divisions, &lists.m_teams})
        std::sort(pList->begin(), pList->end());
    EXPECT_EQ(lists.m_divisions, divisions);
    EXPECT_EQ(lists.m_teams, teams);
    EXPECT_EQ(lists.m_tooLong, tooLong);

    // A program folder without patch folders offers nothing.
    lists = ListTeamFolders((dir.Path() + "\\Liga2").c_str());
    EXPECT_TRUE(lists.m_divisions.empty() && lists.m_teams.empty() && lists.m_tooLong.empty());
}

}  // namespace
