// The game's originals: which paths count as the game's, what each kind of command keeps or lists, that a
// failure to keep leaves the game file alone, and the restore, per file and after whole switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "big/big_file.h"
#include "core/folder_path.h"
#include "core/originals.h"
#include "fsh/fsh_file.h"
#include "lang/lang.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/support/patch_world.h"
#include "tests/support/script_scenario.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

// Every file below the folder, by its path with '/' between folders, with its bytes.
Snapshot TakeSnapshot(const std::string& folder) {
    Snapshot files;
    std::error_code ec;
    const fs::path root = FsPath(folder);
    if (!fs::is_directory(root, ec)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = ReadFileString(entry.path().string());
        files[fs::relative(entry.path(), root).generic_string()] = bytes;
    }
    return files;
}

// Every file with its bytes and every folder (its path ending with '/') below the folder.
Snapshot TakeTree(const std::string& folder) {
    Snapshot tree = TakeSnapshot(folder);
    std::error_code ec;
    const fs::path root = FsPath(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ec))
        if (entry.is_directory()) tree[fs::relative(entry.path(), root).generic_string() + "/"] = "<folder>";
    return tree;
}

std::string Str(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// Where a case's answer depends on the system's rules for names: Windows ignores case and drops trailing dots
// and blanks, a posix file system keeps every byte.
const char kAsOnWindows[] = "<as on Windows>";

TEST(PathBelowFolder, NamesAsTheSystemReadsThem) {
    struct {
        const char* folder;
        const char* current;
        const char* path;
        const char* below;  // null: not inside
        const char* posixBelow = kAsOnWindows;
    } cases[] = {
        {"C:\\Games\\FIFA 2001", "C:\\Games\\FIFA 2001\\Kickora\\Teams\\A", "..\\..\\..\\data\\faces.fsh",
         "data\\faces.fsh"},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "c:/games/fifa 2001/Data/x.big", "Data\\x.big", nullptr},
        {"C:\\Games\\FIFA 2001\\", "C:\\Temp", "C:\\GAMES\\FIFA 2001\\\\data\\.\\sub\\..\\a.fsh", "data\\a.fsh",
         nullptr},
        {"C:\\Games\\FIFA 2001\\", "C:\\Temp", "C:\\Games\\FIFA 2001\\\\data\\.\\sub\\..\\a.fsh", "data\\a.fsh"},
        {"C:\\Games\\FIFA 2001", "C:\\Games\\FIFA 2001\\Kickora\\Teams\\A", "..\\..\\..\\..\\other\\x", nullptr},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "C:\\Games\\FIFA 2001x\\a", nullptr},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "C:\\Games\\FIFA 2001", nullptr},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "C:\\Games\\FIFA 2001\\data\\..", nullptr},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "\\Games\\FIFA 2001\\data\\a", "data\\a"},
        {"C:\\Games\\FIFA 2001", "C:\\Games\\FIFA 2001", "C:data\\a", "data\\a"},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "D:\\Games\\FIFA 2001\\a", nullptr},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "..\\..\\..\\..\\Games\\FIFA 2001\\a", "a"},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "C:\\Games\\FIFA 2001\\data\\faces.fsh. ", "data\\faces.fsh",
         "data\\faces.fsh. "},
        {"C:\\Games\\FIFA 2001", "C:\\Temp", "C:\\Games\\FIFA 2001\\DATA\\Faces.FSH", "DATA\\Faces.FSH"},
        {"\\\\srv\\share\\fifa", "C:\\Temp", "\\\\SRV\\Share\\FIFA\\a", "a", nullptr},
        {"\\\\srv\\share\\fifa", "C:\\Temp", "\\\\srv\\share\\fifa\\a", "a"},
        {"\\\\srv\\share\\fifa", "C:\\Temp", "\\\\srv\\other\\fifa\\a", nullptr},
        {"/home/u/fifa", "/home/u/fifa/k/Teams/A", "../../../x", "x"},
        {"/home/u/fifa", "/home/u/fifa/k", "/home/u/fifa2/x", nullptr},
        {"", "C:\\Temp", "C:\\x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.path);
        std::string below = "<unchanged>";
        const bool bInside = PathBelowFolder(c.folder, c.current, c.path, &below);
#ifdef _WIN32
        const char* pszExpected = c.below;
#else
        const char* pszExpected = c.posixBelow == kAsOnWindows ? c.below : c.posixBelow;
#endif
        EXPECT_EQ(bInside, pszExpected != nullptr);
        if (pszExpected) {
            EXPECT_EQ(below, pszExpected);
        }
    }
}

