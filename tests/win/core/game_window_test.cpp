// The running game, stood in for by tests/programs/stand_in_game started as "<game folder>\Fifa2001.exe": the start,
// the window lookup, the priority calls and minimising.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/patcher.h"
#include "platform/priority.h"
#include "platform/process.h"
#include "tests/support/patch_world.h"

namespace {
using Lines = std::vector<std::string>;

bool WaitFor(const std::function<bool()>& done, int nMs) {
    for (int i = 0; i < nMs / 50; ++i) {
        if (done()) return true;
        PlatSleep(50);
    }
    return done();
}

Lines ReadLines(const std::string& path) {
    Lines lines;
    std::string line;
    for (unsigned char c : ReadFileBytes(path)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += static_cast<char>(c);
        }
    }
    return lines;
}

bool SameFolder(std::string a, std::string b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// One test for the whole life of the game: the window is found by class and title, so two stand-ins at
// once would be mistaken for each other.
TEST(GameWindowTest, StartsFindsReprioritisesAndMinimisesTheGame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display for the stand-in game's window";
    CPatchWorld w;
    ASSERT_FALSE(CPatcher::IsGameRunning()) << "a window of the game's class and title is already open";
    EXPECT_EQ(w.m_patcher.SetGamePriority(kPriorityIdle), -1);
    w.m_patcher.MinimiseGame();

    std::error_code ec;
    std::filesystem::copy_file(FsPath(ProgramPath(STAND_IN_GAME_EXE)), FsPath(w.m_game + "\\Fifa2001.exe"), ec);
    ASSERT_FALSE(ec) << ec.message();
    const std::string record = w.m_temp.Path() + "\\game-events.txt";
    SetEnv("KICKORA_GAME_RECORD", record);

    w.m_patcher.StartGame();
    SetEnv("KICKORA_GAME_RECORD", "");
    EXPECT_EQ(w.m_log.m_lines, Lines{"Starting Fifa 2001..."});
    ASSERT_TRUE(WaitFor([] { return CPatcher::IsGameRunning(); }, 15000));

    EXPECT_EQ(w.m_patcher.SetGamePriority(kPriorityIdle), kPriorityNormal);
    EXPECT_EQ(w.m_patcher.SetGamePriority(kPriorityNormal), kPriorityIdle);

    w.m_patcher.MinimiseGame();
    EXPECT_TRUE(WaitFor([&record] { return ReadLines(record).size() >= 2; }, 5000));
    const Lines events = ReadLines(record);
    ASSERT_EQ(events.size(), 2u);
    // Started in its own folder.
    EXPECT_TRUE(SameFolder(events[0], "cwd " + w.m_game)) << events[0];
    EXPECT_EQ(events[1], "minimised");

    WriteFileText(record + ".quit", "");
    EXPECT_TRUE(WaitFor([] { return !CPatcher::IsGameRunning(); }, 10000));
}

TEST(GameWindowTest, StartingAMissingGameStillSaysSo) {
    CPatchWorld w;
    w.m_patcher.StartGame();
    EXPECT_EQ(w.m_log.m_lines, Lines{"Starting Fifa 2001..."});
}
}  // namespace
