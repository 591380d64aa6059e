// What a switch tells about itself: its heading with the time and the cause, the names the save game holds,
// the Neutral stand-ins, a patch that cannot be taken out again, the end line with the scripts run and the errors
// met, and the sound that says whether there was an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/patcher.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/support/patch_world.h"
#include "tests/support/temp_dir.h"

namespace {
using Lines = std::vector<std::string>;
using Bytes = std::vector<unsigned char>;

// A minimal wave image whose one sample tells the two sounds apart.
Bytes Wave(unsigned char nSample) {
    Bytes b = {'R', 'I', 'F',  'F',  37, 0, 0,    0,    'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
               1,   0,   0x40, 0x1F, 0,  0, 0x40, 0x1F, 0,   0,   1,   0,   8,   0,   'd', 'a', 't', 'a', 1, 0, 0, 0};
    b.push_back(nSample);
    return b;
}

// The heading's time of day is the clock's: the tests take it as any time.
std::string TimeOf(const std::string& line) {
    return std::regex_match(line, std::regex("[0-2][0-9]:[0-5][0-9]:[0-6][0-9] .*")) ? line.substr(0, 9) : "";
}

class SwitchReport : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* pszTeam : {"Alpha", "Beta", "Neutral"}) w.AddTeam(pszTeam);
        w.AddDivision("Liga1");
        WriteFileBytes(w.m_prog + "\\Ok.wav", Wave(0x11));
        WriteFileBytes(w.m_prog + "\\Warning.wav", Wave(0x22));
    }
    void TearDown() override { SetLanguage(kLangEnglish); }

    // The patcher of the world loaded its sounds before the files were there.
    void LoadSounds() {
        ASSERT_TRUE(w.m_patcher.m_sound.LoadWave((w.m_prog + "\\Ok.wav").c_str()));
        ASSERT_TRUE(w.m_patcher.m_sound.LoadWarningWave((w.m_prog + "\\Warning.wav").c_str()));
    }
    void SaveMatch(const char* pszHome, const char* pszAway, const char* pszDivision) {
        w.WriteUserFile({{}, {pszHome, pszAway, pszDivision}});
        w.AddSaveGame(1, 5);
    }
    // The log with each heading's time replaced by "<time> ".
    Lines Log() const {
        Lines lines = w.m_log.m_lines;
        for (std::string& line : lines)
            if (!TimeOf(line).empty()) line = "<time> " + line.substr(9);
        return lines;
    }
    std::string Script(const std::string& team, const char* pszScript) const {
        return w.m_prog + "\\Teams\\" + team + "\\" + pszScript;
    }

    CPatchWorld w;
};

TEST_F(SwitchReport, ASaveGameSwitchTellsTheStoredNamesAndWhatStandsInForThem) {
    // "Bradford." has no folder (the full stop goes before the lookup), and no division folder "_Premier" nor
    // "_Neutral" exists.
    SaveMatch("Alpha", "Bradford.", "Premier");
    w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
    const std::string exec = "Executing: ";
    EXPECT_EQ(Log(), (Lines{"<time> Patch switch: the game saved", "Last savegame: Slot 2",
                            "Names in the save game: Home: \"Alpha\", Away: \"Bradford.\", Division: \"Premier\"",
                            "No patch folder, Neutral stands in: Teams\\Bradford",
                            "No patch folder and no Neutral, nothing installed: _Premier",
                            exec + Script("Alpha", "install-h.bat"), "Alpha install-h",
                            exec + Script("Neutral", "install-a.bat"), "Neutral install-a",
                            "Switch done, scripts run: 2, errors: 0"}));
    EXPECT_STREQ(w.m_settings.m_szAway, "Neutral");
}

