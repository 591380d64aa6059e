// Patch folder paths: names from the game's files must not lead out of the patch folders.
#include <gtest/gtest.h>

#include <string>

#include "core/patch_folder.h"
#include "platform/files.h"

namespace {
TEST(PatchFolderTest, FormsTeamAndDivisionFolders) {
    char szOut[kMaxPath];
    ASSERT_TRUE(FormPatchFolder("C:\\K", "Bayern", false, szOut));
    EXPECT_STREQ(szOut, "C:\\K\\Teams\\Bayern");
    ASSERT_TRUE(FormPatchFolder("C:", "Bundesliga", true, szOut));
    EXPECT_STREQ(szOut, "C:\\_Bundesliga");
    ASSERT_TRUE(FormPatchFolder("C:\\K", "1. FC Koeln", false, szOut));
    EXPECT_STREQ(szOut, "C:\\K\\Teams\\1. FC Koeln");
}

TEST(PatchFolderTest, RefusesNamesThatAreNoPlainFolderName) {
    for (const char* pszName : {"", ".", "..", "...", "..\\Windows", "a\\b", "a/b", "C:x", "\\Teams"}) {
        SCOPED_TRACE(pszName);
        char szOut[kMaxPath] = "unchanged";
        EXPECT_FALSE(FormPatchFolder("C:\\K", pszName, false, szOut));
        EXPECT_STREQ(szOut, "");
    }
    char szOut[kMaxPath];
    EXPECT_TRUE(FormPatchFolder("C:\\K", ".hidden", false, szOut));
    EXPECT_TRUE(FormPatchFolder("C:\\K", "A.C. Milan", false, szOut));
}

// A save holding ". ." gives the team name ". " once its final full stop is dropped; Windows reads "Teams\. " as
// Teams itself, so such a name has no patch folder of its own.
TEST(PatchFolderTest, DotsAndBlanksNameNoFolder) {
    for (const char* pszName : {". ", ".. ", ". .", " ", "  .  "}) {
        SCOPED_TRACE(std::string("\"") + pszName + "\"");
        char szOut[kMaxPath] = "unchanged";
        EXPECT_FALSE(FormPatchFolder("C:\\K", pszName, false, szOut));
        EXPECT_STREQ(szOut, "");
    }
    char szOut[kMaxPath];
    EXPECT_TRUE(FormPatchFolder("C:\\K", "a .", false, szOut));
}

TEST(PatchFolderTest, RefusesPathsOverTheLimit) {
    char szOut[kMaxPath];
    const std::string appDir = "C:\\" + std::string(240, 'k');
    EXPECT_TRUE(FormPatchFolder(appDir.c_str(), "Bayern", false, szOut));     // 243 + 7 + 6 = 256
    EXPECT_FALSE(FormPatchFolder(appDir.c_str(), "Real Madrid C.F.", false, szOut));
    EXPECT_STREQ(szOut, "");
}
}  // namespace
