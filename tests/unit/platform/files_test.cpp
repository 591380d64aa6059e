/*
 * Exercises the platform file calls on real files: folders, rename and replace, file identity,
 * temporary files and pattern search. Each test opens a CTempDir first and then works with
 * relative names, so the cases rely on that folder being the current one. Small marker contents
 * such as 'A' and 'B' are read back to show which file survived an operation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/find_files.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Files, BackslashPathsAndFolders) {
    CTempDir dir;
    ASSERT_TRUE(PlatMakeDir("sub"));
    // False can mean that the folder is already there, so a caller that just wants it to exist
    // can't take false as fatal.
    EXPECT_FALSE(PlatMakeDir("sub"));
    WriteFileText("sub\\a.txt", "hello");
    EXPECT_TRUE(PlatFileExists("sub\\a.txt"));
    EXPECT_TRUE(PlatIsDirectory("sub"));
    EXPECT_FALSE(PlatIsDirectory("sub\\a.txt"));
    ASSERT_TRUE(PlatChangeDir("sub"));
    EXPECT_EQ(ReadFileBytes("a.txt").size(), 5u);
    // The paths further down start at the temporary folder, and Windows does not remove a folder
    // that is some process's current one.
    ASSERT_TRUE(PlatChangeDir(".."));
    EXPECT_FALSE(PlatChangeDir("missing"));
    EXPECT_FALSE(PlatDeleteFile("sub"));
    EXPECT_TRUE(PlatDeleteFile("sub\\a.txt"));
    EXPECT_FALSE(PlatDeleteFile("sub\\a.txt"));
    EXPECT_TRUE(PlatRemoveDir("sub"));
}

TEST(Files, RenameNeverReplacesButReplaceDoes) {
    CTempDir dir;
    WriteFileText("a", "A");
    WriteFileText("b", "B");
    // A refused rename leaves both files in place: b still holds 'B', and a is still there to
    // become c below.
    EXPECT_EQ(PlatRenameFile("a", "b"), RenameResult::DestinationExists);
    EXPECT_EQ(ReadFileBytes("b")[0], 'B');
    EXPECT_EQ(PlatRenameFile("missing", "c"), RenameResult::Failed);
    EXPECT_EQ(PlatRenameFile("a", "c"), RenameResult::Ok);
    // c moves over the existing b, so b ends with the 'A' that began in a.
    EXPECT_TRUE(PlatReplaceFile("c", "b"));
    EXPECT_EQ(ReadFileBytes("b")[0], 'A');
    EXPECT_FALSE(FileExistsAt("c"));
}

TEST(Files, SameFileThroughOtherSpellings) {
    CTempDir dir;
    PlatMakeDir("sub");
    WriteFileText("sub\\a.fsh", "A");
    WriteFileText("b.fsh", "A");
    // The spellings differ as text, so comparing strings would give the wrong answer.
    EXPECT_TRUE(PlatSameFile("sub\\a.fsh", "sub\\..\\sub\\a.fsh"));
    EXPECT_TRUE(PlatSameFile("sub\\a.fsh", (dir.Path() + "/sub/a.fsh").c_str()));
    EXPECT_FALSE(PlatSameFile("sub\\a.fsh", "b.fsh"));  // same bytes, another file
    EXPECT_FALSE(PlatSameFile("sub\\a.fsh", "missing.fsh"));
}

TEST(Files, TempFilesAreUniqueAndCreated) {
    CTempDir dir;
    PlatMakeDir("out");
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        char path[kMaxPath];
        // The file exists on return, which keeps its name taken while the later rounds ask for
        // theirs.
        ASSERT_TRUE(PlatCreateTempFile("out\\", "ar", path));
        EXPECT_TRUE(FileExistsAt(path)) << path;
        const char* name = std::strrchr(path, '\\');
        ASSERT_NE(name, nullptr) << path;
        EXPECT_EQ(std::strncmp(name + 1, "ar", 2), 0) << path;
        names.insert(path);
    }
    EXPECT_EQ(names.size(), 20u);
    char path[kMaxPath];
    EXPECT_FALSE(PlatCreateTempFile("missing", "ar", path));
}

TEST(FindFiles, MatchesSkipsDotsAndReportsSizes) {
    CTempDir dir;
    PlatMakeDir("pics");
    // A folder whose name fits the pattern, to show that folders are reported too and marked by
    // bDirectory.
    PlatMakeDir("pics\\sub.bmp");
    WriteFileText("pics\\abcd.bmp", std::string(96, 'x'));
    WriteFileText("pics\\xy.bmp", "12");
    WriteFileText("pics\\other.txt", "");
    std::vector<PlatFoundFile> found;
    ASSERT_TRUE(PlatFindFiles("pics\\*.bmp", found));
    std::set<std::string> files, folders;
    for (const PlatFoundFile& f : found) {
        (f.bDirectory ? folders : files).insert(f.szName);
        if (!std::strcmp(f.szName, "abcd.bmp")) {
            EXPECT_EQ(f.nSizeLow, 96u);
        }
    }
    EXPECT_EQ(files, (std::set<std::string>{"abcd.bmp", "xy.bmp"}));
    EXPECT_EQ(folders, (std::set<std::string>{"sub.bmp"}));
    // The list still holds three entries here, so the check below proves that a search without
    // matches empties it.
    EXPECT_FALSE(PlatFindFiles("pics\\*.gif", found));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(PlatFindFiles("missing\\*", found));
}

TEST(FindFiles, EmptyFolderStillFindsItsDots) {
    CTempDir dir;
    PlatMakeDir("empty");
    std::vector<PlatFoundFile> found;
    // The dot entries count as a match but are left out of the list, so true does not promise a
    // result.
    EXPECT_TRUE(PlatFindFiles("empty\\*", found));
    EXPECT_TRUE(found.empty());
}

}  // namespace
