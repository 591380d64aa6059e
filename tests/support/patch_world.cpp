/*
 * Sets up a program folder and a game folder on disk and connects a patcher to recorders instead
 * of real controls and sound. The constructor makes the folders and the wiring; the Add and Write
 * methods then fill in scripts, name records and save games for a test to switch between. What the
 * scripts print arrives in the log recorder, from which Echoes picks it out.
 */
#include "tests/support/patch_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "lang/lang.h"
#include "common/text.h"
#include "platform/files.h"

namespace fs = std::filesystem;

std::string FsPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string ProgramPath(std::string path) {
#ifdef _WIN32
    // Only an absolute path with forward slashes gets the drive: "/b/tool" becomes "Z:\b\tool",
    // while a relative path just has its slashes turned.
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

void SetEnv(const char* pszName, const std::string& value) {
#ifdef _WIN32
    _putenv_s(pszName, value.c_str());
#else
    setenv(pszName, value.c_str(), 1);
#endif
}

CPatchWorld::CPatchWorld() {
    SetLanguage(kLangEnglish);
    m_prog = m_temp.Path() + "\\prog";
    m_game = m_temp.Path() + "\\game";
    // Parents come before their subfolders, as each call makes one level.
    EXPECT_TRUE(PlatMakeDir(m_prog.c_str()));
    EXPECT_TRUE(PlatMakeDir((m_prog + "\\Teams").c_str()));
    EXPECT_TRUE(PlatMakeDir(m_game.c_str()));
    EXPECT_TRUE(PlatMakeDir((m_game + "\\user").c_str()));
    SafeCopy(m_settings.m_szAppDir, sizeof(m_settings.m_szAppDir), m_prog.c_str());
    SafeCopy(m_settings.m_szGameDir, sizeof(m_settings.m_szGameDir), m_game.c_str());
    SafeCopy(m_settings.m_szUserFile, sizeof(m_settings.m_szUserFile), (m_game + "\\user\\Fifa01").c_str());
    // The settings hold plain pointers to the recorders. Those members are declared before the
    // settings and the patcher, so they are destroyed after them.
    m_settings.m_pLogList = &m_log;
    m_settings.m_pActivateButton = &m_activateButton;
    m_settings.m_pCleanupButton = &m_cleanupButton;
    m_settings.m_pHomeLabel = &m_homeLabel;
    m_settings.m_pAwayLabel = &m_awayLabel;
    m_settings.m_pDivisionLabel = &m_divisionLabel;
    m_patcher.m_sound.SetDevice(&m_sound);
    m_patcher.AttachSettings(&m_settings);
}

// This body runs before the members are destroyed; m_temp, declared first, goes last and removes
// the folder.
CPatchWorld::~CPatchWorld() {
    // The patcher leaves the program folder current; step out before the folder is removed.
    PlatChangeDir(m_temp.Path().c_str());
}

namespace {
void WriteEchoScripts(const std::string& folder, const std::string& name,
                      std::initializer_list<const char*> scripts) {
    // A failed assertion leaves only this helper, not the test that called it, but the test is
    // marked as failed.
    ASSERT_TRUE(PlatMakeDir(folder.c_str())) << folder;
    for (const char* pszScript : scripts)
        WriteFileText(folder + "\\" + pszScript + ".bat", "@ECHO OFF\r\nECHO " + name + " " + pszScript + "\r\n");
}
}  // namespace

void CPatchWorld::AddTeam(const std::string& name, std::initializer_list<const char*> scripts) {
    WriteEchoScripts(m_prog + "\\Teams\\" + name, name, scripts);
}

void CPatchWorld::AddDivision(const std::string& name) {
    WriteEchoScripts(m_prog + "\\_" + name, name, {"install", "cleanup"});
}

// Each character fills the low byte of a two-byte unit, and the high byte stays zero from the
// initial fill. In slot 1 the home name starts at 296 (280 + 16), so "AB" sets bytes 296 and 298.
// The home and away fields are 66 bytes apart from their successors, so names there may have at
// most 32 characters if a zero unit is to end them; nothing here checks this.
void CPatchWorld::WriteUserFile(const std::vector<CSlotNames>& slots) {
    std::vector<unsigned char> data(slots.size() * 280, 0);
    auto put = [&data](size_t nAt, const std::string& name) {
        for (size_t i = 0; i < name.size(); ++i) data[nAt + 2 * i] = static_cast<unsigned char>(name[i]);
    };
    for (size_t i = 0; i < slots.size(); ++i) {
        put(i * 280 + 16, slots[i].home);
        put(i * 280 + 82, slots[i].away);
        put(i * 280 + 148, slots[i].division);
    }
    WriteFileBytes(m_game + "\\user\\Fifa01", data);
}

void CPatchWorld::AddSaveGame(int nSlot, int nSecondsAgo) {
    char szName[32];
    // The slot is padded to at least two digits: slot 3 gives game0003.01.
    std::snprintf(szName, sizeof(szName), "\\user\\game00%.2d.01", nSlot);
    const std::string path = m_game + szName;
    WriteFileText(path, "save");
    // One fixed instant per run, so that equal offsets give equal times.
    static const fs::file_time_type s_now = fs::file_time_type::clock::now();
    std::error_code ec;
    // A larger nSecondsAgo makes an older file, so the slot with the smallest value is the newest
    // save.
    fs::last_write_time(FsPath(path), s_now - std::chrono::seconds(nSecondsAgo), ec);
    ASSERT_FALSE(ec) << ec.message();
}

void CPatchWorld::SetInstalled(const char* pszHome, const char* pszAway, const char* pszDivision) {
    SafeCopy(m_settings.m_szHome, sizeof(m_settings.m_szHome), pszHome);
    SafeCopy(m_settings.m_szAway, sizeof(m_settings.m_szAway), pszAway);
    SafeCopy(m_settings.m_szDivision, sizeof(m_settings.m_szDivision), pszDivision);
}

std::vector<std::string> CPatchWorld::Echoes() const {
    std::vector<std::string> out;
    // rfind with position 0 matches only at the start of the line, so an echoed line that merely
    // contains one of these texts is kept.
    for (const std::string& line : m_log.m_lines)
        if (line.rfind("Executing:", 0) != 0 && line.rfind("Last savegame:", 0) != 0) out.push_back(line);
    return out;
}
