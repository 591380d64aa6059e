// The whole cycle: switches whose patches change the game's archives and files, some with cleanups that undo
// only part of it, then the restore through the patcher: the game folder is as before the first switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "big/big_file.h"
#include "common/fault_seam.h"
#include "common/text.h"
#include "core/originals.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/patch_world.h"
#include "tests/support/script_scenario.h"
#include "tests/support/switch_report_lines.h"

namespace fs = std::filesystem;

namespace {

using Snapshot = std::map<std::string, std::string>;

// Every file below the folder with a hash of its bytes (FNV-1a, 64 bits), and its size.
Snapshot HashEveryFile(const std::string& folder) {
    Snapshot files;
    std::error_code ec;
    const fs::path root = FsPath(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ec)) {
        if (!entry.is_regular_file()) continue;
        uint64_t nHash = 1469598103934665603ull;
        const std::string bytes = ReadFileString(entry.path().string());
        for (unsigned char c : bytes) nHash = (nHash ^ c) * 1099511628211ull;
        files[fs::relative(entry.path(), root).generic_string()] =
            std::to_string(nHash) + " / " + std::to_string(bytes.size());
    }
    return files;
}

class RestoreCycle : public ::testing::Test {
protected:
    void SetUp() override {
        g_fshReport.SetStyle(ReportStyle::LogList);
        g_bigReport.SetStyle(ReportStyle::LogList);
        ASSERT_TRUE(PlatMakeDir((w.m_game + "\\data").c_str()));
        FshFixture faces;
        faces.entries = {{"ab12", 32, FshPicture(16, 1)}, {"cd34", 48, FshPicture(16, 2)}};
        ASSERT_TRUE(WriteFshBytes(w.m_game + "\\data\\faces.fsh", BuildFsh(faces)));
        BigFixture big;
        big.Add("a.dat", PatternBytes(8, 1)).Add("b.dat", PatternBytes(8, 2));
        EXPECT_TRUE(WriteBigFixture(w.m_game + "\\data\\data.big", big));
        WriteFileText(w.m_game + "\\data\\kits.dat", "the game's kits");
        w.WriteUserFile({{"Alpha", "Beta", ""}});

        // Alpha names the game folder relatively, Beta absolutely; Gamma's cleanups do nothing at all.
        AddTeam("Alpha", "..\\..\\..\\game", 16, 1, true);
        // A word that begins with '/' would be a switch: a posix root is written as '\', as on Windows's
        // current drive.
        std::string absolute = w.m_game;
        if (absolute[0] == '/') absolute[0] = '\\';
        AddTeam("Beta", absolute, 64, 2, true);
        AddTeam("Gamma", "..\\..\\..\\game", 40, 3, false);
    }

    // Home: a picture (of nPicture bytes: 16 fits in place, more needs a rebuild), a BIG entry that may need a
    // rebuild, and a file of its own that its cleanup deletes. Away: the game's kits set aside and replaced, a
    // picture copied in; its cleanup puts the kits back. Neither cleanup undoes the archives.
    void AddTeam(const std::string& name, const std::string& game, size_t nPicture, uint8_t nSeed, bool bCleans) {
        const std::string folder = w.m_prog + "\\Teams\\" + name;
        const std::string data = game + "\\data\\";
        ASSERT_TRUE(PlatMakeDir(folder.c_str()));
        ASSERT_TRUE(WriteFshBytes(folder + "\\home.pic", FshPicture(nPicture, nSeed)));
        FshFixture away;
        away.entries = {{"cd34", 24, FshPicture(16, static_cast<uint8_t>(nSeed + 10))}};
        ASSERT_TRUE(WriteFshBytes(folder + "\\away.fsh", BuildFsh(away)));
        WriteFileBytes(folder + "\\kit.dat", PatternBytes(nPicture * 3, nSeed));
        WriteFileText(folder + "\\install-h.bat", "Pictor /i " + data + "faces.fsh ab12 home.pic\r\n"
                                                  "Arcon /is " + data + "data.big kit.dat a.dat\r\n"
                                                  "COPY kit.dat " + data + "home_" + name + ".dat\r\n");
        WriteFileText(folder + "\\install-a.bat", "MOVE " + data + "kits.dat " + data + "kits.old\r\n"
                                                  "COPY kit.dat " + data + "kits.dat\r\n"
                                                  "Pictor /c " + data + "faces.fsh cd34 away.fsh cd34\r\n");
        WriteFileText(folder + "\\cleanup-h.bat", bCleans ? "DEL " + data + "home_" + name + ".dat\r\n" : "REM\r\n");
        WriteFileText(folder + "\\cleanup-a.bat",
                      bCleans ? "MOVE " + data + "kits.old " + data + "kits.dat\r\n" : "REM\r\n");
    }

    CPatchWorld w;
};