TEST(PathBelowFolder, TheSameFolderThroughALink) {
    CTempDir dir;
    ASSERT_TRUE(PlatMakeDir("game"));
    std::error_code ec;
    fs::create_directory_symlink(FsPath(dir.Path() + "\\game"), FsPath(dir.Path() + "\\link"), ec);
    if (ec) GTEST_SKIP() << "no links here: " << ec.message();
    std::string below;
    EXPECT_TRUE(PathBelowFolder((dir.Path() + "\\game").c_str(), dir.Path().c_str(), "link\\data\\a.fsh", &below));
    EXPECT_EQ(below, "data\\a.fsh");
    // Asked only below a folder: the link is found when it lies below it, never above it.
    const std::string game = dir.Path() + "\\game";
    EXPECT_TRUE(PathBelowFolder(game.c_str(), dir.Path().c_str(), "link\\data\\a.fsh", nullptr, dir.Path().c_str()));
    EXPECT_FALSE(PathBelowFolder(game.c_str(), dir.Path().c_str(), "link\\data\\a.fsh", nullptr,
                                 (dir.Path() + "\\link").c_str()));
}

// A program folder "prog" with the patch folder prog\Teams\A, where the scripts run, and a game folder "game"
// holding data\game.dat, data\other.dat, data\a.dat, data\faces.fsh (ab12, cd34 of 16 bytes) and data\data.big
// (a.dat, b.dat of 8 bytes). The patch brings new.dat, pic16 and pic40 (a picture in place, one for a rebuild),
// src.fsh (cd34), small.dat and large.dat (a BIG entry in place, one for a rebuild).
class OriginalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(kLangEnglish);
        g_fshReport.SetStyle(ReportStyle::LogList);
        g_bigReport.SetStyle(ReportStyle::LogList);
        m_prog = m_dir.Path() + "\\prog";
        m_game = m_dir.Path() + "\\game";
        m_patch = m_prog + "\\Teams\\A";
        for (const std::string& folder : {m_prog, m_prog + "\\Teams", m_patch, m_game, m_game + "\\data"})
            ASSERT_TRUE(PlatMakeDir(folder.c_str())) << folder;
        WriteFileText(m_game + "\\data\\game.dat", "GAME");
        WriteFileText(m_game + "\\data\\other.dat", "OTHER");
        WriteFileText(m_game + "\\data\\a.dat", "GAME A");
        FshFixture faces;
        faces.entries = {{"ab12", 32, FshPicture(16, 1)}, {"cd34", 48, FshPicture(16, 2)}};
        ASSERT_TRUE(WriteFshBytes(m_game + "\\data\\faces.fsh", BuildFsh(faces)));
        BigFixture big;
        big.Add("a.dat", PatternBytes(8, 1)).Add("b.dat", PatternBytes(8, 2));
        EXPECT_TRUE(WriteBigFixture(m_game + "\\data\\data.big", big));

        WriteFileText(m_patch + "\\new.dat", "NEW");
        ASSERT_TRUE(WriteFshBytes(m_patch + "\\pic16", FshPicture(16, 9)));
        ASSERT_TRUE(WriteFshBytes(m_patch + "\\pic40", FshPicture(40, 5)));
        FshFixture source;
        source.entries = {{"cd34", 24, FshPicture(16, 7)}};
        ASSERT_TRUE(WriteFshBytes(m_patch + "\\src.fsh", BuildFsh(source)));
        WriteFileBytes(m_patch + "\\small.dat", PatternBytes(4, 3));
        WriteFileBytes(m_patch + "\\large.dat", PatternBytes(300, 4));
        m_gameBefore = TakeSnapshot(m_game);
    }
    void TearDown() override {
        PlatChangeDir(m_dir.Path().c_str());
        g_pFshLog = nullptr;
        g_pBigLog = nullptr;
    }

    // Runs the script in the patch folder with a keeper of its own, as the script runner does. "{g}" stands for
    // the game folder as a relative path, "{G}" as an absolute one.
    Lines RunScript(std::string script) {
        for (size_t at; (at = script.find("{g}")) != std::string::npos;) script.replace(at, 3, "..\\..\\..\\game");
        for (size_t at; (at = script.find("{G}")) != std::string::npos;) script.replace(at, 3, m_game);
        EXPECT_TRUE(PlatChangeDir(m_patch.c_str()));
        COriginals originals(m_prog.c_str(), m_game.c_str());
        CScriptHarness harness;
        harness.m_engine.m_pFileGuard = &originals;
        EXPECT_TRUE(harness.RunText(script, "install-h.bat"));
        PlatChangeDir(m_dir.Path().c_str());
        return harness.m_log.m_lines;
    }

    std::string Originals() const { return m_prog + "\\Originals"; }
    // The kept copies, the list left out.
    Snapshot Kept() const {
        Snapshot kept = TakeSnapshot(Originals());
        kept.erase(kCreatedListName);
        return kept;
    }
    std::string CreatedList() const { return ReadFileString(Originals() + "\\" + kCreatedListName); }
    std::string GameFile(const std::string& relative) const { return m_gameBefore.at(relative); }

    CTempDir m_dir;
    std::string m_prog;
    std::string m_game;
    std::string m_patch;
    Snapshot m_gameBefore;
};

