/*
 * Builds a small program folder and game folder in a temporary place, and the report lines a check
 * of them must give. The constructor writes the game archives first, then the patches through
 * AddPatch, which also keeps the two counters the tests compare with the summary. ExpectedFindings
 * repeats the script lines word for word, so a change to a script in the constructor needs the
 * same change there. FolderFingerprint is independent of the class: a test takes it before and
 * after a check to see that the folder stayed as it was.
 */
#include "tests/unit/check/check_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"

namespace fs = std::filesystem;

namespace {

// Relative to a patch folder such as prog\Teams\Clean Copy: three steps up lead over Teams and
// prog to the temporary folder, where game lies beside prog. From a division folder such as
// prog\_Premier the same path would miss it.
const char kKits[] = "..\\..\\..\\game\\data\\kits.fsh";
const char kCrests[] = "..\\..\\..\\game\\data\\crests.big";
// Ends with a separator, so that a file name can be added directly.
const char kData[] = "..\\..\\..\\game\\data\\";

// Each line ends with CR LF, the last one too, as in a batch file written on Windows.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::vector<unsigned char> Bytes(const FshBytes& bytes) {
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// The pictures get the seeds 1, 2, 3 and so on in the order of the ids, so one list of ids gives
// the same calls on each run.
FshBytes Fsh(const std::vector<std::string>& ids) {
    FshFixture fixture;
    uint8_t nSeed = 1;
    for (const std::string& id : ids) fixture.entries.push_back({id, std::nullopt, FshPicture(64, nSeed++)});
    return BuildFsh(fixture);
}

}  // namespace

