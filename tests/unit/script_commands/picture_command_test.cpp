// picture_command_test.cpp: "Pictor /p" in scripts puts a picture file into an archive's picture, as Pictor does;
// only its failures reach the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fsh/fsh_file.h"
#include "picture/image_files.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/fixtures/picture_writer.h"
#include "tests/support/script_scenario.h"

namespace {

using Lines = std::vector<std::string>;

class PictureCommand : public ::testing::Test {
protected:
    void SetUp() override {
        g_fshReport.SetStyle(ReportStyle::LogList);
        FshFixture f;
        f.entries = {{"kit1", std::nullopt, BuildRecord({0x7D, 8, 8})}};
        m_before = BuildFsh(f);
        ASSERT_TRUE(WriteFshBytes("kits.fsh", m_before));
        std::vector<uint8_t> png;
        ASSERT_TRUE(EncodePng(FixtureImage(8, 8), png));
        WriteFileBytes("kit.png", png);
        ASSERT_TRUE(EncodePng(FixtureImage(8, 9), png));
        WriteFileBytes("tall.png", png);
    }
    void TearDown() override { g_pFshLog = nullptr; }

    Lines Run(const std::string& script) {
        CScriptHarness harness;
        EXPECT_TRUE(harness.RunText(script));
        return harness.m_log.m_lines;
    }

    CTempDir m_dir;
    FshBytes m_before;
};

}  // namespace

TEST_F(PictureCommand, PutsThePictureInItsRecordsFormat) {
    EXPECT_EQ(Run("Pictor /P kits.fsh kit1 kit.png\r\n"), Lines{});
    const FshBytes after = ReadFileBytes("kits.fsh");
    ASSERT_EQ(after.size(), m_before.size());
    const CPictureImage image = FixtureImage(8, 8);
    // 32-bit pixels are stored B, G, R, A right behind the record's 16 header bytes at offset 24.
    EXPECT_EQ(after[24 + 16], image.m_rgba[2]);
    EXPECT_EQ(after[24 + 16 + 4 * 9 + 3], image.m_rgba[4 * 9 + 3]);
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 40, m_before.begin()));
}

TEST_F(PictureCommand, AFailureIsLoggedAndChangesNothing) {
    EXPECT_EQ(Run("Pictor /p kits.fsh kit1 tall.png\r\n"),
              Lines{"Converting tall.png for kit1...tall.png is 8x9, picture kit1 is 8x8"});
    EXPECT_EQ(ReadFileBytes("kits.fsh"), m_before);
    // Too few words: nothing at all, as for the other switches.
    EXPECT_EQ(Run("Pictor /p kits.fsh kit1\r\n"), Lines{});
    EXPECT_EQ(ReadFileBytes("kits.fsh"), m_before);
}