struct KeepCase {
    const char* script;
    std::vector<std::string> kept;  // game files whose original must be kept, '/' between folders
    std::string created;            // the list's text afterwards
};

const KeepCase kKeepCases[] = {
    {"COPY new.dat {g}\\data\\game.dat", {"data/game.dat"}, ""},
    {"COPY new.dat {G}\\data\\fresh.dat", {}, "data\\fresh.dat\r\n"},
    {"COPY new.dat {g}\\data\\game.dat\r\nCOPY small.dat {g}\\data\\game.dat", {"data/game.dat"}, ""},
    {"COPY new.dat {g}\\data\\fresh.dat\r\nCOPY small.dat {g}\\data\\fresh.dat", {}, "data\\fresh.dat\r\n"},
    {"MOVE {g}\\data\\game.dat {g}\\data\\other.dat", {"data/game.dat", "data/other.dat"}, ""},
    {"REN {g}\\data\\game.dat {g}\\data\\fresh.dat", {"data/game.dat"}, "data\\fresh.dat\r\n"},
    // The destination of a REN is taken from the current folder: the patch's own, which is not the game's.
    {"REN {g}\\data\\game.dat game.old", {"data/game.dat"}, ""},
    {"MOVE new.dat {G}\\data\\game.dat", {"data/game.dat"}, ""},
    {"DEL {g}\\data\\game.dat /Q {g}\\data\\other.dat", {"data/game.dat", "data/other.dat"}, ""},
    {"DEL {g}\\data\\game.dat\r\nCOPY new.dat {g}\\data\\game.dat", {"data/game.dat"}, ""},
    {"Pictor /i {g}\\data\\faces.fsh ab12 pic16", {"data/faces.fsh"}, ""},
    {"Pictor /i {g}\\data\\faces.fsh ab12 pic40", {"data/faces.fsh"}, ""},
    {"Pictor /c {g}\\data\\faces.fsh ab12 src.fsh cd34", {"data/faces.fsh"}, ""},
    {"Pictor cd34 src.fsh ab12 {g}\\data\\faces.fsh", {"data/faces.fsh"}, ""},
    {"Arcon /i {g}\\data\\data.big small.dat", {"data/data.big"}, ""},
    {"Arcon /is {g}\\data\\data.big large.dat a.dat b.dat", {"data/data.big"}, ""},
    // An export writes files of its own: one over a game file keeps it, one where none was is listed.
    {"Pictor /e {g}\\data\\faces.fsh ab12 {g}\\data\\game.dat", {"data/game.dat"}, ""},
    {"Pictor /e {g}\\data\\faces.fsh ab12 {G}\\data\\fresh.dat", {}, "data\\fresh.dat\r\n"},
    {"CD {g}\\data\r\nArcon /e data.big *.dat", {"data/a.dat"}, "data\\b.dat\r\n"},
    {"CD {g}\\data\r\nArcon /e data.big a.dat\r\nArcon /e data.big a.dat", {"data/a.dat"}, ""},
    // Outside the game folder nothing is kept.
    {"COPY new.dat copy.dat\r\nDEL copy.dat\r\nCOPY new.dat ..\\..\\outside.dat", {}, ""},
    {"Pictor /i src.fsh cd34 pic16", {}, ""},
    {"Pictor /e {g}\\data\\faces.fsh ab12 out.bin\r\nArcon /e {g}\\data\\data.big a.dat", {}, ""},
};