// The order matters: the folders come before the files in them, and a patch's own files come after
// its AddPatch call, which creates the patch folder.
CCheckFixture::CCheckFixture() {
    // In the system's own form, as the window and the console program give them.
    m_prog = (fs::path(m_temp.Path()) / "prog").string();
    m_game = (fs::path(m_temp.Path()) / "game").string();
    fs::create_directories(m_prog + "/Teams");
    fs::create_directories(m_game + "/data");
    // The scripts below rely on these three ids. zz99 and zz77 are absent, which is what the
    // patches for a missing picture need.
    WriteFileBytes(m_game + "/data/kits.fsh", Bytes(Fsh({"ab12", "cd34", "gk01"})));
    BigFixture crests;
    // crest3.fsh and crest9.fsh are not among the entries, so the scripts that name them as
    // targets bring in new ones.
    crests.Add("crest1.fsh", PatternBytes(40, 1)).Add("crest2.fsh", PatternBytes(40, 2));
    // EXPECT and not ASSERT: the fatal form returns from the function, which GoogleTest does not
    // allow in a constructor. A failed write is recorded and the building goes on.
    EXPECT_TRUE(WriteBigFixture(m_game + "/data/crests.big", crests));
    // A packed FSH as the game ships some: the compression's two signature bytes, then packed data.
    WriteFileBytes(m_game + "/data/packed.fsh", {0x10, 0xFB, 0x00, 0x20, 0x53, 0x48, 0x50, 0x49});
    // Named like a BIG archive but with plain text inside, for the patch whose finding is an
    // invalid archive.
    WriteFileText(m_game + "/data/notes.big", "not an archive at all");
    // The absolute forms depend on the temporary folder, so they are put together here. The
    // scripts put them in quotes, as such a path may hold spaces.
    const std::string absoluteKits = m_game + "\\data\\kits.fsh";
    const std::string absoluteData = m_game + "\\data\\";
    // Copies as std::string, because a literal and a char array cannot be joined with +.
    const std::string kits = kKits;
    const std::string crestsPath = kCrests;
    const std::string data = kData;

    // Clean: a backup of the whole archive, put back by the cleanup.
    AddPatch("Teams\\Clean Copy",
             {{"install-h.bat", {"@ECHO OFF", "COPY " + kits + " kits.bak", "COPY /B kit.fsh " + kits}},
              {"cleanup-h.bat", {"COPY kits.bak " + kits, "DEL kits.bak"}}},
             false);
    // The script's source file has to exist, or the clean patch would give a missing file finding.
    WriteFileBytes(m_prog + "/Teams/Clean Copy/kit.fsh", Bytes(Fsh({"ab12"})));

    // Clean: every Pictor and Arcon form, option blocks, IF EXIST both ways, CD into a subfolder, relative and
    // quoted absolute paths; the cleanup writes back every picture and entry the install changes.
    AddPatch(
        "Teams\\Clean Tools",
        {{"install-h.bat",
          {"@ECHO OFF",
           "CLS",
           "REM [TITLE] \"Every tool form\"",
           "REM [MENU] [ID=\"ball\"] \"New ball\"",
           "REM [MENU] [ID=\"extra\"] [NOCHECK] \"Extra\"",
           "REM [SET=\"extra\"] [FALSE]",
           "Pictor /e " + kits + " * orig_*.fsh",
           "Pictor /i " + kits + " ab12 ab12.fsh",
           "tools\\Pictor.exe /i " + kits + " * pics\\*.fsh",
           "Pictor /c " + kits + " cd34 donor.fsh xy99",
           "Pictor xy99 donor.fsh gk01 " + kits,
           "PICTOR /e " + kits + " ab12",
           "Pictor /p " + kits + " cd34 ball.png",
           "COPY " + crestsPath + " crests.bak",
           "Arcon /e " + crestsPath + " crest1.fsh",
           "Arcon /i " + crestsPath + " new\\crest2.fsh",
           "Arcon /is " + crestsPath + " crest.fsh crest1.fsh crest3.fsh",
           "Arcon /l " + crestsPath,
           "REM [OPTION=\"ball\"]",
           "COPY ball.dat " + data + "ball.dat",
           "REM [OPTION=\"extra\"]",
           "COPY nothing.dat " + data + "nothing.dat",
           "REM [OPTION=\"GLOBAL\"]",
           "IF EXIST " + kits + " ECHO kits there",
           "IF NOT EXIST nothere.txt COPY ball.dat ball2.dat",
           "IF EXIST nothere.txt COPY missing.dat x.dat",
           "CD sub",
           "COPY inner.dat inner2.dat",
           "CD ..",
           "Pictor /i \"" + absoluteKits + "\" cd34 \"new kit.fsh\"",
           "COPY ball.dat \"" + absoluteData + "ball 3.dat\"",
           "ECHO done",
           "PAUSE"}},
         {"cleanup-h.bat",
          {"@ECHO OFF", "Pictor /i " + kits + " * orig_*.fsh", "DEL orig_ab12.fsh orig_cd34.fsh orig_gk01.fsh",
           "COPY crests.bak " + crestsPath, "DEL crests.bak", "IF EXIST " + data + "ball.dat DEL " + data + "ball.dat",
           "DEL ball2.dat", "DEL \"" + data + "ball 3.dat\"", "DEL sub\\inner2.dat", "DEL ab12"}}},
        false);
    // From here on come the files the scripts need before they start. What the install script
    // makes itself, such as orig_ab12.fsh, crests.bak and ball2.dat, is not written here: the
    // check has to know from the install script that the cleanup can use and delete it.
    // nothing.dat and missing.dat are absent too and must give no finding, since one stands in an
    // option set to FALSE and the other behind an IF EXIST that does not hold.
    const std::string tools = m_prog + "/Teams/Clean Tools/";
    // The line with * and pics\*.fsh needs at least one match here. gk01.fsh is that match, named
    // after a picture of the archive.
    fs::create_directories(tools + "pics");
    fs::create_directories(tools + "new");
    // The target of CD sub. inner.dat lies in it alone, so the copy after that line succeeds only
    // if the check follows the change of folder.
    fs::create_directories(tools + "sub");
    WriteFileBytes(tools + "ab12.fsh", PatternBytes(32, 3));
    WriteFileBytes(tools + "pics/gk01.fsh", PatternBytes(32, 4));
    // Both orders of a copy between archives read xy99 from this file: the /c form names the
    // target first, the form without a switch names the source first.
    WriteFileBytes(tools + "donor.fsh", Bytes(Fsh({"xy99"})));
    WriteFileBytes(tools + "new/crest2.fsh", PatternBytes(32, 5));
    WriteFileBytes(tools + "crest.fsh", PatternBytes(32, 6));
    WriteFileBytes(tools + "ball.dat", PatternBytes(16, 7));
    WriteFileBytes(tools + "ball.png", PatternBytes(16, 11));
    WriteFileBytes(tools + "new kit.fsh", PatternBytes(32, 10));
    WriteFileBytes(tools + "sub/inner.dat", PatternBytes(16, 8));

    // Clean: a division patch and the Neutral stand-ins.
    AddPatch("_Premier", {{"install.bat", {"ECHO Premier"}}, {"cleanup.bat", {"ECHO Premier gone"}}}, false);
    // Division patches have one install and one cleanup script, without the -h and -a of the team
    // patches. This one counts as a patch of its own beside Teams\Neutral.
    AddPatch("_Neutral", {{"install.bat", {"ECHO neutral"}}, {"cleanup.bat", {"ECHO neutral gone"}}}, false);
    // All four scripts are there, so that neither the home nor the away pair lacks its partner.
    AddPatch("Teams\\Neutral",
             {{"install-h.bat", {"ECHO n"}},
              {"cleanup-h.bat", {"ECHO n"}},
              {"install-a.bat", {"ECHO n"}},
              {"cleanup-a.bat", {"ECHO n"}}},
             false);
    // Not patches: left out without a word.
    fs::create_directories(m_prog + "/Teams/_hidden");
    // These folders are made without AddPatch and so are not in PatchCount. If the check took one
    // for a patch, the comparison of the totals would fail.
    fs::create_directories(m_prog + "/Teams/.git");
    fs::create_directories(m_prog + "/other");

    // One finding each.
    AddPatch("Teams\\No Cleanup", {{"install-h.bat", {"ECHO hi"}}}, true);
    // A cleanup script alone, for the away side: the missing partner is install-a.bat.
    AddPatch("Teams\\No Install", {{"cleanup-a.bat", {"ECHO bye"}}}, true);
    // The cleanup holds a bare ECHO here and in many patches below. It has to exist, or a second
    // finding about a missing cleanup script would join the one wanted.
    AddPatch("Teams\\Copy Source", {{"install-h.bat", {"COPY missing.fsh kits.tmp"}}, {"cleanup-h.bat", {"ECHO"}}},
             true);
    // After the two switches one name is left. kit.fsh does not exist either, but the form is
    // judged first and is the one finding expected.
    AddPatch("Teams\\Copy Switches", {{"install-h.bat", {"COPY /B /Y kit.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    AddPatch("Teams\\Copy Folder", {{"install-h.bat", {"COPY kit.fsh nofolder\\kit.fsh"}}, {"cleanup-h.bat", {"ECHO"}}},
             true);
    // The source exists, so the missing destination folder is the one thing wrong.
    WriteFileText(m_prog + "/Teams/Copy Folder/kit.fsh", "kit");
    AddPatch("Teams\\Copy Onto Folder", {{"install-h.bat", {"COPY kit.fsh sub"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    WriteFileText(m_prog + "/Teams/Copy Onto Folder/kit.fsh", "kit");
    // The destination name is taken by a folder, which turns the same kind of copy into a
    // different finding.
    fs::create_directories(m_prog + "/Teams/Copy Onto Folder/sub");
    // REN counts as a move here, and its missing source is reported like that of a COPY.
    AddPatch("Teams\\Move Source", {{"install-a.bat", {"REN nothere.fsh there.fsh"}}, {"cleanup-a.bat", {"ECHO"}}},
             true);
    // After the CD that fails, the script goes on in the patch folder. So the copy still finds
    // kit.fsh, the cleanup can delete kit2.fsh, and the CD stays the one finding.
    AddPatch("Teams\\Change Folder",
             {{"install-h.bat", {"CD nosub", "COPY kit.fsh kit2.fsh"}}, {"cleanup-h.bat", {"DEL kit2.fsh"}}}, true);
    WriteFileText(m_prog + "/Teams/Change Folder/kit.fsh", "kit");
    // No line of the install script makes never.bak, unlike the backups the clean patches delete.
    AddPatch("Teams\\Delete Missing", {{"install-h.bat", {"ECHO"}}, {"cleanup-h.bat", {"DEL never.bak"}}}, true);
    // kit.fsh is missing too, but the line is reported once, for its archive.
    AddPatch("Teams\\No Archive",
             {{"install-h.bat", {"Pictor /i " + data + "none.fsh ab12 kit.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    AddPatch("Teams\\Packed",
             {{"install-h.bat", {"Pictor /e " + data + "packed.fsh ab12 x.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    // A valid archive given to the wrong tool: Pictor works on FSH files and this one is a BIG.
    AddPatch("Teams\\Other Kind",
             {{"install-h.bat", {"Pictor /e " + crestsPath + " ab12 x.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    AddPatch("Teams\\Not Archive",
             {{"install-h.bat", {"Arcon /e " + data + "notes.big x.dat"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    AddPatch("Teams\\No Pictures",
             {{"install-h.bat", {"Pictor /i " + kits + " * nopics\\*.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    AddPatch("Teams\\No Picture Id",
             {{"install-h.bat", {"Pictor /e " + kits + " zz99 out.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    // Two lines, each with one half wrong: zz77 is not in the archive while kit.png exists, then
    // ab12 is in the archive while nokit.png is missing. Neither line changes the archive, so no
    // finding about a picture that stays is expected.
    AddPatch("Teams\\Put Picture",
             {{"install-h.bat", {"Pictor /p " + kits + " zz77 kit.png", "Pictor /p " + kits + " ab12 nokit.png"}},
              {"cleanup-h.bat", {"ECHO"}}},
             true);
    WriteFileText(m_prog + "/Teams/Put Picture/kit.png", "png");
    AddPatch("Teams\\Copy Source Id",
             {{"install-h.bat", {"Pictor /c " + kits + " ab12 donor.fsh qq11"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    // The donor opens and ab12 is in the target, which leaves the missing qq11 as the cause.
    WriteFileBytes(m_prog + "/Teams/Copy Source Id/donor.fsh", Bytes(Fsh({"xy99"})));
    AddPatch("Teams\\No Entry",
             {{"install-h.bat", {"Arcon /e " + crestsPath + " nothing.dat"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    // One finding in each script: /x is no known switch, and Arcon /e lacks the name of an entry.
    AddPatch("Teams\\No Form",
             {{"install-h.bat", {"Pictor /x " + kits + " ab12"}}, {"cleanup-h.bat", {"Arcon /e " + crestsPath}}}, true);
    AddPatch("Teams\\No Program", {{"install-h.bat", {"no-such-program-here /s"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    // The install line itself is right. The finding comes from comparing both scripts: ab12 is
    // changed and the cleanup has no line that restores it.
    AddPatch("Teams\\Picture Stays",
             {{"install-h.bat", {"Pictor /i " + kits + " ab12 ab12.fsh"}}, {"cleanup-h.bat", {"ECHO nothing back"}}},
             true);
    WriteFileBytes(m_prog + "/Teams/Picture Stays/ab12.fsh", PatternBytes(32, 9));
    // ball.dat is new in the game folder, and a new file needs its cleanup as well. Clean Tools
    // copies the same file and passes because its cleanup deletes it.
    AddPatch("Teams\\File Stays",
             {{"install-a.bat", {"COPY ball.dat " + data + "ball.dat"}}, {"cleanup-a.bat", {"ECHO"}}}, true);
    WriteFileText(m_prog + "/Teams/File Stays/ball.dat", "ball");
    // The same rule for an entry of a BIG archive. Clean Tools adds crest3.fsh without a finding
    // because it copies the whole archive back.
    AddPatch("Teams\\Entry Stays",
             {{"install-h.bat", {"Arcon /is " + crestsPath + " crest.fsh crest9.fsh"}}, {"cleanup-h.bat", {"ECHO"}}},
             true);
    WriteFileText(m_prog + "/Teams/Entry Stays/crest.fsh", "crest");
    // kit.fsh exists, so the condition holds and the guarded copy is checked. The finding names
    // the condition as well, since the result hangs on it.
    AddPatch("Teams\\If Branch",
             {{"install-h.bat", {"IF EXIST kit.fsh COPY missing2.fsh out.fsh"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
    WriteFileText(m_prog + "/Teams/If Branch/kit.fsh", "kit");
    // "ECHO " and 1100 letters make 1105 characters, over the limit of 1023. The report shows the
    // first 1023 of them, which is why ExpectedFindings has 5 + 1018.
    AddPatch("Teams\\Long Line", {{"install-h.bat", {"ECHO " + std::string(1100, 'x')}}, {"cleanup-h.bat", {"ECHO"}}},
             true);
    // The game stores 19 characters of a name: this folder can never be chosen.
    AddPatch("Teams\\Twenty Characters XY", {{"install-h.bat", {"ECHO"}}, {"cleanup-h.bat", {"ECHO"}}}, true);
}

// Writes one patch and counts it, so call it once per folder and after m_prog is set. The folder
// comes with backslashes, as the report writes it. To leave a script out, do not list it: each
// listed name is written, even with no lines.
void CCheckFixture::AddPatch(const std::string& folder,
                             const std::vector<std::pair<std::string, std::vector<std::string>>>& scripts,
                             bool bHasFinding) {
    std::string posixFolder = folder;
    // Outside Windows a backslash is an ordinary character in a file name, and Teams\X would
    // become one folder of that name.
    std::replace(posixFolder.begin(), posixFolder.end(), '\\', '/');
    fs::create_directories(m_prog + "/" + posixFolder);
    for (const auto& script : scripts)
        WriteFileText(m_prog + "/" + posixFolder + "/" + script.first, Join(script.second));
    ++m_nPatches;
    // Counts patches and not findings: Put Picture and No Form add 1 each here but have two
    // findings each.
    if (bHasFinding) ++m_nPatchesWithFindings;
}

// Gives 28 lines for the 26 patches marked as having findings. The order carries no meaning: one
// test sorts the lines, the other counts each one.
std::vector<std::string> CCheckFixture::ExpectedFindings() const {
    const std::string kits = kKits;
    const std::string crests = kCrests;
    const std::string data = kData;
    // A finding on the first line of a script: where, what is wrong, then the line.
    auto at = [](const std::string& script, const std::string& what, const std::string& line) {
        return script + ", line 1: " + what + " -- " + line;
    };
    return {
        "Teams\\No Cleanup\\install-h.bat: no cleanup script, so the patch can never be taken out: cleanup-h.bat",
        "Teams\\No Install\\cleanup-a.bat: a cleanup script without its install script: install-a.bat",
        at("Teams\\Copy Source\\install-h.bat", "no such file: missing.fsh", "COPY missing.fsh kits.tmp"),
        at("Teams\\Copy Switches\\install-h.bat", "no form of the command matches the line", "COPY /B /Y kit.fsh"),
        at("Teams\\Copy Folder\\install-h.bat", "the folder of the destination does not exist: nofolder\\kit.fsh",
           "COPY kit.fsh nofolder\\kit.fsh"),
        at("Teams\\Copy Onto Folder\\install-h.bat", "the destination is a folder, not a file: sub",
           "COPY kit.fsh sub"),
        at("Teams\\Move Source\\install-a.bat", "no such file: nothere.fsh", "REN nothere.fsh there.fsh"),
        at("Teams\\Change Folder\\install-h.bat", "no such folder: nosub", "CD nosub"),
        at("Teams\\Delete Missing\\cleanup-h.bat", "no such file to delete: never.bak", "DEL never.bak"),
        at("Teams\\No Archive\\install-h.bat", "no such archive: " + data + "none.fsh",
           "Pictor /i " + data + "none.fsh ab12 kit.fsh"),
        at("Teams\\Packed\\install-h.bat", "the archive is compressed and cannot be opened: " + data + "packed.fsh",
           "Pictor /e " + data + "packed.fsh ab12 x.fsh"),
        at("Teams\\Other Kind\\install-h.bat", "the archive is of the other kind (FSH or BIG): " + crests,
           "Pictor /e " + crests + " ab12 x.fsh"),
        at("Teams\\Not Archive\\install-h.bat", "not a valid archive: " + data + "notes.big",
           "Arcon /e " + data + "notes.big x.dat"),
        at("Teams\\No Pictures\\install-h.bat", "no picture file matches: nopics\\*.fsh",
           "Pictor /i " + kits + " * nopics\\*.fsh"),
        at("Teams\\No Picture Id\\install-h.bat", "the archive has no picture zz99",
           "Pictor /e " + kits + " zz99 out.fsh"),
        at("Teams\\Put Picture\\install-h.bat", "the archive has no picture zz77",
           "Pictor /p " + kits + " zz77 kit.png"),
        "Teams\\Put Picture\\install-h.bat, line 2: no picture file matches: nokit.png -- Pictor /p " + kits +
            " ab12 nokit.png",
        at("Teams\\Copy Source Id\\install-h.bat", "the archive has no picture qq11",
           "Pictor /c " + kits + " ab12 donor.fsh qq11"),
        at("Teams\\No Entry\\install-h.bat", "the archive has no entry matching nothing.dat",
           "Arcon /e " + crests + " nothing.dat"),
        at("Teams\\No Form\\install-h.bat", "no form of the command matches the line", "Pictor /x " + kits + " ab12"),
        at("Teams\\No Form\\cleanup-h.bat", "no form of the command matches the line", "Arcon /e " + crests),
        at("Teams\\No Program\\install-h.bat", "program not found: no-such-program-here", "no-such-program-here /s"),
        at("Teams\\Picture Stays\\install-h.bat",
           "the cleanup script never writes this picture back: ab12 (" + kits + ")",
           "Pictor /i " + kits + " ab12 ab12.fsh"),
        at("Teams\\File Stays\\install-a.bat",
           "the cleanup script never writes this game file back: " + data + "ball.dat",
           "COPY ball.dat " + data + "ball.dat"),
        at("Teams\\Entry Stays\\install-h.bat",
           "the cleanup script never writes this entry back: crest9.fsh (" + crests + ")",
           "Arcon /is " + crests + " crest.fsh crest9.fsh"),
        at("Teams\\If Branch\\install-h.bat", "no such file: missing2.fsh (IF EXIST kit.fsh, which exists now)",
           "IF EXIST kit.fsh COPY missing2.fsh out.fsh"),
        at("Teams\\Long Line\\install-h.bat", "the line is over 1023 characters long and does not run",
           "ECHO " + std::string(1018, 'x')),
        "Teams\\Twenty Characters XY: not checked: the game stores 19 characters at most, so this folder is never used",
    };
}

// Gives one line per entry: the path, and for a regular file also its size, a hash of its bytes
// and its time of last change. Compare results within one run only, because std::hash may give
// other values in the next. A folder that does not exist makes the iterator throw.
std::string FolderFingerprint(const std::string& folder) {
    std::string text;
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.push_back(entry.path().string());
    // The iterator promises no order, so without sorting two equal folders could give different
    // texts.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        text += path;
        // A folder adds its path alone. Its own time is left out, but a file added to it or
        // removed from it still shows as a path.
        if (fs::is_regular_file(path)) {
            const std::vector<unsigned char> bytes = ReadFileBytes(path);
            text += " " + std::to_string(bytes.size()) + " " +
                    std::to_string(std::hash<std::string>()(std::string(bytes.begin(), bytes.end())));
            // With the time in the text, a file written again with the same bytes can show as
            // well.
            text += " " + std::to_string(fs::last_write_time(path).time_since_epoch().count());
        }
        text += "\n";
    }
    return text;
}
