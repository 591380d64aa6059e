// The Windows twin of the keeper's names case: a name that Windows reads as another spelling of a game file
// (a trailing dot or blank, other letter case) is that file, so its original is kept and nothing is listed as
// created; the restore gives the file back under its one name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/originals.h"
#include "platform/files.h"
#include "tests/programs/win_probe.h"
#include "tests/support/patch_world.h"
#include "tests/support/script_scenario.h"

namespace {

using Lines = std::vector<std::string>;

TEST(OriginalsNamesWin, OtherSpellingsOfAGameFileAreThatFile) {
    const char* spellings[] = {"data\\names.txt. ", "data\\names.txt ", "DATA\\NAMES.TXT", "Data\\Names.txt.."};
    for (const char* pszSpelling : spellings) {
        SCOPED_TRACE(pszSpelling);
        CPatchWorld w;
        ASSERT_TRUE(PlatMakeDir((w.m_game + "\\data").c_str()));
        WriteFileText(w.m_game + "\\data\\names.txt", "ORIGINAL");
        const std::string patch = w.m_prog + "\\Teams\\A";
        ASSERT_TRUE(PlatMakeDir(patch.c_str()));
        WriteFileText(patch + "\\new.txt", "NEW");
        ASSERT_TRUE(PlatChangeDir(patch.c_str()));
        {
            COriginals originals(w.m_prog.c_str(), w.m_game.c_str());
            CScriptHarness harness;
            harness.m_engine.m_pFileGuard = &originals;
            EXPECT_TRUE(harness.RunText(std::string("COPY new.txt \"..\\..\\..\\game\\") + pszSpelling + "\"\r\n"));
            EXPECT_EQ(harness.m_log.m_lines, Lines{});
        }
        EXPECT_EQ(ProbeListFolder(w.m_game + "\\data"), Lines{"names.txt"});
        EXPECT_EQ(ReadFileString(w.m_game + "\\data\\names.txt"), "NEW");
        EXPECT_FALSE(FileExistsAt(w.m_prog + "\\Originals\\" + kCreatedListName));
        EXPECT_EQ(ReadFileString(w.m_prog + "\\Originals\\data\\names.txt"), "ORIGINAL");

        CLogRecorder log;
        EXPECT_EQ(RestoreOriginalFiles(w.m_prog.c_str(), w.m_game.c_str(), &log, nullptr), RestoreResult::Finished);
        EXPECT_EQ(ProbeListFolder(w.m_game + "\\data"), Lines{"names.txt"});
        EXPECT_EQ(ReadFileString(w.m_game + "\\data\\names.txt"), "ORIGINAL");
        EXPECT_FALSE(FileExistsAt(w.m_prog + "\\Originals"));
    }
}

}  // namespace
