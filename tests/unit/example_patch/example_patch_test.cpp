// The example patch of the release archive (its folder Examples, copied into Teams) does what its comments say when
// Kickora's built-in interpreter runs it: with Kickora's folder inside the game folder, install-h.bat puts the team's
// home kit and crest into the game's archives and keeps the originals, cleanup-h.bat takes the originals back, and the
// away scripts do the same for the away kit. Every script runs without an error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/patch_check.h"
#include "fsh/fsh_file.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/core_recorders.h"
#include "tests/support/script_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kExampleDir = KICKORA_EXAMPLE_DIR;
const std::string kPatch = "FIFA 2001/Kickora/Teams/Example Team";

// The scripts as the package ships them: every line ends in CR LF.
std::string ShippedScript(const std::string& team, const std::string& name) {
    const std::string text = ReadFileString(kExampleDir + "/" + team + "/" + name);
    std::string shipped;
    for (char ch : text) {
        if (ch == '\r') continue;
        if (ch == '\n') shipped += '\r';
        shipped += ch;
    }
    return shipped;
}

std::vector<unsigned char> Bytes(const FshBytes& bytes) { return std::vector<unsigned char>(bytes.begin(), bytes.end()); }

// A picture's room in the archive, which after a rebuild may run on past its data into padding.
FshBytes PictureOf(const std::string& archive, const char* pszId) {
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeRead)) return {};
    const FshEntry* pEntry = fsh.GetEntry(fsh.FindId(pszId));
    if (!pEntry) return {};
    const std::vector<unsigned char> file = ReadFileBytes(archive);
    const size_t nStart = static_cast<size_t>(pEntry->m_nOffset);
    return FshBytes(file.begin() + static_cast<long>(nStart), file.begin() + static_cast<long>(nStart + pEntry->m_nSize));
}

// The picture holds these bytes first; what follows is the padding a rebuild may leave.
::testing::AssertionResult Holds(const FshBytes& room, const FshBytes& picture) {
    if (room.size() >= picture.size() && std::equal(picture.begin(), picture.end(), room.begin()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the picture's room of " << room.size() << " bytes does not begin with the "
                                         << picture.size() << " bytes expected";
}

std::vector<unsigned char> EntryOf(const std::string& archive, const std::string& name) {
    const std::vector<unsigned char> file = ReadFileBytes(archive);
    const DecodedBig big = DecodeBig(file);
    for (size_t i = 0; i < big.entries.size(); ++i)
        if (big.entries[i].name == name) return big.DataOf(file, i);
    return {};
}

class ExamplePatch : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* pszFolder : {"FIFA 2001", "FIFA 2001/data", "FIFA 2001/Kickora", "FIFA 2001/Kickora/Teams",
                                      kPatch.c_str()})
            ASSERT_TRUE(PlatMakeDir(pszFolder)) << pszFolder;
        m_homeKit = FshPicture(64, 1);
        m_awayKit = FshPicture(64, 2);
        FshFixture kits;
        kits.entries = {{"kh01", std::nullopt, m_homeKit}, {"ka01", std::nullopt, m_awayKit}};
        ASSERT_TRUE(WriteFshBytes(m_kits, BuildFsh(kits)));
        m_crest = PatternBytes(48, 3);
        BigFixture crests;
        crests.Add("crest_h.fsh", m_crest).Add("crest_a.fsh", PatternBytes(48, 4));
        EXPECT_TRUE(WriteBigFixture(m_crests, crests));
        // The patch's own files; the home kit is larger than the game's, so the archive is rebuilt.
        WriteFileBytes(kPatch + "/home.fsh", Bytes(FshPicture(96, 7)));
        WriteFileBytes(kPatch + "/away.fsh", Bytes(FshPicture(64, 8)));
        WriteFileBytes(kPatch + "/crest_h.fsh", PatternBytes(40, 9));
    }

    // Runs one shipped script in its folder, as the script runner does; gives the lines it logged.
    std::vector<std::string> Run(const std::string& team, const std::string& name, const std::string& folder) {
        const std::string back = m_dir.Path();
        EXPECT_TRUE(PlatChangeDir(folder.c_str())) << folder;
        CScriptHarness harness;
        EXPECT_TRUE(harness.RunText(ShippedScript(team, name), name));
        PlatChangeDir(back.c_str());
        return harness.m_log.m_lines;
    }

    CTempDir m_dir;
    const std::string m_kits = "FIFA 2001/data/kits.fsh";
    const std::string m_crests = "FIFA 2001/data/crests.big";
    FshBytes m_homeKit, m_awayKit;
    std::vector<unsigned char> m_crest;
};

TEST_F(ExamplePatch, HomeInstallPutsKitAndCrestInAndCleanupTakesTheOriginalsBack) {
    EXPECT_EQ(Run("Example Team", "install-h.bat", kPatch),
              (std::vector<std::string>{"Example Team: installing the home kit", "Example Team: home kit installed"}));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "kh01"), FshPicture(96, 7)));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "ka01"), m_awayKit));
    EXPECT_TRUE(Holds(PictureOf("FIFA 2001/data/kits.org", "kh01"), m_homeKit)) << "the original archive is kept";
    EXPECT_EQ(EntryOf(m_crests, "crest_h.fsh"), PatternBytes(40, 9));
    EXPECT_EQ(EntryOf("FIFA 2001/data/crests.org", "crest_h.fsh"), m_crest) << "the original crest is kept";

    // A second install, as after a switch that kept the home team, must not overwrite the kept originals.
    Run("Example Team", "install-h.bat", kPatch);
    EXPECT_TRUE(Holds(PictureOf("FIFA 2001/data/kits.org", "kh01"), m_homeKit));
    EXPECT_EQ(EntryOf("FIFA 2001/data/crests.org", "crest_h.fsh"), m_crest);

    EXPECT_EQ(Run("Example Team", "cleanup-h.bat", kPatch),
              (std::vector<std::string>{"Example Team: taking the home kit back out"}));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "kh01"), m_homeKit));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "ka01"), m_awayKit));
    EXPECT_EQ(EntryOf(m_crests, "crest_h.fsh"), m_crest);
    EXPECT_FALSE(PlatFileExists("FIFA 2001/data/crest_h.fsh")) << "the crest taken out for the cleanup is removed";
    EXPECT_EQ(ReadFileBytes(kPatch + "/crest_h.fsh"), PatternBytes(40, 9)) << "the patch's own crest stays";
}