TEST_F(OriginalsTest, EachKindOfCommandKeepsTheFileAsItWasBeforeTheFirstChange) {
    for (const KeepCase& c : kKeepCases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(FsPath(Originals()));
        for (const auto& [relative, bytes] : m_gameBefore) WriteFileText(m_game + "/" + relative, bytes);
        for (const auto& [relative, bytes] : TakeSnapshot(m_game))
            if (!m_gameBefore.count(relative)) fs::remove(FsPath(m_game + "/" + relative));
        WriteFileText(m_patch + "\\new.dat", "NEW");
        EXPECT_EQ(RunScript(c.script), Lines{});
        Snapshot expected;
        for (const std::string& relative : c.kept) expected[relative] = GameFile(relative);
        EXPECT_EQ(Kept(), expected);
        EXPECT_EQ(CreatedList(), c.created);
        // Each case changed the game files it names, so the kept copy is all that remains of their originals.
        for (const std::string& relative : c.kept) EXPECT_NE(TakeSnapshot(m_game)[relative], GameFile(relative));
        // Nothing of a keep is left behind beside the copies.
        for (const auto& [relative, bytes] : TakeSnapshot(Originals()))
            EXPECT_EQ(relative.find(".tmp"), std::string::npos) << relative;
        if (c.kept.empty() && c.created.empty()) {
            EXPECT_FALSE(PlatFileExists(Originals().c_str()));
        }
    }
}

TEST_F(OriginalsTest, ALaterScriptNeverReplacesTheFirstOriginal) {
    EXPECT_EQ(RunScript("COPY new.dat {g}\\data\\game.dat\r\nCOPY new.dat {g}\\data\\fresh.dat"), Lines{});
    EXPECT_EQ(RunScript("COPY small.dat {g}\\data\\game.dat\r\nCOPY small.dat {g}\\data\\fresh.dat\r\n"
                        "DEL {g}\\data\\fresh.dat\r\nCOPY new.dat {g}\\data\\fresh.dat"),
              Lines{});
    EXPECT_EQ(Kept(), (Snapshot{{"data/game.dat", "GAME"}}));
    EXPECT_EQ(CreatedList(), "data\\fresh.dat\r\n");
    EXPECT_EQ(ReadFileString(m_game + "\\data\\game.dat"), Str(PatternBytes(4, 3)));
}

// A name that Windows reads as another spelling of a game file is that file there, and a file of its own on a
// posix file system: either way the restore gives the game back as it was, and never removes a file no patch
// touched.
TEST_F(OriginalsTest, NamesAreTheFilesTheSystemOpens) {
    const char* scripts[] = {
        "COPY new.dat \"{g}\\data\\game.dat. \"",
        "COPY new.dat \"{g}\\data\\game.dat \"",
        "COPY new.dat {g}\\data\\GAME.DAT",
        // The first COPY fails where DATA is another folder than data: that must not hide the change of the
        // second.
        "COPY new.dat {g}\\DATA\\other.dat\r\nCOPY new.dat {g}\\data\\other.dat",
        "MOVE {g}\\data\\a.dat \"{g}\\data\\game.dat.\"",
    };
    for (const char* pszScript : scripts) {
        SCOPED_TRACE(pszScript);
        RunScript(pszScript);
        EXPECT_NE(TakeSnapshot(m_game), m_gameBefore);
        // Only what a command made is listed.
        EXPECT_EQ(CreatedList().find("DATA"), std::string::npos);
        CLogRecorder log;
        COriginalsCount done;
        EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::Finished);
        EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
        EXPECT_FALSE(PlatFileExists(Originals().c_str()));
    }
}

