// The patch check over a program folder with one patch per kind of finding and clean patches beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/patch_check.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/support/core_recorders.h"
#include "tests/unit/check/check_fixture.h"

namespace {

using Lines = std::vector<std::string>;

bool IsFindingLine(const std::string& line) {
    return line.rfind("Teams\\", 0) == 0 || line.rfind("_", 0) == 0;
}

// The buffer starts as an empty string, so the result is valid text even if the call writes
// nothing.
std::string CurrentDir() {
    char szDir[kMaxPath * 4] = "";
    PlatGetCurrentDir(szDir, sizeof(szDir));
    return szDir;
}

TEST(PatchCheck, ReportsEachFindingOnceWithItsLineAndNothingForCleanPatches) {
    SetLanguage(kLangEnglish);
    CCheckFixture fixture;
    // Taken when the fixture is complete and before the check, so a difference later can come from
    // the check alone.
    const std::string gameBefore = FolderFingerprint(fixture.m_game);
    const std::string progBefore = FolderFingerprint(fixture.m_prog);
    // Some scripts hold CD lines. The check must follow them without moving the process itself.
    const std::string cwdBefore = CurrentDir();

    CCheckSetup setup;
    setup.appDir = fixture.m_prog;
    setup.gameDir = fixture.m_game;
    CLogRecorder report;
    const CCheckSummary summary = CheckPatches(setup, report);

    Lines findings;
    for (const std::string& line : report.m_lines)
        if (IsFindingLine(line)) findings.push_back(line);
    Lines expected = fixture.ExpectedFindings();
    // Sorting leaves the order free, but a missing, extra or doubled line still breaks the
    // equality.
    std::sort(findings.begin(), findings.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(findings, expected);

    // With the fixture as it stands: 31 patches, 26 of them with findings, 28 findings.
    EXPECT_EQ(summary.nPatches, fixture.PatchCount());
    EXPECT_EQ(summary.nPatchesWithFindings, fixture.PatchesWithFindings());
    EXPECT_EQ(summary.nFindings, static_cast<int>(expected.size()));
    // front and back need at least one line.
    ASSERT_FALSE(report.m_lines.empty());
    EXPECT_EQ(report.m_lines.front(), "Checking the patches in " + fixture.m_prog);
    EXPECT_EQ(report.m_lines.back(), "Patches checked: " + std::to_string(fixture.PatchCount()) +
                                         ", with findings: " + std::to_string(fixture.PatchesWithFindings()) +
                                         ", findings: " + std::to_string(expected.size()));

    // Read-only: not a byte, a name or a time of either folder changed, and the current folder is where it was.
    EXPECT_EQ(FolderFingerprint(fixture.m_game), gameBefore);
    EXPECT_EQ(FolderFingerprint(fixture.m_prog), progBefore);
    EXPECT_EQ(CurrentDir(), cwdBefore);
}

}  // namespace
