// Kickora.cfg: the 333-byte layout, what Load makes of short, damaged and foreign files, and safe saving.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/text.h"
#include "core/settings.h"
#include "lang/lang.h"
#include "platform/find_files.h"
#include "tests/support/temp_dir.h"

namespace {
using Bytes = std::vector<unsigned char>;

// A file as a writer of this layout stores it, built field by field.
Bytes GoldenFile() {
    // The offsets add up as 1 mark byte, three names of 20 bytes, 260 bytes of shell path (61 to
    // 320), 4 of show mode, 1 of key, 1 flag, 4 of language and 2 flags: 333. The zero fill
    // supplies the terminators and the upper bytes of both integers.
    Bytes b(333, 0);
    // The mark that the file is valid: with 0 here Load ignores all the rest.
    b[0] = 1;
    std::memcpy(&b[1], "Bayern", 6);
    std::memcpy(&b[21], "Real Madrid", 11);
    std::memcpy(&b[41], "Bundesliga", 10);
    std::memcpy(&b[61], "d:\\tools\\cmd.exe", 16);
    b[321] = 5;                                 // show mode 5, little-endian
    b[325] = 0x7B;                              // key F12
    b[326] = 1;                                 // start game
    b[327] = 10;                                // Spanish
    b[331] = 0;                                 // auto-activate
    b[332] = 0;                                 // external interpreter
    return b;
}

// Gives each test its own folder and a record that points at it. The tests read and write plain
// "Kickora.cfg" while the record uses the full path of the folder, so they count on CTempDir
// making its folder the current one.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(kLangEnglish);
        SafeCopy(s.m_szAppDir, sizeof(s.m_szAppDir), dir.Path().c_str());
    }
    // Several tests change the process-wide language, and Save stores it, so a leftover would show
    // up in later tests.
    void TearDown() override { SetLanguage(kLangEnglish); }
    CTempDir dir;
    CSettings s;
};

TEST_F(SettingsTest, SaveWritesTheLayoutByteForByte) {
    SafeCopy(s.m_szHome, sizeof(s.m_szHome), "Bayern");
    SafeCopy(s.m_szAway, sizeof(s.m_szAway), "Real Madrid");
    SafeCopy(s.m_szDivision, sizeof(s.m_szDivision), "Bundesliga");
    SafeCopy(s.m_szShell, sizeof(s.m_szShell), "d:\\tools\\cmd.exe");
    s.m_nShowMode = 5;
    s.m_nForceKey = 0x7B;
    s.m_bStartGame = true;
    s.m_bAutoActivate = false;
    s.m_bInternal = false;
    // The language is set through SetLanguage and not in the record: Save takes the one shown,
    // writes it and also puts it into m_nLanguage, as the last check proves.
    SetLanguage(kLangSpanish);
    s.Save();
    EXPECT_EQ(ReadFileBytes(dir.Path() + "\\Kickora.cfg"), GoldenFile());
    EXPECT_EQ(s.m_nLanguage, kLangSpanish);
}

TEST_F(SettingsTest, LoadReadsTheLayout) {
    // Written from the hand-built bytes and not by Save, so that a mistake made alike in Save and
    // Load cannot cancel itself out.
    WriteFileBytes("Kickora.cfg", GoldenFile());
    s.Load();
    EXPECT_TRUE(s.m_bConfigFound);
    EXPECT_STREQ(s.m_szHome, "Bayern");
    EXPECT_STREQ(s.m_szAway, "Real Madrid");
    EXPECT_STREQ(s.m_szDivision, "Bundesliga");
    EXPECT_STREQ(s.m_szShell, "d:\\tools\\cmd.exe");
    EXPECT_EQ(s.m_nShowMode, 5);
    EXPECT_EQ(s.m_nForceKey, 0x7B);
    EXPECT_TRUE(s.m_bStartGame);
    EXPECT_EQ(s.m_nLanguage, kLangSpanish);
    EXPECT_FALSE(s.m_bAutoActivate);
    EXPECT_FALSE(s.m_bInternal);
}

