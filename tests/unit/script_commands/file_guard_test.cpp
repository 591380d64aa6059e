// The file guard seam: which commands ask it before they touch a file, with which names, and that a refusal
// ends the command with its line while every file stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "big/big_file.h"
#include "fsh/fsh_file.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "platform/find_files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/script_scenario.h"

namespace {

using Lines = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

// Every file of the current folder (one level) with its bytes.
Snapshot TakeSnapshot() {
    Snapshot files;
    std::vector<PlatFoundFile> found;
    PlatFindFiles("*", found);
    for (const PlatFoundFile& file : found)
        if (!file.bDirectory) files[file.szName] = ReadFileString(file.szName);
    return files;
}

// Records each call with what the file held at that moment ("<none>" when missing); refuses when asked to,
// every name or the named ones.
class CGuardRecorder : public IFileGuard {
public:
    bool BeforeChange(const char* pszPath) override {
        m_calls.emplace_back(pszPath);
        m_seen.push_back(PlatFileExists(pszPath) ? ReadFileString(pszPath) : "<none>");
        return !m_bRefuse && std::find(m_refused.begin(), m_refused.end(), pszPath) == m_refused.end();
    }
    std::vector<std::string> m_calls;
    std::vector<std::string> m_seen;
    bool m_bRefuse = false;
    std::vector<std::string> m_refused;
};

struct GuardCase {
    const char* script;
    std::vector<std::string> calls;  // names the guard is asked about, in order
};

// game.dat, other.dat, new.dat, a.dat; faces.fsh (ab12, cd34 of 16 bytes), src.fsh (cd34), pic16 and pic40
// (pictures that fit in place and that need a rebuild); data.big (a.dat, b.dat of 8 bytes), small.dat and
// large.dat (fit in place, need a rebuild).
void WriteFixture() {
    WriteFileText("game.dat", "GAME");
    WriteFileText("other.dat", "OTHER");
    WriteFileText("new.dat", "NEW");
    WriteFileText("a.dat", "A");
    FshFixture faces;
    faces.entries = {{"ab12", 32, FshPicture(16, 1)}, {"cd34", 48, FshPicture(16, 2)}};
    ASSERT_TRUE(WriteFshBytes("faces.fsh", BuildFsh(faces)));
    FshFixture source;
    source.entries = {{"cd34", 24, FshPicture(16, 7)}};
    ASSERT_TRUE(WriteFshBytes("src.fsh", BuildFsh(source)));
    ASSERT_TRUE(WriteFshBytes("pic16", FshPicture(16, 9)));
    ASSERT_TRUE(WriteFshBytes("pic40", FshPicture(40, 5)));
    BigFixture big;
    big.Add("a.dat", PatternBytes(8, 1)).Add("b.dat", PatternBytes(8, 2));
    EXPECT_TRUE(WriteBigFixture("data.big", big));
    WriteFileBytes("small.dat", PatternBytes(4, 3));
    WriteFileBytes("large.dat", PatternBytes(300, 4));
}

const GuardCase kCases[] = {
    {"COPY new.dat game.dat", {"game.dat"}},
    {"COPY new.dat fresh.dat", {"fresh.dat"}},
    {"COPY /B new.dat +a.dat game.dat", {"game.dat"}},
    {"COPY missing.dat game.dat", {}},
    {"MOVE game.dat other.dat", {"game.dat", "other.dat"}},
    {"REN game.dat fresh.dat", {"game.dat", "fresh.dat"}},
    {"RENAME /Y new.dat game.dat", {"new.dat", "game.dat"}},
    {"MOVE missing.dat game.dat", {}},
    {"DEL game.dat missing.dat /Q other.dat", {"game.dat", "other.dat"}},
    {"Pictor /i faces.fsh ab12 pic16", {"faces.fsh"}},
    {"Pictor /i faces.fsh ab12 pic40", {"faces.fsh"}},
    {"Pictor /i missing.fsh ab12 pic16", {}},
    {"Pictor /p faces.fsh ab12 pic16", {"faces.fsh"}},
    {"Pictor /p missing.fsh ab12 pic16", {}},
    {"Pictor /c faces.fsh ab12 src.fsh cd34", {"faces.fsh"}},
    {"Pictor cd34 src.fsh ab12 faces.fsh", {"faces.fsh"}},
    {"Arcon /i data.big a.dat", {"data.big"}},
    {"Arcon /is data.big large.dat a.dat b.dat", {"data.big"}},
    {"Arcon /is data.big small.dat a.dat", {"data.big"}},
    {"Arcon /i missing.big a.dat", {}},
    {"MD sub", {}},
};

// An export asks about each file it writes, entry by entry, and goes on after a refusal: a refused file is
// left alone with the guard's line and the export's own flagged line for it, as for its other failed entries.
struct ExportCase {
    const char* script;
    std::vector<std::string> calls;
    Lines refusedLines;  // the log when every file is refused
};

const ExportCase kExportCases[] = {
    {"Pictor /e faces.fsh ab12 out.bin",
     {"out.bin"},
     {"Error: Can't keep the original of out.bin", "Exporting out.bin... (16 Bytes)Original not kept"}},
    {"Pictor /e faces.fsh ab12 game.dat",
     {"game.dat"},
     {"Error: Can't keep the original of game.dat", "Exporting game.dat... (16 Bytes)Original not kept"}},
    {"Pictor /e faces.fsh ???? x????.bin",
     {"xab12.bin", "xcd34.bin"},
     {"Error: Can't keep the original of xab12.bin", "Exporting xab12.bin... (16 Bytes)Original not kept",
      "Error: Can't keep the original of xcd34.bin", "Exporting xcd34.bin... (16 Bytes)Original not kept"}},
    // Every picture into one file: each write of it is asked about (the guard keeps only the first state).
    {"Pictor /e faces.fsh * game.dat",
     {"game.dat", "game.dat"},
     {"Error: Can't keep the original of game.dat", "Exporting game.dat... (16 Bytes)Original not kept",
      "Error: Can't keep the original of game.dat", "Exporting game.dat... (16 Bytes)Original not kept"}},
    {"Arcon /e data.big *.dat",
     {"a.dat", "b.dat"},
     {"Error: Can't keep the original of a.dat", "Exporting a.dat... (8 Bytes)Original not kept",
      "Error: Can't keep the original of b.dat", "Exporting b.dat... (8 Bytes)Original not kept"}},
    {"Arcon /e data.big b.dat none.dat a.dat",
     {"b.dat", "a.dat"},
     {"Error: Can't keep the original of b.dat", "Exporting b.dat... (8 Bytes)Original not kept",
      "Error: Can't keep the original of a.dat", "Exporting a.dat... (8 Bytes)Original not kept"}},
    // What is not written is not asked about: an archive that is missing, no match, the archive itself.
    {"Pictor /e missing.fsh ab12 out.bin", {}, {"Error: Archive not found: missing.fsh"}},
    {"Pictor /e faces.fsh zz99 out.bin", {}, {}},
    {"Pictor /e faces.fsh ab12 faces.fsh",
     {},
     {"Exporting faces.fsh... (16 Bytes)Can't export into the archive itself"}},
    {"Arcon /e missing.big a.dat", {}, {"Error: Archive not found: missing.big"}},
};

class FileGuard : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(kLangEnglish);
        g_fshReport.SetStyle(ReportStyle::LogList);
        g_bigReport.SetStyle(ReportStyle::LogList);
    }
    void TearDown() override {
        g_pFshLog = nullptr;
        g_pBigLog = nullptr;
    }
};

