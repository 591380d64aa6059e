// kickora_demo.cpp: the demo of scripts/run. Starts Kickora in the demo world, activates it (which starts the
// stand-in game), lets the game save two matches through its "Save match" button, and prints what a user
// wants to see of each switch: Kickora's new log lines, the screenshot of its window and what the game's
// archives hold afterwards. Then closes Kickora, or, when shown on the user's display, leaves everything open
// and reports each further switch until the user closes Kickora.
//
//   kickora_demo <demo folder> <demo folder as a Unix path> [show]
//
// The demo folder holds "FIFA 2001" as scripts/run laid it out, and "show-archives", a Unix script that
// writes what the archives hold to "archives.txt" beside it. Exit status 0 when both switches installed the
// patches of their match.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "demo/demo_world.h"
#include "tests/e2e/kickora/driver/driver_support.h"
#include "tests/programs/stand_in_game_match.h"

namespace {
constexpr int kActivate = 1004;
constexpr int kHomeLabel = 1007;
constexpr int kAwayLabel = 1009;
constexpr int kDivisionLabel = 1010;
constexpr int kSwitchMs = 20000;
// A switch's lines come one after the other; a log that stays the same this long has finished.
constexpr int kQuietMs = 600;
// Kickora's window beside the game's, wide enough for the log's script paths, on a 1024x768 screen.
constexpr int kWindowLeft = 370;
constexpr int kWindowTop = 10;
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 440;

const CCaseEntry kDemoEntry = {"demo", Sharing::kAlone, CSetup{}, nullptr};

const CDemoMatch kMatches[] = {
    {"Arsenal", "Chelsea", "Premier", "Arsenal", "Chelsea"},
    // Bradford have no patch folder: Kickora installs Neutral for them.
    {"Leeds", "Bradford", "Premier", "Leeds", "Neutral"},
};

struct CDemo {
    CCase c;
    std::string unixDir;
    bool bShow = false;
    size_t nPrinted = 0;  // log lines printed so far
    int nSwitches = 0;
};

void Say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

// Waits until the log list has stopped growing, then prints its lines that were not printed yet.
void PrintNewLog(CDemo& d) {
    std::vector<std::string> lines = LogLines(d.c);
    for (;;) {
        Sleep(kQuietMs);
        std::vector<std::string> again = LogLines(d.c);
        if (again.size() == lines.size()) break;
        lines.swap(again);
    }
    if (lines.size() < d.nPrinted) d.nPrinted = 0;  // the user cleared the list
    for (size_t i = d.nPrinted; i < lines.size(); ++i) Say("  | " + lines[i]);
    d.nPrinted = lines.size();
}

// Runs the Unix script that lists the archives with the native tools and prints what it wrote.
void ShowArchives(CDemo& d, const std::string& title) {
    const std::string out = d.c.dir + "\\archives.txt";
    DeleteFileA(out.c_str());
    std::string cmd = "/bin/sh \"" + d.unixDir + "/show-archives\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    Bytes text;
    if (CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        // A Unix process: its handle says nothing about its end, the file appears whole when it is done.
        WaitFor([&] { return ReadBytes(out, text); }, 10000);
    }
    Say(title);
    if (text.empty()) Say("  (the archives could not be listed)");
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void ShowSwitch(CDemo& d, const std::string& what) {
    PrintNewLog(d);
    ++d.nSwitches;
    const std::string name = "switch-" + std::to_string(d.nSwitches);
    Screenshot(d.c, d.c.hMain, name);
    Say("  Kickora's window after the switch: " + d.c.shotDir + "/" + d.c.pEntry->pszName + "-" + name + ".png");
    ShowArchives(d, "The game's archives after " + what + ":");
}

bool LabelsShow(CDemo& d, const CDemoMatch& match) {
    return ItemText(d.c.hMain, kHomeLabel) == match.pszHomePatch &&
           ItemText(d.c.hMain, kAwayLabel) == match.pszAwayPatch &&
           ItemText(d.c.hMain, kDivisionLabel) == match.pszDivision;
}

void SetGameText(HWND hGame, int nId, const char* pszText) {
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(GetDlgItem(hGame, nId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(pszText).c_str()),
                        SMTO_ABORTIFHUNG, 5000, &nResult);
}

size_t SaveLines(CDemo& d) {
    size_t n = 0;
    for (const std::string& line : GameRecord(d.c))
        if (line.compare(0, 6, "saved ") == 0) ++n;
    return n;
}

void PlayMatch(CDemo& d, HWND hGame, int nMatch, const CDemoMatch& match) {
    const std::string what = std::string(match.pszHome) + " v " + match.pszAway + " (" + match.pszDivision + ")";
    Say("");
    Say("== Match " + std::to_string(nMatch) + ": the game saves " + what);
    const size_t nSaves = SaveLines(d);
    SetGameText(hGame, kMatchHome, match.pszHome);
    SetGameText(hGame, kMatchAway, match.pszAway);
    SetGameText(hGame, kMatchDivision, match.pszDivision);
    PostClick(hGame, kMatchSave);
    if (!d.c.Check(WaitFor([&] { return SaveLines(d) > nSaves; }, 5000), "the game saves match " + what)) return;
    const std::vector<std::string> record = GameRecord(d.c);
    for (auto it = record.rbegin(); it != record.rend(); ++it)
        if (it->compare(0, 6, "saved ") == 0) {
            Say("  The game " + *it);
            break;
        }
    const bool bSwitched = WaitFor([&] { return LabelsShow(d, match); }, kSwitchMs);
    Say("Kickora's log list, new lines:");
    ShowSwitch(d, "match " + std::to_string(nMatch));
    d.c.Check(bSwitched, std::string("Kickora shows the patches ") + match.pszHomePatch + ", " + match.pszAwayPatch +
                             ", " + match.pszDivision + " as installed");
}

// On the user's display: every further switch (a save in the game, or Kickora's own Select teams and
// Cleanup) is reported like the demo's, until the user closes Kickora.
void HandOver(CDemo& d) {
    Say("");
    Say("== Your turn: choose the next match in the game's window (\"FIFA 2001\") and press \"Save match\",");
    Say("   or use Kickora's own menu. Close Kickora to end the demo.");
    while (!KickoraEnded(d.c, 300)) {
        const std::vector<std::string> lines = LogLines(d.c);
        if (lines.size() < d.nPrinted) d.nPrinted = lines.size();  // the user cleared the list
        if (lines.size() == d.nPrinted || !IsWindow(d.c.hMain)) continue;
        Say("");
        Say("Kickora's log list, new lines:");
        ShowSwitch(d, "this switch");
    }
    Say("");
    Say("Kickora was closed.");
}

void EndGame(CDemo& d) {
    HWND hGame = FindWindowA("FIFA 2001", "FIFA 2001");
    WriteBytes(d.c.dir + "\\game.log.quit", Bytes());
    if (hGame) WaitGone(hGame, 5000);
}

int Run(CDemo& d) {
    CCase& c = d.c;
    if (!c.Check(MakeDemoWorld(c), "the demo world is made")) return 1;
    Say("== The demo world");
    const std::string game = d.unixDir + "/FIFA 2001";
    Say("  Game folder     " + game + "  (Fifa2001.exe: the stand-in game, data\\kits.fsh, data\\crests.big,");
    Say("                  user\\Fifa01 with three saved matches), registered as the game's \"Install Dir\"");
    Say("  Program folder  " + game + "/Kickora  (Kickora.exe, Pictor.exe, Arcon.exe, Ok.wav, the help files)");
    Say("  Patches         " + DemoPatches());
    Say("");
    ShowArchives(d, "The game's archives before the first match:");

    // The game that Kickora starts offers the patch folders' teams for the next match.
    SetEnvironmentVariableA("KICKORA_GAME_TEAMS", (c.app + "\\Teams").c_str());
    Say("");
    Say("== Kickora starts");
    if (!StartKickora(c)) return 1;
    SetWindowPos(c.hMain, nullptr, kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    PrintNewLog(d);
    Say("");
    Say("== Activate (the settings say: start the game on activation)");
    PostClick(c.hMain, kActivate);
    HWND hGame = nullptr;
    WaitFor([&] { return (hGame = FindWindowA("FIFA 2001", "FIFA 2001")) != nullptr; }, 15000);
    if (!c.Check(hGame != nullptr, "the stand-in game's window appears on activation")) return 1;
    // The watcher's first line says it watches the user file.
    WaitLogLine(c,
                "\xC3\x9C"
                "berwache Datei: ",
                5000, true);
    PrintNewLog(d);
    Screenshot(c, hGame, "game");
    Say("  The game's window: " + c.shotDir + "/" + c.pEntry->pszName + "-game.png");

    int nMatch = 0;
    for (const CDemoMatch& match : kMatches) PlayMatch(d, hGame, ++nMatch, match);

    if (d.bShow) {
        HandOver(d);
    } else {
        Say("");
        Say("== Closing Kickora");
        if (c.Check(CloseKickora(c, 10000), "Kickora ends when its window is closed")) Say("  Kickora has ended.");
    }
    EndGame(d);
    return c.failures.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "show") != 0)) {
        std::fprintf(stderr, "usage: kickora_demo <demo folder> <demo folder as a Unix path> [show]\n");
        return 2;
    }
    CDemo d;
    d.c.pEntry = &kDemoEntry;
    d.c.dir = argv[1];
    d.unixDir = argv[2];
    d.bShow = argc == 4;
    d.c.game = d.c.dir + "\\FIFA 2001";
    d.c.app = d.c.game + "\\Kickora";
    d.c.kickora = d.c.app + "\\Kickora.exe";
    d.c.shotDir = d.unixDir + "/shots";
    const int nResult = Run(d);
    EndEverything(d.c);
    if (nResult != 0) Say("The demo did not go as it should: see the FAIL lines above.");
    return nResult;
}