// Folders that patches move, rename, make or put in a file's place, with a folder data\sub holding files, a
// folder with a file and an empty folder. "away" lies in the patch folder, outside the game.
TEST_F(OriginalsTest, RestoreGivesBackTheTreeAfterFoldersMoved) {
    ASSERT_TRUE(PlatMakeDir((m_game + "\\data\\sub").c_str()));
    ASSERT_TRUE(PlatMakeDir((m_game + "\\data\\sub\\deep").c_str()));
    ASSERT_TRUE(PlatMakeDir((m_game + "\\data\\sub\\empty").c_str()));
    WriteFileText(m_game + "\\data\\sub\\one.txt", "ONE");
    WriteFileText(m_game + "\\data\\sub\\two.txt", "TWO");
    WriteFileText(m_game + "\\data\\sub\\deep\\three.txt", "THREE");
    const Snapshot before = TakeTree(m_game);
    const char* scripts[] = {
        "MOVE {g}\\data\\sub away",
        "MOVE {g}\\data\\sub {g}\\data\\other.dat",
        "MOVE {g}\\data\\sub {g}\\data\\moved",
        "REN {g}\\data\\sub {g}\\sub2",
        // A file in the folder's place, then a folder in a file's place.
        "MOVE {g}\\data\\sub away\r\nCOPY new.dat {g}\\data\\sub",
        "DEL {g}\\data\\other.dat\r\nMD {g}\\data\\other.dat\r\nCOPY new.dat {g}\\data\\other.dat\\x.dat",
        "MOVE {g}\\data\\sub away\r\nMD {g}\\data\\sub\r\nCOPY new.dat {g}\\data\\sub\\one.txt",
        // A folder that a patch made, filled and moved; the game's folder moved into another.
        "MD {g}\\data\\made\r\nCOPY new.dat {g}\\data\\made\\x.dat\r\nMOVE {g}\\data\\made {g}\\made2\r\n"
        "MOVE {g}\\data\\sub {g}\\made2\\sub",
        // In from outside: everything below is new.
        "MOVE {g}\\data\\sub away\r\nMOVE away {g}\\data\\back",
    };
    for (const char* pszScript : scripts) {
        SCOPED_TRACE(pszScript);
        EXPECT_EQ(RunScript(pszScript), Lines{});
        EXPECT_NE(TakeTree(m_game), before);
        CLogRecorder log;
        COriginalsCount done;
        EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::Finished);
        EXPECT_EQ(done.m_nRemaining, 0);
        EXPECT_EQ(TakeTree(m_game), before);
        EXPECT_FALSE(PlatFileExists(Originals().c_str()));
        fs::remove_all(FsPath(m_patch + "\\away"));
        // The patch's own file, when a script moved it in.
        WriteFileText(m_patch + "\\new.dat", "NEW");
    }
}

TEST_F(OriginalsTest, TheProgramFolderInsideTheGameFolderIsNotTheGames) {
    // The usual place: the program in a folder of the game. Its patches and files are its own.
    const std::string prog = m_game + "\\Kickora";
    ASSERT_TRUE(PlatMakeDir(prog.c_str()));
    ASSERT_TRUE(PlatMakeDir((prog + "\\Teams").c_str()));
    ASSERT_TRUE(PlatMakeDir((prog + "\\Teams\\A").c_str()));
    WriteFileText(prog + "\\Teams\\A\\new.dat", "NEW");
    ASSERT_TRUE(PlatChangeDir((prog + "\\Teams\\A").c_str()));
    COriginals originals(prog.c_str(), m_game.c_str());
    CScriptHarness harness;
    harness.m_engine.m_pFileGuard = &originals;
    EXPECT_TRUE(harness.RunText("COPY new.dat copy.dat\r\nDEL new.dat\r\nCOPY copy.dat ..\\..\\..\\data\\game.dat\r\n"));
    PlatChangeDir(m_dir.Path().c_str());
    EXPECT_EQ(harness.m_log.m_lines, Lines{});
    Snapshot kept = TakeSnapshot(prog + "\\Originals");
    EXPECT_EQ(kept, (Snapshot{{"data/game.dat", "GAME"}}));
}

// In its usual place inside the game folder, with prog\Teams\A as the patch folder; a script run by a keeper of
// its own, as the script runner does; the keeper is returned for its count of checks.
struct ProgramInGame {
    std::string prog;
    std::string patch;
};

ProgramInGame MakeProgramInGame(const std::string& game) {
    ProgramInGame where{game + "\\Kickora", game + "\\Kickora\\Teams\\A"};
    for (const std::string& folder : {where.prog, where.prog + "\\Teams", where.patch}) PlatMakeDir(folder.c_str());
    WriteFileText(where.patch + "\\new.dat", "NEW");
    EXPECT_TRUE(WriteFshBytes(where.patch + "\\pic16", FshPicture(16, 9)));
    return where;
}

