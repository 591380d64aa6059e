// patch_world.h: a program folder with team and division patches and a stand-in game folder, built in a
// fresh temporary folder, with a settings record and a patcher wired to recorders.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/patcher.h"
#include "core/settings.h"
#include "tests/support/core_recorders.h"
#include "tests/support/temp_dir.h"

// Names of a save slot's record in the game's user file.
struct CSlotNames {
    std::string home;
    std::string away;
    std::string division;
};

class CPatchWorld {
public:
    CPatchWorld();
    ~CPatchWorld();

    // A team folder whose scripts each ECHO "<team> <script>" (the script's name without ".bat").
    void AddTeam(const std::string& name,
                 std::initializer_list<const char*> scripts = {"install-h", "install-a", "cleanup-h", "cleanup-a"});
    // A division folder "_<name>" with install.bat and cleanup.bat that ECHO likewise.
    void AddDivision(const std::string& name);
    // The user file with one 280-byte record per slot; names stored as two-byte characters.
    void WriteUserFile(const std::vector<CSlotNames>& slots);
    // A save game of the slot whose modification time lies nSecondsAgo before now.
    void AddSaveGame(int nSlot, int nSecondsAgo);
    void SetInstalled(const char* pszHome, const char* pszAway, const char* pszDivision);

    // The log lines that the patch scripts ECHOed, in order (the runner's own lines left out).
    std::vector<std::string> Echoes() const;

    CTempDir m_temp;
    std::string m_prog;  // the program folder
    std::string m_game;  // the game folder
    CLogRecorder m_log;
    CLabelRecorder m_homeLabel;
    CLabelRecorder m_awayLabel;
    CLabelRecorder m_divisionLabel;
    CButtonRecorder m_activateButton;
    CButtonRecorder m_cleanupButton;
    CSoundRecorder m_sound;
    CSettings m_settings;
    CPatcher m_patcher;
};

// The path in a form std::filesystem takes on every platform.
std::string FsPath(std::string path);
// A program that the build names as the build machine sees it; under Wine that path lies on drive Z:.
std::string ProgramPath(std::string path);
// Sets an environment variable for this process and the programs it starts.
void SetEnv(const char* pszName, const std::string& value);