TEST_F(FileGuard, EachChangingCommandAsksFirstWithTheFileAsItWas) {
    for (const GuardCase& c : kCases) {
        SCOPED_TRACE(c.script);
        CTempDir dir;
        WriteFixture();
        const Snapshot before = TakeSnapshot();
        CScriptHarness harness;
        CGuardRecorder guard;
        harness.m_engine.m_pFileGuard = &guard;
        EXPECT_TRUE(harness.RunText(std::string(c.script) + "\r\n", "t.bat"));
        EXPECT_EQ(guard.m_calls, c.calls);
        for (size_t i = 0; i < guard.m_calls.size(); ++i) {
            const auto it = before.find(guard.m_calls[i]);
            EXPECT_EQ(guard.m_seen[i], it == before.end() ? "<none>" : it->second) << guard.m_calls[i];
        }
    }
}

TEST_F(FileGuard, AnExportAsksForEachFileWithTheFileAsItWas) {
    for (const ExportCase& c : kExportCases) {
        SCOPED_TRACE(c.script);
        CTempDir dir;
        WriteFixture();
        const Snapshot before = TakeSnapshot();
        CScriptHarness harness;
        CGuardRecorder guard;
        harness.m_engine.m_pFileGuard = &guard;
        EXPECT_TRUE(harness.RunText(std::string(c.script) + "\r\n", "t.bat"));
        EXPECT_EQ(guard.m_calls, c.calls);
        // Only the first write of a file meets it as it was before the command.
        std::vector<std::string> asked;
        for (size_t i = 0; i < guard.m_calls.size(); ++i) {
            if (std::find(asked.begin(), asked.end(), guard.m_calls[i]) != asked.end()) continue;
            asked.push_back(guard.m_calls[i]);
            const auto it = before.find(guard.m_calls[i]);
            EXPECT_EQ(guard.m_seen[i], it == before.end() ? "<none>" : it->second) << guard.m_calls[i];
        }
        // Asked is written: every file the guard was told of holds its entry now.
        for (const std::string& name : asked) EXPECT_TRUE(PlatFileExists(name.c_str())) << name;
    }
}