TEST_F(OriginalsTest, ASecondChangeOfTheSameFileInOneScriptAsksNothingMore) {
    const ProgramInGame where = MakeProgramInGame(m_game);
    ASSERT_TRUE(PlatChangeDir(where.patch.c_str()));
    COriginals originals(where.prog.c_str(), m_game.c_str());
    CScriptHarness harness;
    harness.m_engine.m_pFileGuard = &originals;
    // Three imports into one archive, two copies onto one file, and that file under a second spelling, which is
    // checked again.
    EXPECT_TRUE(
        harness.RunText("Pictor /i ..\\..\\..\\data\\faces.fsh ab12 pic16\r\n"
                        "Pictor /i ..\\..\\..\\data\\faces.fsh cd34 pic16\r\n"
                        "COPY new.dat ..\\..\\..\\data\\game.dat\r\n"
                        "Pictor /i ..\\..\\..\\data\\faces.fsh ab12 pic16\r\n"
                        "COPY new.dat ..\\..\\..\\data\\game.dat\r\n"
                        "COPY new.dat ..\\..\\..\\data\\.\\game.dat\r\n"));
    PlatChangeDir(m_dir.Path().c_str());
    EXPECT_EQ(harness.m_log.m_lines, Lines{});
    // faces.fsh once, game.dat once for each spelling.
    EXPECT_EQ(originals.CheckCount(), 3);
    EXPECT_EQ(TakeSnapshot(where.prog + "\\Originals"),
              (Snapshot{{"data/faces.fsh", GameFile("data/faces.fsh")}, {"data/game.dat", "GAME"}}));
}

// A MOVE brings a file, and then a folder, into the program folder in the middle of a script: what lands there
// is the program's, not the game's, though the same script settled the game's files before.
TEST_F(OriginalsTest, WhatAMoveBringsIntoTheProgramFolderMidScriptIsStillNotTheGames) {
    const ProgramInGame where = MakeProgramInGame(m_game);
    // A link to the program folder, set aside outside the game folder, to be moved in by the script.
    std::error_code ec;
    fs::create_directory_symlink(FsPath(where.prog), FsPath(m_dir.Path() + "\\stash"), ec);
    const bool bLinks = !ec;
    std::string script =
        "Pictor /i ..\\..\\..\\data\\faces.fsh ab12 pic16\r\n"
        "COPY new.dat ..\\..\\..\\data\\game.dat\r\n"
        "MOVE ..\\..\\..\\data\\faces.fsh ..\\..\\faces.fsh\r\n"
        "Pictor /i ..\\..\\faces.fsh cd34 pic16\r\n"
        "COPY new.dat ..\\..\\mine.dat\r\n";
    if (bLinks)
        script +=
            "MOVE ..\\..\\..\\..\\stash ..\\..\\..\\data\\link\r\n"
            "COPY new.dat ..\\..\\..\\data\\link\\linked.dat\r\n"
            "COPY new.dat ..\\..\\..\\data\\game.dat\r\n";
    ASSERT_TRUE(PlatChangeDir(where.patch.c_str()));
    COriginals originals(where.prog.c_str(), m_game.c_str());
    CScriptHarness harness;
    harness.m_engine.m_pFileGuard = &originals;
    EXPECT_TRUE(harness.RunText(script));
    PlatChangeDir(m_dir.Path().c_str());
    EXPECT_EQ(harness.m_log.m_lines, Lines{});
    EXPECT_EQ(TakeSnapshot(where.prog + "\\Originals"),
              (Snapshot{{"data/faces.fsh", GameFile("data/faces.fsh")}, {"data/game.dat", "GAME"}}));
    EXPECT_TRUE(PlatFileExists((where.prog + "\\faces.fsh").c_str()));
    if (!bLinks) GTEST_SKIP() << "no links here: " << ec.message();
    EXPECT_EQ(ReadFileString(where.prog + "\\linked.dat"), "NEW");
}