TEST_F(RestoreCycle, ThreeSwitchesThenRestoreGiveTheGameFolderAsBefore) {
    const Snapshot before = HashEveryFile(w.m_game);
    w.m_patcher.Switch("Alpha", "Beta", "", true);
    w.m_patcher.Switch("Beta", "Gamma", "", true);
    w.m_patcher.Switch("Gamma", "Alpha", "", true);
    ASSERT_NE(HashEveryFile(w.m_game), before);
    for (const std::string& line : WithoutSwitchReport(w.m_log.m_lines))
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    // Kept: the two archives and the kits file. Created and still there: Gamma's home file (its cleanup never
    // ran, Gamma is installed) and the kits set aside by Alpha; Alpha's and Beta's home files went with their
    // cleanups.
    const COriginalsCount count = CountOriginals(w.m_prog.c_str(), w.m_game.c_str());
    EXPECT_EQ(count.m_nPutBack, 3);
    EXPECT_EQ(count.m_nRemoved, 2);

    w.m_log.m_lines.clear();
    w.m_homeLabel.m_texts.clear();
    w.m_cleanupButton.m_enables.clear();
    w.m_patcher.RestoreOriginals();
    EXPECT_EQ(HashEveryFile(w.m_game), before);
    EXPECT_FALSE(PlatFileExists((w.m_prog + "\\Originals").c_str()));
    ASSERT_FALSE(w.m_log.m_lines.empty());
    EXPECT_EQ(w.m_log.m_lines.back(), "Original game files put back: 3, removed: 2");

    // The patches are forgotten, shown so and saved so.
    const CInstalledNames names = w.m_settings.GetInstalledNames();
    EXPECT_STREQ(names.m_szHome, "");
    EXPECT_STREQ(names.m_szAway, "");
    EXPECT_STREQ(names.m_szDivision, "");
    EXPECT_EQ(w.m_homeLabel.m_texts, std::vector<std::string>{""});
    EXPECT_EQ(w.m_cleanupButton.m_enables, std::vector<bool>{false});
    CSettings saved;
    SafeCopy(saved.m_szAppDir, sizeof(saved.m_szAppDir), w.m_prog.c_str());
    saved.Load();
    EXPECT_STREQ(saved.m_szHome, "");
    EXPECT_STREQ(saved.m_szAway, "");

    // A switch after the restore keeps again, from the restored state.
    w.m_patcher.Switch("Alpha", "Beta", "", true);
    EXPECT_EQ(CountOriginals(w.m_prog.c_str(), w.m_game.c_str()).m_nPutBack, 3);
}

// A restore that cannot put one file back (its replace refused) leaves the patches recorded, shown and saved as
// they were, says how many files remain, and a second restore finishes.
TEST_F(RestoreCycle, ARestoreThatDoesNotFinishKeepsTheInstalledPatches) {
    const Snapshot before = HashEveryFile(w.m_game);
    w.m_patcher.Switch("Alpha", "Beta", "", true);
    w.m_log.m_lines.clear();
    w.m_homeLabel.m_texts.clear();
    w.m_cleanupButton.m_enables.clear();
    SetFaultHook([](FaultPoint point, const char* pszWhat) {
        const std::string what = pszWhat;
        return point == FaultPoint::Replace && what.size() >= 8 && what.compare(what.size() - 8, 8, "kits.dat") == 0
                   ? FaultAction::Fail
                   : FaultAction::None;
    });
    w.m_patcher.RestoreOriginals();
    SetFaultHook(nullptr);

    ASSERT_FALSE(w.m_log.m_lines.empty());
    EXPECT_NE(std::find(w.m_log.m_lines.begin(), w.m_log.m_lines.end(), "Error restoring data\\kits.dat"),
              w.m_log.m_lines.end());
    EXPECT_EQ(w.m_log.m_lines.back(), "Original game files put back: 2, removed: 2, left for the next restore: 1");
    EXPECT_STREQ(w.m_settings.GetInstalledNames().m_szHome, "Alpha");
    EXPECT_STREQ(w.m_settings.GetInstalledNames().m_szAway, "Beta");
    EXPECT_TRUE(w.m_homeLabel.m_texts.empty());
    EXPECT_TRUE(w.m_cleanupButton.m_enables.empty());
    CSettings saved;
    SafeCopy(saved.m_szAppDir, sizeof(saved.m_szAppDir), w.m_prog.c_str());
    saved.Load();
    EXPECT_STREQ(saved.m_szHome, "Alpha");
    EXPECT_STREQ(saved.m_szAway, "Beta");
    EXPECT_EQ(CountOriginals(w.m_prog.c_str(), w.m_game.c_str()).m_nPutBack, 1);

    w.m_log.m_lines.clear();
    w.m_patcher.RestoreOriginals();
    EXPECT_EQ(w.m_log.m_lines.back(), "Original game files put back: 1, removed: 0");
    EXPECT_EQ(HashEveryFile(w.m_game), before);
    EXPECT_STREQ(w.m_settings.GetInstalledNames().m_szHome, "");
    EXPECT_EQ(w.m_homeLabel.m_texts, std::vector<std::string>{""});
}

}  // namespace