TEST_F(FileGuard, AnExportLeavesEachRefusedFileAloneWithItsLines) {
    for (const ExportCase& c : kExportCases) {
        SCOPED_TRACE(c.script);
        CTempDir dir;
        WriteFixture();
        WriteFileText("t.bat", std::string(c.script) + "\r\n");
        const Snapshot before = TakeSnapshot();
        CScriptHarness harness;
        CGuardRecorder guard;
        guard.m_bRefuse = true;
        harness.m_engine.m_pFileGuard = &guard;
        EXPECT_TRUE(harness.RunText(std::string(c.script) + "\r\n", "t.bat"));
        EXPECT_EQ(guard.m_calls, c.calls);
        EXPECT_EQ(harness.m_log.m_lines, c.refusedLines);
        EXPECT_EQ(TakeSnapshot(), before);
    }
}

TEST_F(FileGuard, AnExportWritesTheFilesThatAreNotRefused) {
    CTempDir dir;
    WriteFixture();
    CScriptHarness harness;
    CGuardRecorder guard;
    guard.m_refused = {"a.dat"};
    harness.m_engine.m_pFileGuard = &guard;
    EXPECT_TRUE(harness.RunText("Arcon /e data.big a.dat b.dat\r\nPictor /e faces.fsh ???? ????.bin\r\n"));
    EXPECT_EQ(guard.m_calls, (Lines{"a.dat", "b.dat", "ab12.bin", "cd34.bin"}));
    EXPECT_EQ(harness.m_log.m_lines,
              (Lines{"Error: Can't keep the original of a.dat", "Exporting a.dat... (8 Bytes)Original not kept"}));
    EXPECT_EQ(ReadFileString("a.dat"), "A");
    EXPECT_EQ(ReadFileBytes("b.dat"), PatternBytes(8, 2));
    EXPECT_EQ(ReadFileBytes("ab12.bin"), FshPicture(16, 1));
    EXPECT_EQ(ReadFileBytes("cd34.bin"), FshPicture(16, 2));
}

TEST_F(FileGuard, ARefusalEndsTheCommandWithItsLineAndTouchesNothing) {
    for (const GuardCase& c : kCases) {
        if (c.calls.empty()) continue;
        SCOPED_TRACE(c.script);
        CTempDir dir;
        WriteFixture();
        WriteFileText("t.bat", std::string(c.script) + "\r\n");
        const Snapshot before = TakeSnapshot();
        CScriptHarness harness;
        CGuardRecorder guard;
        guard.m_bRefuse = true;
        harness.m_engine.m_pFileGuard = &guard;
        EXPECT_TRUE(harness.RunText(std::string(c.script) + "\r\n", "t.bat"));
        // The first refusal ends the command: nothing after it is asked or done.
        EXPECT_EQ(guard.m_calls, Lines{c.calls.front()});
        EXPECT_EQ(harness.m_log.m_lines, Lines{"Error: Can't keep the original of " + c.calls.front()});
        EXPECT_EQ(TakeSnapshot(), before);
    }
}

TEST_F(FileGuard, WithoutAGuardNothingIsAsked) {
    // The default engine has none and the commands work as before (their own tests cover what they do).
    CTempDir dir;
    WriteFixture();
    CScriptHarness harness;
    EXPECT_EQ(harness.m_engine.m_pFileGuard, nullptr);
    EXPECT_TRUE(harness.RunText("COPY new.dat game.dat\r\nDEL other.dat\r\n"));
    EXPECT_EQ(harness.m_log.m_lines, Lines{});
    EXPECT_EQ(ReadFileString("game.dat"), "NEW");
    EXPECT_FALSE(PlatFileExists("other.dat"));
}

}  // namespace