// Every kind of change, once with no folder for the copies (a plain file named Originals: the folder cannot be
// made, as on a full disk or a read-only program folder), once with its subfolder blocked.
TEST_F(OriginalsTest, AFailureToKeepStopsTheCommandBeforeTheGameFileIsTouched) {
    const char* scripts[] = {
        "COPY new.dat {g}\\data\\game.dat",
        "COPY new.dat {g}\\data\\fresh.dat",
        "MOVE {g}\\data\\game.dat {g}\\data\\other.dat",
        "REN new.dat {g}\\data\\fresh.dat",
        "DEL {g}\\data\\other.dat {g}\\data\\game.dat",
        "Pictor /i {g}\\data\\faces.fsh ab12 pic40",
        "Pictor /c {g}\\data\\faces.fsh ab12 src.fsh cd34",
        "Arcon /is {g}\\data\\data.big large.dat a.dat",
        "MD {g}\\data\\fresh",
    };
    for (const bool bFolderBlocked : {false, true}) {
        for (const char* pszScript : scripts) {
            SCOPED_TRACE(std::string(pszScript) + (bFolderBlocked ? " (subfolder blocked)" : ""));
            fs::remove_all(FsPath(Originals()));
            if (bFolderBlocked) {
                ASSERT_TRUE(PlatMakeDir(Originals().c_str()));
                WriteFileText(Originals() + "\\data", "in the way");
                // A created file needs only the list, which can still be written: skip those here.
                if (std::string(pszScript).find("fresh") != std::string::npos) continue;
            } else {
                WriteFileText(Originals(), "in the way");
            }
            const Lines lines = RunScript(pszScript);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind("Error: Can't keep the original of ", 0), 0u) << lines[0];
            EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
            EXPECT_TRUE(PlatFileExists((m_patch + "\\new.dat").c_str()));
            EXPECT_FALSE(PlatFileExists((m_game + "\\data\\fresh").c_str())) << "no folder made either";
        }
    }
}

TEST_F(OriginalsTest, AFailureToKeepLeavesTheExportedFileAloneWithTheExportsLine) {
    struct {
        const char* script;
        Lines lines;
    } cases[] = {
        {"Pictor /e {g}\\data\\faces.fsh ab12 {g}\\data\\game.dat",
         {"Error: Can't keep the original of ..\\..\\..\\game\\data\\game.dat",
          "Exporting ..\\..\\..\\game\\data\\game.dat... (16 Bytes)Original not kept"}},
        {"Pictor /e {g}\\data\\faces.fsh ab12 {g}\\data\\fresh.dat",
         {"Error: Can't keep the original of ..\\..\\..\\game\\data\\fresh.dat",
          "Exporting ..\\..\\..\\game\\data\\fresh.dat... (16 Bytes)Original not kept"}},
        {"CD {g}\\data\r\nArcon /e data.big *.dat",
         {"Error: Can't keep the original of a.dat", "Exporting a.dat... (8 Bytes)Original not kept",
          "Error: Can't keep the original of b.dat", "Exporting b.dat... (8 Bytes)Original not kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // No folder for the copies nor for the list, as on a full disk or a read-only program folder.
        fs::remove_all(FsPath(Originals()));
        WriteFileText(Originals(), "in the way");
        EXPECT_EQ(RunScript(c.script), c.lines);
        EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
    }
}

TEST_F(OriginalsTest, AFileAnExportCreatedIsRemovedByTheRestoreAndNeverKept) {
    // The demo's pattern: an entry exported into the game folder, imported elsewhere, the copy deleted.
    EXPECT_EQ(RunScript("CD {g}\\data\r\nArcon /e data.big b.dat\r\nPictor /e faces.fsh ab12 fresh.dat\r\n"
                        "Arcon /i data.big b.dat\r\nDEL b.dat"),
              Lines{});
    EXPECT_EQ(Kept(), (Snapshot{{"data/data.big", GameFile("data/data.big")}}));
    // b.dat is gone again when the script ends: a name no patch file bears any longer is not kept listed.
    EXPECT_EQ(CreatedList(), "data\\fresh.dat\r\n");
    // A later switch deletes and overwrites what the first created: neither is a game file to keep.
    EXPECT_EQ(RunScript("DEL {g}\\data\\fresh.dat\r\nPictor /e {g}\\data\\faces.fsh cd34 {g}\\data\\b.dat"),
              Lines{});
    EXPECT_EQ(Kept(), (Snapshot{{"data/data.big", GameFile("data/data.big")}}));
    EXPECT_EQ(CreatedList(), "data\\fresh.dat\r\ndata\\b.dat\r\n");

    CLogRecorder log;
    COriginalsCount done;
    EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::Finished);
    EXPECT_EQ(log.m_lines, (Lines{"Removed: data\\b.dat", "Restored: data\\data.big",
                                  "Original game files put back: 1, removed: 1"}));
    EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
    EXPECT_FALSE(PlatFileExists(Originals().c_str()));
}

TEST_F(OriginalsTest, RestorePutsBackRemovesCreatedAndEmptiesOriginals) {
    EXPECT_EQ(RunScript("Pictor /i {g}\\data\\faces.fsh ab12 pic40\r\nArcon /is {g}\\data\\data.big large.dat a.dat\r\n"
                        "COPY new.dat {g}\\data\\fresh.dat\r\nDEL {g}\\data\\game.dat\r\n"
                        "COPY new.dat {g}\\data\\gone.dat\r\nDEL {g}\\data\\gone.dat"),
              Lines{});
    // Before the question the user sees which files, not only how many.
    CLogRecorder log;
    const COriginalsCount count = CountOriginals(m_prog.c_str(), m_game.c_str(), &log);
    EXPECT_EQ(count.m_nPutBack, 3);
    EXPECT_EQ(count.m_nRemoved, 1);  // gone.dat is listed, but already gone
    EXPECT_EQ(log.m_lines, (Lines{"To put back: data\\data.big", "To put back: data\\faces.fsh",
                                  "To put back: data\\game.dat", "To remove: data\\fresh.dat"}));
    EXPECT_TRUE(PlatFileExists((m_game + "\\data\\fresh.dat").c_str())) << "listing changes nothing";

    log.m_lines.clear();
    COriginalsCount done;
    EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::Finished);
    EXPECT_EQ(log.m_lines, (Lines{"Removed: data\\fresh.dat", "Restored: data\\data.big", "Restored: data\\faces.fsh",
                                  "Restored: data\\game.dat", "Original game files put back: 3, removed: 1"}));
    EXPECT_EQ(done.m_nPutBack, 3);
    EXPECT_EQ(done.m_nRemoved, 1);
    EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
    EXPECT_FALSE(PlatFileExists(Originals().c_str()));

    // Nothing kept: one line, and nothing else happens.
    log.m_lines.clear();
    EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::NothingKept);
    EXPECT_EQ(log.m_lines, Lines{"No original game files are kept"});
    EXPECT_EQ(CountOriginals(m_prog.c_str(), m_game.c_str()).m_nPutBack, 0);
}