TEST_F(SwitchReport, TheNewLinesFollowTheLanguage) {
    struct Case {
        int32_t nLanguage;
        Lines lines;
    };
    const Case cases[] = {
        {kLangGerman,
         {"<time> Patchwechsel: Spiel gespeichert", "Letzter Spielstand: Slot 2",
          "Namen im Spielstand: Heim: \"Nobody\", Ausw\xE4rts: \"\", Liga: \"Premier\"",
          "Kein Patchordner, Neutral springt ein: Teams\\Nobody",
          "Kein Patchordner und kein Neutral, nichts installiert: _Premier", "Neutral install-h",
          "Patchwechsel fertig, Skripte ausgef\xFChrt: 1, Fehler: 0"}},
        {kLangSpanish,
         {"<time> Cambio de parche: el juego guard\xF3", "Ultimo juego guardado: Slot 2",
          "Nombres en el juego guardado: Local: \"Nobody\", Visitante: \"\", Divisi\xF3n: \"Premier\"",
          "Sin carpeta de parche, Neutral la sustituye: Teams\\Nobody",
          "Sin carpeta de parche y sin Neutral, nada instalado: _Premier", "Neutral install-h",
          "Cambio terminado, scripts ejecutados: 1, errores: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLanguage);
        w.SetInstalled("", "", "");
        w.m_log.m_lines.clear();
        SetLanguage(c.nLanguage);
        SaveMatch("Nobody", "", "Premier");
        w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
        Lines lines;
        for (const std::string& line : Log())
            if (line.find(w.m_prog) == std::string::npos) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(SwitchReport, EachCauseHasItsHeadingWithTheTimeOfDay) {
    w.m_patcher.Switch("Alpha", "", "", true);
    SaveMatch("Beta", "", "");
    w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
    w.m_patcher.Switch("", "", "", true, SwitchCause::Cleanup);
    Lines headings;
    for (const std::string& line : w.m_log.m_lines)
        if (!TimeOf(line).empty()) headings.push_back(line.substr(9));
    EXPECT_EQ(headings,
              (Lines{"Patch switch: teams chosen by hand", "Patch switch: the game saved", "Patch switch: Cleanup"}));
    // The heading is the switch's first line.
    EXPECT_FALSE(TimeOf(w.m_log.m_lines.front()).empty()) << w.m_log.m_lines.front();
}

// A save game that names no slot is no switch: not even its heading is shown, as before.
TEST_F(SwitchReport, NoSaveGameNoLine) {
    w.m_patcher.Switch(nullptr, nullptr, nullptr, false);
    EXPECT_TRUE(w.m_log.m_lines.empty());
}

TEST_F(SwitchReport, APatchWithoutItsCleanupScriptIsToldAtInstall) {
    w.AddTeam("OneWay", {"install-h", "install-a"});
    w.AddTeam("Sparse", {"install-a", "cleanup-h"});
    w.m_patcher.Switch("OneWay", "Sparse", "", true);
    EXPECT_EQ(Log(),
              (Lines{"<time> Patch switch: teams chosen by hand", "Executing: " + Script("OneWay", "install-h.bat"),
                     "OneWay install-h",
                     "Warning: this patch cannot be taken out again, missing: " + Script("OneWay", "cleanup-h.bat"),
                     // No home script ran for Sparse, so nothing of it needs taking out as home team.
                     "Executing: " + Script("Sparse", "install-a.bat"), "Sparse install-a",
                     "Warning: this patch cannot be taken out again, missing: " + Script("Sparse", "cleanup-a.bat"),
                     "Switch done, scripts run: 2, errors: 0"}));
}

// Every error line of the switch counts: the runner's, the engine's and an archive's flagged one; ECHO and the
// switch's own lines do not.
TEST_F(SwitchReport, TheEndLineCountsTheScriptsRunAndTheErrors) {
    PlatMakeDir((w.m_prog + "\\Teams\\Broken").c_str());
    WriteFileText(
        w.m_prog + "\\Teams\\Broken\\install-h.bat",
        "ECHO installing the home kit\r\nCOPY gone.fsh x.fsh\r\n"
        "Pictor /i C:\\Program Files (x86)\\EA SPORTS\\FIFA 2001\\data\\kits.fsh kh01 kh01.fsh\r\nECHO done\r\n");
    WriteFileText(w.m_prog + "\\Teams\\Broken\\cleanup-h.bat", "ECHO out\r\n");
    w.AddTeam("HomeOnly", {"install-h", "cleanup-h"});
    w.m_patcher.Switch("Broken", "HomeOnly", "", true);
    EXPECT_EQ(Log(), (Lines{"<time> Patch switch: teams chosen by hand",
                            "Executing: " + Script("Broken", "install-h.bat"), "installing the home kit",
                            "Error coping gone.fsh (gone.fsh)", "Error: Archive not found: C:\\Program", "done",
                            "Error while opening  " + Script("HomeOnly", "install-a.bat"),
                            "Switch done, scripts run: 1, errors: 3"}));
}

TEST_F(SwitchReport, ASwitchWithAnErrorEndsWithTheWarningSound) {
    LoadSounds();
    w.m_patcher.Switch("Alpha", "Beta", "Liga1", true);
    ASSERT_EQ(w.m_sound.m_waves.size(), 1u);
    EXPECT_EQ(w.m_sound.m_waves[0], Wave(0x11));

    // Neutral has no install.bat: its missing script is an error of the switch.
    PlatDeleteFile((w.m_prog + "\\Teams\\Neutral\\install-h.bat").c_str());
    w.m_patcher.Switch("Neutral", "Beta", "Liga1", true);
    ASSERT_EQ(w.m_sound.m_waves.size(), 2u);
    EXPECT_EQ(w.m_sound.m_waves[1], Wave(0x22));
    EXPECT_EQ(w.m_sound.m_nBeeps, 0);
    EXPECT_EQ(w.m_log.m_lines.back(), "Switch done, scripts run: 1, errors: 1");

    // A switch that changes nothing plays nothing, with or without an error.
    w.m_patcher.Switch("Neutral", "Beta", "Liga1", true);
    EXPECT_EQ(w.m_sound.m_waves.size(), 2u);
}

TEST_F(SwitchReport, WithoutWarningWavASwitchWithAnErrorBeeps) {
    ASSERT_TRUE(PlatDeleteFile((w.m_prog + "\\Warning.wav").c_str()));
    CPatcher patcher;
    patcher.m_sound.SetDevice(&w.m_sound);
    // A missing warning sound is not a failure of the start: only Ok.wav is told.
    EXPECT_TRUE(patcher.AttachSettings(&w.m_settings));
    PlatDeleteFile((w.m_prog + "\\Teams\\Alpha\\install-h.bat").c_str());
    patcher.Switch("Alpha", "", "", true);
    EXPECT_EQ(w.m_sound.m_nBeeps, 1);
    EXPECT_TRUE(w.m_sound.m_waves.empty());
    patcher.Switch("Beta", "", "", true);
    ASSERT_EQ(w.m_sound.m_waves.size(), 1u);
    EXPECT_EQ(w.m_sound.m_waves[0], Wave(0x11));
}

}  // namespace
