// kickora-check's command line: its exit status and its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kickora_check/check_run.h"
#include "lang/lang.h"
#include "script/check_path.h"
#include "tests/support/core_recorders.h"
#include "tests/unit/check/check_fixture.h"

namespace {

using Lines = std::vector<std::string>;
// This text must match the usage line RunCheck reports character by character, because the tests
// compare whole lines.
const char kUsage[] = "Usage: kickora-check PROGRAM_FOLDER [--game GAME_FOLDER]";

// The program name goes in first, as in a real argv, so the arguments under test start at index 1.
// The pointers borrow from args, which must outlive the call. The array has no closing null
// pointer, so argc alone gives its end.
CheckExit RunWith(const std::vector<std::string>& args, CLogRecorder& output) {
    std::vector<const char*> argv{"kickora-check"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return RunCheck(static_cast<int>(argv.size()), argv.data(), output);
}

TEST(CheckCommand, BadArgumentsExitWithTwoAndTheUsage) {
    SetLanguage(kLangEnglish);
    CCheckFixture fixture;
    const struct {
        std::vector<std::string> args;
        // An empty reason means that the usage line is the whole report.
        std::string reason;
    } kCases[] = {
        {{}, ""},
        {{fixture.m_prog, "--game"}, "--game needs one game folder"},
        {{fixture.m_prog, "--game", fixture.m_game, "--game", fixture.m_game}, "--game needs one game folder"},
        {{fixture.m_prog, "--verbose"}, "Unknown option: --verbose"},
        {{fixture.m_prog, fixture.m_game}, "One program folder only: " + fixture.m_game},
        {{fixture.m_prog + "/none"}, "No such program folder: " + ResolvePath(fixture.m_prog, "none")},
        {{fixture.m_prog, "--game", fixture.m_game + "/none"},
         "No such game folder: " + ResolvePath(fixture.m_game, "none")},
    };
    for (const auto& c : kCases) {
        // Each case gets a new recorder, since the comparison covers the whole output and lines of
        // an earlier case would break it.
        CLogRecorder output;
        EXPECT_EQ(RunWith(c.args, output), CheckExit::BadArguments) << c.reason;
        Lines expected;
        if (!c.reason.empty()) expected.push_back(c.reason);
        expected.push_back(kUsage);
        EXPECT_EQ(output.m_lines, expected);
    }
}

TEST(CheckCommand, ExitsWithOneForFindingsAndZeroForCleanPatches) {
    SetLanguage(kLangEnglish);
    CCheckFixture fixture;
    CLogRecorder output;
    EXPECT_EQ(RunWith({fixture.m_prog, "--game", fixture.m_game}, output), CheckExit::Findings);
    // An assertion that stops the test, because the next lines read the elements 0 and 1.
    ASSERT_GE(output.m_lines.size(), 3u);
    EXPECT_EQ(output.m_lines[0], "Checking the patches in " + fixture.m_prog);
    // The fixture's game folder holds archives but no save game, so this line belongs in the
    // report.
    EXPECT_EQ(output.m_lines[1], "No save game found: the next switch is not known");
    for (const std::string& finding : fixture.ExpectedFindings())
        EXPECT_EQ(std::count(output.m_lines.begin(), output.m_lines.end(), finding), 1) << finding;

    // The same folder with only its clean patches left.
    CLogRecorder clean;
    // These names are the clean patches below Teams. The two division patches lie beside Teams and
    // survive the removal, which gives 3 + 2 = 5 patches in the last line.
    const std::vector<std::string> cleanPatches = {"Clean Copy", "Clean Tools", "Neutral"};
    for (const auto& entry : std::filesystem::directory_iterator(fixture.m_prog + "/Teams")) {
        const std::string name = entry.path().filename().string();
        if (std::find(cleanPatches.begin(), cleanPatches.end(), name) == cleanPatches.end())
            std::filesystem::remove_all(entry.path());
    }
    // The exit status has to change with the folder's content alone: the arguments are the same as
    // in the first run.
    EXPECT_EQ(RunWith({fixture.m_prog, "--game", fixture.m_game}, clean), CheckExit::Clean);
    ASSERT_FALSE(clean.m_lines.empty());
    EXPECT_EQ(clean.m_lines.back(), "Patches checked: 5, with findings: 0, findings: 0");
}

}  // namespace
