// The launcher file that stands in for a shortcut where there is no Windows shell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/shell_link.h"
#include "tests/support/script_scenario.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class CEnvVar {
public:
    // The old value is copied before setenv runs, because setenv may invalidate the pointer getenv
    // returned. m_bHadOld tells an unset variable from one set to an empty string, so the
    // destructor can remove the former again.
    CEnvVar(const char* pszName, const std::string& value) : m_name(pszName) {
        const char* pszOld = std::getenv(pszName);
        m_bHadOld = pszOld != nullptr;
        if (pszOld) m_old = pszOld;
        setenv(pszName, value.c_str(), 1);
    }
    ~CEnvVar() {
        if (m_bHadOld)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    bool m_bHadOld = false;
};

TEST(PosixDesktop, UserDirsFileThenHomeDesktop) {
    CTempDir dir;
    CEnvVar home("HOME", dir.Path());
    CEnvVar config("XDG_CONFIG_HOME", dir.Path() + "/cfg");
    char buf[kMaxPath];
    // cfg does not exist yet, so there is no user-dirs.dirs to read and the answer falls back to
    // HOME plus /Desktop.
    ASSERT_TRUE(PlatGetDesktopFolder(buf, sizeof(buf)));
    EXPECT_EQ(buf, dir.Path() + "/Desktop");

    PlatMakeDir("cfg");
    // The comment and the documents entry are passed over, $HOME is replaced and the trailing
    // slash is dropped.
    WriteFileText("cfg/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch/\"\n");
    ASSERT_TRUE(PlatGetDesktopFolder(buf, sizeof(buf)));
    EXPECT_EQ(buf, dir.Path() + "/Schreibtisch");

    WriteFileText("cfg/user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/desk\"\n");
    ASSERT_TRUE(PlatGetDesktopFolder(buf, sizeof(buf)));
    EXPECT_STREQ(buf, "/srv/desk");
}

TEST(PosixDesktop, LauncherFileQuotesTheProgramAndIsReplaced) {
    CTempDir dir;
    ASSERT_TRUE(PlatCreateShortcut("Viewer", "/old/x", "/old"));
    // In the Exec line backslashes of the path turn into slashes, % is doubled, and the quote and
    // $ each get two backslashes: one level for the quoted argument, one for the file's string
    // values.
    ASSERT_TRUE(PlatCreateShortcut("Viewer", "/k\\My Patch\\100%\\vi\"ew$.exe", "/k\\My Patch"));
    EXPECT_EQ(ReadFileString("Viewer.desktop"),
              "[Desktop Entry]\nType=Application\nName=Viewer\n"
              "Exec=\"/k/My Patch/100%%/vi\\\\\"ew\\\\$.exe\"\nPath=/k/My Patch\n");
    // A line break in the target would split the Exec line, so the call fails and leaves no file.
    EXPECT_FALSE(PlatCreateShortcut("Bad", "/k/a\nb", "/k"));
    EXPECT_FALSE(FileExistsAt("Bad.desktop"));
    EXPECT_FALSE(PlatCreateShortcut("missing\\Viewer", "/k/a", "/k"));
}

}  // namespace
