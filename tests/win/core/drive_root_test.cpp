// A program folder at a drive root is kept as "C:", which by itself names the folder last current on that drive.
// The settings file and the folder left current after a switch must be the root's, not the patch folder's that
// the switch entered last. Drive C: is the one of this build's private Wine prefix.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/patcher.h"
#include "core/settings.h"
#include "platform/files.h"
#include "tests/support/patch_world.h"
#include "tests/support/switch_report_lines.h"

namespace {
// A team folder on the root of C:, removed again with everything the test left there.
class CRootTeam {
public:
    CRootTeam() : m_name("kt" + std::to_string(std::random_device()() % 100000000u)) {
        m_bMadeTeams = !PlatIsDirectory("C:\\Teams") && PlatMakeDir("C:\\Teams");
        m_bReady = PlatMakeDir(Folder().c_str());
        if (m_bReady) WriteFileText(Folder() + "\\install-h.bat", "@ECHO OFF\r\nECHO " + m_name + " install-h\r\n");
    }
    ~CRootTeam() {
        PlatChangeDir("C:\\");
        for (const std::string& file : {Folder() + "\\install-h.bat", Folder() + "\\Kickora.cfg",
                                        std::string("C:\\Teams\\Kickora.cfg"), std::string("C:\\Kickora.cfg")})
            PlatDeleteFile(file.c_str());
        PlatRemoveDir(Folder().c_str());
        if (m_bMadeTeams) PlatRemoveDir("C:\\Teams");
    }
    std::string Folder() const { return "C:\\Teams\\" + m_name; }

    const std::string m_name;
    bool m_bMadeTeams;
    bool m_bReady;
};

TEST(DriveRootTest, SettingsFileAndCurrentFolderAreTheRootsAfterASwitch) {
    if (FileExistsAt("C:\\Kickora.cfg")) GTEST_SKIP() << "C:\\Kickora.cfg belongs to someone else";
    CPatchWorld w;
    CRootTeam team;
    if (!team.m_bReady) GTEST_SKIP() << "the root of C: is not writable";
    SafeCopy(w.m_settings.m_szAppDir, sizeof(w.m_settings.m_szAppDir), "C:");
    ASSERT_TRUE(PlatChangeDir("C:\\"));

    w.m_patcher.Switch(team.m_name.c_str(), "", "", true);

    EXPECT_EQ(
        WithoutSwitchReport(w.m_log.m_lines),
        (std::vector<std::string>{"Executing: " + team.Folder() + "\\install-h.bat", team.m_name + " install-h"}));
    EXPECT_TRUE(FileExistsAt("C:\\Kickora.cfg"));
    EXPECT_FALSE(FileExistsAt(team.Folder() + "\\Kickora.cfg"));
    char szCurrent[kMaxPath] = {};
    ASSERT_TRUE(PlatGetCurrentDir(szCurrent, sizeof(szCurrent)));
    EXPECT_STREQ(szCurrent, "C:\\");

    // Loading from a folder below the root finds the same file.
    ASSERT_TRUE(PlatChangeDir("C:\\Teams"));
    CSettings loaded;
    SafeCopy(loaded.m_szAppDir, sizeof(loaded.m_szAppDir), "C:");
    loaded.Load();
    EXPECT_TRUE(loaded.m_bConfigFound);
    EXPECT_EQ(loaded.m_szHome, team.m_name);
}
}  // namespace
