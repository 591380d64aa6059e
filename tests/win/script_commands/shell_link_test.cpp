// Real shortcuts on the prefix's desktop, read back through the shell link object.
#include <gtest/gtest.h>

#include <string>

#include "platform/shell_link.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "tests/programs/win_probe.h"

namespace {

// Checks the desktop folder lookup and the writing of shortcuts against what the probe functions
// read back independently. The link tests pass a path without ".lnk" and look for the file with
// it, since PlatCreateShortcut adds the extension itself.
TEST(ShellLink, DesktopFolderComesFromShellFolders) {
    const std::string expected = ProbeShellFoldersDesktop();
    ASSERT_FALSE(expected.empty());
    char buf[260];
    ASSERT_TRUE(PlatGetDesktopFolder(buf, sizeof(buf)));
    EXPECT_EQ(buf, expected);
    // Room for three characters and the terminator, too little for a desktop path, so the call
    // must fail.
    char tiny[4];
    EXPECT_FALSE(PlatGetDesktopFolder(tiny, sizeof(tiny)));
}

TEST(ShellLink, WritesALinkFileThatLoadsBackAndIsReplaced) {
    CTempDir dir;
    const std::string target = dir.Path() + "\\tools\\viewer.exe";
    const std::string workDir = dir.Path() + "\\tools";
    char desktop[260];
    ASSERT_TRUE(PlatGetDesktopFolder(desktop, sizeof(desktop)));
    const std::string link = std::string(desktop) + "\\KickoraTestViewer" + std::to_string(ProbeProcessId());
    const std::string file = link + ".lnk";
    PlatDeleteFile(file.c_str());

    // Written first with other values under the same name: if the second call didn't replace the
    // file, the old target and folder would be read back below.
    ASSERT_TRUE(PlatCreateShortcut(link.c_str(), "C:\\elsewhere\\old.exe", "C:\\elsewhere"));
    ASSERT_TRUE(PlatCreateShortcut(link.c_str(), target.c_str(), workDir.c_str()));
    const std::vector<unsigned char> bytes = ReadFileBytes(file);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0x4C);
    EXPECT_EQ(bytes[1], 0x00);
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0x00);

    ProbeLink values;
    ASSERT_TRUE(ProbeLoadLink(file, values));
    EXPECT_EQ(values.target, target);
    EXPECT_EQ(values.workDir, workDir);
    EXPECT_EQ(values.arguments, "");
    EXPECT_TRUE(PlatDeleteFile(file.c_str()));
}

// A missing parent folder makes the call fail, and no link file appears.
TEST(ShellLink, NothingIsWrittenIntoAMissingFolder) {
    CTempDir dir;
    const std::string link = dir.Path() + "\\missing\\Viewer";
    EXPECT_FALSE(PlatCreateShortcut(link.c_str(), "C:\\a.exe", "C:\\"));
    EXPECT_FALSE(FileExistsAt(link + ".lnk"));
}

}  // namespace