// The values of a record that no file has filled. The tests for missing, empty and invalid files
// share them, so a changed default has to be changed here as well.
void ExpectInitialValues(const CSettings& s) {
    EXPECT_STREQ(s.m_szShell, "c:\\command.com");
    EXPECT_STREQ(s.m_szHome, "");
    EXPECT_STREQ(s.m_szAway, "");
    EXPECT_STREQ(s.m_szDivision, "");
    EXPECT_EQ(s.m_nShowMode, 0);
    EXPECT_EQ(s.m_nForceKey, 109);
    EXPECT_FALSE(s.m_bStartGame);
    EXPECT_FALSE(s.m_bAutoActivate);
    EXPECT_TRUE(s.m_bInternal);
    EXPECT_EQ(s.m_nLanguage, 0);
}

// m_bConfigFound tells a missing file from one that exists but is ignored; the other fields look
// the same in both cases.
TEST_F(SettingsTest, MissingFileKeepsInitialValuesAndSaysSo) {
    s.Load();
    EXPECT_FALSE(s.m_bConfigFound);
    ExpectInitialValues(s);
}

TEST_F(SettingsTest, FileMarkedInvalidOrEmptyIsIgnoredButCountsAsFound) {
    for (Bytes file : {GoldenFile(), Bytes{}}) {
        // The golden file is made invalid by its first byte alone, so its names and flags are
        // still there to be wrongly taken. The empty file has no byte to change.
        if (!file.empty()) file[0] = 0;
        // A fresh record in each round, so that values from one file cannot pass for defaults in
        // the next.
        CSettings fresh;
        SafeCopy(fresh.m_szAppDir, sizeof(fresh.m_szAppDir), dir.Path().c_str());
        WriteFileBytes("Kickora.cfg", file);
        fresh.Load();
        EXPECT_TRUE(fresh.m_bConfigFound);
        ExpectInitialValues(fresh);
    }
}

// A field is taken only when its last byte is in the file; otherwise it keeps its initial value,
// and no part of it is read.
TEST_F(SettingsTest, ShortFileFillsOnlyTheFieldsItHoldsWhole) {
    const Bytes golden = GoldenFile();
    struct Case {
        size_t nSize;
        const char* pszHome;
        const char* pszAway;
        const char* pszShell;
        int32_t nShowMode;
        int32_t nLanguage;
        bool bInternal;
    };
    // Each size ends at or inside a field. 30 bytes hold the home name (1 to 20) but only 9 bytes
    // of the away name, which stays empty; 41 complete it. 323 cut the show mode (321 to 324)
    // after two bytes, so it stays 0. 331 complete the language. At 331 and 332 the last flag,
    // byte 332, is still missing and stays true, although the golden file holds 0 there.
    const Case cases[] = {
        {1, "", "", "c:\\command.com", 0, 0, true},
        {30, "Bayern", "", "c:\\command.com", 0, 0, true},
        {41, "Bayern", "Real Madrid", "c:\\command.com", 0, 0, true},
        {323, "Bayern", "Real Madrid", "d:\\tools\\cmd.exe", 0, 0, true},
        {331, "Bayern", "Real Madrid", "d:\\tools\\cmd.exe", 5, 10, true},
        {332, "Bayern", "Real Madrid", "d:\\tools\\cmd.exe", 5, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSize);
        CSettings fresh;
        SafeCopy(fresh.m_szAppDir, sizeof(fresh.m_szAppDir), dir.Path().c_str());
        WriteFileBytes("Kickora.cfg", Bytes(golden.begin(), golden.begin() + static_cast<long>(c.nSize)));
        fresh.Load();
        EXPECT_STREQ(fresh.m_szHome, c.pszHome);
        EXPECT_STREQ(fresh.m_szAway, c.pszAway);
        EXPECT_STREQ(fresh.m_szShell, c.pszShell);
        EXPECT_EQ(fresh.m_nShowMode, c.nShowMode);
        EXPECT_EQ(fresh.m_nLanguage, c.nLanguage);
        EXPECT_EQ(fresh.m_bInternal, c.bInternal);
    }
}

// The fields are filled to their last byte, with no terminator. Load must keep one byte for it: 20
// bytes give 19 characters and 260 give 259.
TEST_F(SettingsTest, UnterminatedTextFieldsAreCutAtTheirSize) {
    Bytes file = GoldenFile();
    std::memset(&file[1], 'H', 20);
    std::memset(&file[21], 'A', 20);
    std::memset(&file[61], 'S', 260);
    WriteFileBytes("Kickora.cfg", file);
    s.Load();
    EXPECT_EQ(std::string(s.m_szHome), std::string(19, 'H'));
    EXPECT_EQ(std::string(s.m_szAway), std::string(19, 'A'));
    // The division, which follows the away name, and the show mode, which follows the shell path,
    // come out unchanged: a full field neither runs on into its neighbour nor shifts it.
    EXPECT_STREQ(s.m_szDivision, "Bundesliga");
    EXPECT_EQ(std::string(s.m_szShell), std::string(259, 'S'));
    EXPECT_EQ(s.m_nShowMode, 5);
}