TEST_F(ExamplePatch, AwayInstallPutsTheAwayKitInAndCleanupTakesItBack) {
    EXPECT_EQ(Run("Example Team", "install-a.bat", kPatch),
              (std::vector<std::string>{"Example Team: installing the away kit", "Example Team: away kit installed"}));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "ka01"), FshPicture(64, 8)));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "kh01"), m_homeKit));
    EXPECT_EQ(Run("Example Team", "cleanup-a.bat", kPatch),
              (std::vector<std::string>{"Example Team: taking the away kit back out"}));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "ka01"), m_awayKit));
}

TEST_F(ExamplePatch, AMissingKitPictureIsNamedInTheLogAndTheGamesKitStays) {
    ASSERT_TRUE(PlatDeleteFile((kPatch + "/away.fsh").c_str()));
    EXPECT_EQ(Run("Example Team", "install-a.bat", kPatch),
              (std::vector<std::string>{"Example Team: installing the away kit",
                                        "Example Team: away.fsh is missing in the patch folder"}));
    EXPECT_TRUE(Holds(PictureOf(m_kits, "ka01"), m_awayKit));
}

// Kickora's folder beside the game instead of inside it: the scripts say so, fail on nothing (no error line), and
// never claim the kit installed.
TEST_F(ExamplePatch, OutsideTheGameFolderTheScriptsSaySoAndClaimNothing) {
    const std::string elsewhere = "Kickora/Teams/Example Team";
    for (const char* pszFolder : {"Kickora", "Kickora/Teams", elsewhere.c_str()})
        ASSERT_TRUE(PlatMakeDir(pszFolder)) << pszFolder;
    WriteFileBytes(elsewhere + "/home.fsh", Bytes(FshPicture(96, 7)));
    WriteFileBytes(elsewhere + "/away.fsh", Bytes(FshPicture(64, 8)));
    WriteFileBytes(elsewhere + "/crest_h.fsh", PatternBytes(40, 9));
    const std::string notFound =
        "Example Team: ..\\..\\..\\data\\kits.fsh not found - put the Kickora folder into the game folder";
    EXPECT_EQ(Run("Example Team", "install-h.bat", elsewhere),
              (std::vector<std::string>{"Example Team: installing the home kit", notFound}));
    EXPECT_EQ(Run("Example Team", "install-a.bat", elsewhere),
              (std::vector<std::string>{"Example Team: installing the away kit", notFound}));
    EXPECT_EQ(Run("Example Team", "cleanup-h.bat", elsewhere),
              (std::vector<std::string>{"Example Team: taking the home kit back out"}));
    EXPECT_EQ(Run("Example Team", "cleanup-a.bat", elsewhere),
              (std::vector<std::string>{"Example Team: taking the away kit back out"}));
}

TEST_F(ExamplePatch, NeutralScriptsOnlySayWhatTheyDo) {
    ASSERT_TRUE(PlatMakeDir("FIFA 2001/Kickora/Teams/Neutral"));
    const std::vector<unsigned char> kitsBefore = ReadFileBytes(m_kits);
    for (const char* pszScript : {"install-h.bat", "install-a.bat", "cleanup-h.bat", "cleanup-a.bat"}) {
        const std::string side = std::string(pszScript).find("-h") != std::string::npos ? "home" : "away";
        EXPECT_EQ(Run("Neutral", pszScript, "FIFA 2001/Kickora/Teams/Neutral"),
                  (std::vector<std::string>{"Neutral: no " + side + " patch for this team"}))
            << pszScript;
    }
    EXPECT_EQ(ReadFileBytes(m_kits), kitsBefore);
}

TEST_F(ExamplePatch, TheCheckFindsNothingInIt) {
    // A patch written by hand for people to copy: the check must give no false alarm on it.
    SetLanguage(kLangEnglish);
    ASSERT_TRUE(PlatMakeDir("FIFA 2001/Kickora/Teams/Neutral"));
    for (const char* pszScript : {"install-h.bat", "install-a.bat", "cleanup-h.bat", "cleanup-a.bat"}) {
        WriteFileText(kPatch + "/" + pszScript, ShippedScript("Example Team", pszScript));
        WriteFileText(std::string("FIFA 2001/Kickora/Teams/Neutral/") + pszScript, ShippedScript("Neutral", pszScript));
    }
    CCheckSetup setup;
    setup.appDir = m_dir.Path() + "/FIFA 2001/Kickora";
    setup.gameDir = m_dir.Path() + "/FIFA 2001";
    CLogRecorder report;
    const CCheckSummary summary = CheckPatches(setup, report);
    EXPECT_EQ(summary.nPatches, 2);
    EXPECT_EQ(summary.nFindings, 0) << ::testing::PrintToString(report.m_lines);
}

}  // namespace