TEST_F(OriginalsTest, AFileThatCannotBePutBackKeepsItsCopyForTheNextRestore) {
    EXPECT_EQ(RunScript("COPY new.dat {g}\\data\\game.dat\r\nDEL {g}\\data\\other.dat\r\n"
                        "COPY new.dat {g}\\data\\fresh.dat"),
              Lines{});
    // A folder now stands where other.dat was, and fresh.dat has become one: neither can be dealt with.
    ASSERT_TRUE(PlatMakeDir((m_game + "\\data\\other.dat").c_str()));
    WriteFileText(m_game + "\\data\\other.dat\\inside", "x");
    CLogRecorder log;
    COriginalsCount done;
    EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::Unfinished);
    EXPECT_EQ(log.m_lines,
              (Lines{"Removed: data\\fresh.dat", "Restored: data\\game.dat", "Error restoring data\\other.dat",
                     "Original game files put back: 1, removed: 1, left for the next restore: 1"}));
    EXPECT_EQ(Kept(), (Snapshot{{"data/other.dat", "OTHER"}}));
    EXPECT_EQ(ReadFileString(m_game + "\\data\\game.dat"), "GAME");
    EXPECT_EQ(CountOriginals(m_prog.c_str(), m_game.c_str()).m_nPutBack, 1);

    fs::remove_all(FsPath(m_game + "\\data\\other.dat"));
    log.m_lines.clear();
    EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::Finished);
    EXPECT_EQ(log.m_lines, (Lines{"Restored: data\\other.dat", "Original game files put back: 1, removed: 0"}));
    EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
    EXPECT_FALSE(PlatFileExists(Originals().c_str()));
}

TEST_F(OriginalsTest, AKeepCutShortLeavesNothingThatRestoreWouldPutBack) {
    // What a run killed during a keep leaves: a temporary file in the top of Originals.
    ASSERT_TRUE(PlatMakeDir(Originals().c_str()));
    WriteFileText(Originals() + "\\kp~faces.fsh~1A2B.tmp", "half");
    // And as earlier versions named it.
    WriteFileText(Originals() + "\\~kp1A2B.tmp", "half");
    EXPECT_EQ(CountOriginals(m_prog.c_str(), m_game.c_str()).m_nPutBack, 0);
    CLogRecorder log;
    COriginalsCount done;
    EXPECT_EQ(RestoreOriginalFiles(m_prog.c_str(), m_game.c_str(), &log, &done), RestoreResult::NothingKept);
    EXPECT_EQ(TakeSnapshot(m_game), m_gameBefore);
    EXPECT_FALSE(PlatFileExists(Originals().c_str()));
}

}  // namespace