// Flags are read as zero or not zero, and saving brings them to 1, so a foreign value such as 0x80
// does not survive a load and save.
TEST_F(SettingsTest, AnyNonZeroFlagByteIsTrueAndIsWrittenBackAsOne) {
    Bytes file = GoldenFile();
    file[326] = 0x80;
    file[331] = 0x02;
    file[332] = 0xFF;
    WriteFileBytes("Kickora.cfg", file);
    s.Load();
    EXPECT_TRUE(s.m_bStartGame);
    EXPECT_TRUE(s.m_bAutoActivate);
    EXPECT_TRUE(s.m_bInternal);
    s.Save();
    const Bytes saved = ReadFileBytes("Kickora.cfg");
    ASSERT_EQ(saved.size(), 333u);
    EXPECT_EQ(saved[326], 1);
    EXPECT_EQ(saved[331], 1);
    EXPECT_EQ(saved[332], 1);
}

TEST_F(SettingsTest, TheLanguageStoredIsTheOneShown) {
    // Pairs of the language asked for and the one stored. 7, 9 and 10 are kept; 12 and 0 are not
    // taken, and 9 is stored for them.
    const std::pair<int32_t, int32_t> cases[] = {{7, 7}, {9, 9}, {10, 10}, {12, 9}, {0, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        SetLanguage(c.first);
        // Cleared so that the stored value can only come from the language shown, not from the
        // round before.
        s.m_nLanguage = 0;
        s.Save();
        const Bytes saved = ReadFileBytes("Kickora.cfg");
        ASSERT_EQ(saved.size(), 333u);
        // Puts the four bytes together, lowest first, whatever the byte order of the machine; the
        // shifts bind tighter than the ors.
        EXPECT_EQ(saved[327] | saved[328] << 8 | saved[329] << 16 | saved[330] << 24, c.second);
    }
}

TEST_F(SettingsTest, SaveReplacesTheOldFileAndLeavesNoTemporaryFile) {
    // Longer than the layout, so that writing over it in place would leave 667 old bytes at the
    // end.
    WriteFileText("Kickora.cfg", std::string(1000, 'x'));
    SafeCopy(s.m_szHome, sizeof(s.m_szHome), "Alpha");
    // Stale bytes after a terminator are not written out.
    SafeCopy(s.m_szAway, sizeof(s.m_szAway), "A long team name");
    SafeCopy(s.m_szAway, sizeof(s.m_szAway), "Beta");
    s.Save();
    const Bytes saved = ReadFileBytes("Kickora.cfg");
    ASSERT_EQ(saved.size(), 333u);
    // Bytes 21 to 40 are the away name: four letters, then zeros up to the end of the field.
    EXPECT_EQ(Bytes(saved.begin() + 21, saved.begin() + 41),
              (Bytes{'B', 'e', 't', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    std::vector<PlatFoundFile> found;
    PlatFindFiles("*", found);
    // Exactly one file in the folder means that no temporary file was left beside the saved one.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found[0].szName, "Kickora.cfg");
}

TEST_F(SettingsTest, LoadAndSaveWorkInTheProgramFolderFromAnywhere) {
    ASSERT_TRUE(PlatMakeDir("elsewhere"));
    // The current folder is now a subfolder, so a path relative to it would put the file in the
    // wrong place.
    ASSERT_TRUE(PlatChangeDir("elsewhere"));
    s.Save();
    EXPECT_TRUE(FileExistsAt(dir.Path() + "\\Kickora.cfg"));
    // The full path works whatever folder Save has left as the current one.
    ASSERT_TRUE(PlatChangeDir((dir.Path() + "\\elsewhere").c_str()));
    CSettings fresh;
    SafeCopy(fresh.m_szAppDir, sizeof(fresh.m_szAppDir), dir.Path().c_str());
    fresh.Load();
    EXPECT_TRUE(fresh.m_bConfigFound);
    EXPECT_FALSE(FileExistsAt(dir.Path() + "\\elsewhere\\Kickora.cfg"));
}
}  // namespace
