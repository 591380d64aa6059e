// cases_reports.cpp: what a switch tells the player who sits in the game: its error lines, Kickora.log with the
// lines and their times, and the sound, which the sound probe DLL reads inside Kickora.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/kickora/driver/case_checks.h"
#include "tests/e2e/kickora/driver/cases.h"

namespace {

// As the sound probe notes a wave image: "wave <size> <fnv-1a>".
std::string WaveNote(const Bytes& bytes) {
    uint32_t nHash = 2166136261u;
    for (uint8_t b : bytes) nHash = (nHash ^ b) * 16777619u;
    char szNote[64];
    std::snprintf(szNote, sizeof(szNote), "wave %lu %08lx", static_cast<unsigned long>(bytes.size()),
                  static_cast<unsigned long>(nHash));
    return szNote;
}

std::vector<std::string> ProbeNotes(CCase& c) {
    Bytes bytes;
    std::vector<std::string> notes;
    if (!ReadBytes(Join(c.dir, "sound.txt"), bytes)) return notes;
    std::string note;
    for (uint8_t b : bytes) {
        if (b != '\n') {
            note += static_cast<char>(b);
            continue;
        }
        notes.push_back(note);
        note.clear();
    }
    return notes;
}

// The waves Kickora played, in order.
std::vector<std::string> WavesPlayed(CCase& c) {
    std::vector<std::string> waves;
    for (const std::string& note : ProbeNotes(c))
        if (note.compare(0, 5, "wave ") == 0) waves.push_back(note);
    return waves;
}

// Hooks Kickora's window thread with the sound probe, which then records every PlaySoundA call of Kickora.
bool StartSoundProbe(CCase& c) {
    HMODULE hDll = LoadLibraryA(Join(c.driverDir, "sound_probe.dll").c_str());
    HOOKPROC pProc =
        hDll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hDll, "SoundProbeHook"))) : nullptr;
    if (!c.Check(pProc != nullptr, "the sound probe DLL loads")) return false;
    if (!c.Check(SetWindowsHookExA(WH_GETMESSAGE, pProc, hDll, GetWindowThreadProcessId(c.hMain, nullptr)) != nullptr,
                 "the sound probe hooks Kickora's window thread"))
        return false;
    // The hook is loaded into Kickora with the next message its thread takes.
    PostMessageW(c.hMain, WM_NULL, 0, 0);
    const bool bReady = WaitFor(
        [&] {
            const std::vector<std::string> notes = ProbeNotes(c);
            return !notes.empty() && notes.front() == "ready";
        },
        3000);
    return c.Check(bReady, "the sound probe records Kickora's sounds");
}

}  // namespace

void SwitchWithError(CCase& c) {
    // A team whose script names the game's default place without quotes, as a new user writes it.
    const std::string team = Folder(c, "Unquoted");
    CreateDirectoryA(team.c_str(), nullptr);
    WriteText(Join(team, "install-h.bat"),
              "@ECHO OFF\r\nECHO installing the home kit\r\n"
              "Pictor /i C:\\Program Files (x86)\\EA SPORTS\\FIFA 2001\\data\\kits.fsh hm01 home.pic\r\n"
              "ECHO done\r\n");
    WriteText(Join(team, "cleanup-h.bat"), "@ECHO OFF\r\nECHO cleanup-h Unquoted\r\n");
    // The warning sound the build made, beside the fixture's Ok.wav.
    const std::string built = c.kickora.substr(0, c.kickora.find_last_of('\\'));
    c.Check(CopyFileA(Join(built, "Warning.wav").c_str(), Join(c.app, "Warning.wav").c_str(), FALSE) != 0,
            "the build's Warning.wav is copied beside Kickora");
    Bytes ok, warning;
    ReadBytes(Join(c.app, "Ok.wav"), ok);
    ReadBytes(Join(c.app, "Warning.wav"), warning);
    c.Check(WaveNote(ok) != WaveNote(warning), "Ok.wav and Warning.wav differ");

    SetEnvironmentVariableA("KICKORA_SOUND_PROBE", Join(c.dir, "sound.txt").c_str());
    if (!StartKickora(c) || !StartSoundProbe(c)) return;
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    Sleep(600);  // the watcher has taken the user file's time

    // A clean switch first: no error, the Ok sound.
    SaveGame(c, 2, "Arsenal", "", "");
    c.Check(WaitLogLine(c, "Switch done, scripts run: 1, errors: 0", 5000), "the clean switch ends without an error");
    c.Check(WaitFor([&] { return WavesPlayed(c).size() >= 1; }, 3000), "the clean switch plays a sound");
    std::vector<std::string> waves = WavesPlayed(c);
    CheckText(c, waves.empty() ? "" : waves[0], WaveNote(ok), "the clean switch's sound is Ok.wav");

    // The unquoted path: its line, the count, the warning sound.
    SaveGame(c, 3, "Unquoted", "", "", 2);
    c.Check(WaitLogLine(c, kSwitchEndPrefix + std::string("2, errors: 1"), 5000),
            "the switch with the unquoted path ends with one error");
    const std::vector<std::string> lines = SwitchLines(LogLines(c));
    CheckLines(c, WithoutTimeOfDay(lines),
               {"<time> Patch switch: the game saved", std::string(kEnglish.lastSavegame) + " 4",
                "Names in the save game: Home: \"Unquoted\", Away: \"\", Division: \"\"",
                Executing(Folder(c, "Arsenal"), "cleanup-h.bat"), "cleanup-h Arsenal", Executing(team, "install-h.bat"),
                "installing the home kit", "Error: Archive not found: C:\\Program", "done",
                "Switch done, scripts run: 2, errors: 1"},
               "the lines of the switch with the unquoted path");
    c.Check(WaitFor([&] { return WavesPlayed(c).size() >= 2; }, 3000), "the switch with an error plays a sound");
    waves = WavesPlayed(c);
    CheckText(c, waves.size() < 2 ? "" : waves[1], WaveNote(warning), "the sound after the error is Warning.wav");
    CheckLogFileHolds(c, lines, "the switch with the unquoted path");
    CloseAndCheck(c);
}

// The switch's own lines in each language, as the window shows them; a screenshot of each.
void SwitchLinesInLanguages(CCase& c) {
    for (const char* pszTeam : {"Unquoted", "Unquoted2"}) {
        const std::string team = Folder(c, pszTeam);
        CreateDirectoryA(team.c_str(), nullptr);
        WriteText(Join(team, "install-h.bat"),
                  "Pictor /i C:\\Program Files (x86)\\EA SPORTS\\FIFA 2001\\data\\kits.fsh hm01 home.pic\r\n");
        WriteText(Join(team, "cleanup-h.bat"), "ECHO cleanup-h\r\n");
    }
    if (!StartKickora(c)) return;
    MoveAside(c);
    PostCommand(c.hMain, kActivate);
    c.Check(WaitLogLine(c, WatchLine(c), 2000), "the watcher's line appears");
    Sleep(600);
    struct Language {
        int nCommand;
        const char* pszName;
        const char* pszTeam;
        std::vector<std::string> lines;
    };
    // Bradford has no patch folder: Neutral stands in for it.
    const Language languages[] = {
        {0,
         "en",
         "Unquoted",
         {"<time> Patch switch: the game saved", "Last savegame: Slot 2",
          "Names in the save game: Home: \"Unquoted\", Away: \"Bradford\", Division: \"\"",
          "No patch folder, Neutral stands in: Teams\\Bradford", Executing(Folder(c, "Unquoted"), "install-h.bat"),
          "Error: Archive not found: C:\\Program", Executing(Folder(c, "Neutral"), "install-a.bat"),
          "install-a Neutral", "Switch done, scripts run: 2, errors: 1"}},
        {1,
         "de",
         "Unquoted2",
         {"<time> Patchwechsel: Spiel gespeichert", "Letzter Spielstand: Slot 3",
          "Namen im Spielstand: Heim: \"Unquoted2\", Ausw\xC3\xA4rts: \"Bradford\", Liga: \"\"",
          "Kein Patchordner, Neutral springt ein: Teams\\Bradford",
          "F\xC3\xBChre Patch aus: " + Folder(c, "Unquoted") + "\\cleanup-h.bat", "cleanup-h",
          "F\xC3\xBChre Patch aus: " + Folder(c, "Unquoted2") + "\\install-h.bat",
          "Fehler: Archiv nicht gefunden: C:\\Program",
          "Patchwechsel fertig, Skripte ausgef\xC3\xBChrt: 2, Fehler: 1"}},
        {2,
         "sp",
         "Unquoted",
         {"<time> Cambio de parche: el juego guard\xC3\xB3", "Ultimo juego guardado: Slot 4",
          "Nombres en el juego guardado: Local: \"Unquoted\", Visitante: \"Bradford\", Divisi\xC3\xB3n: \"\"",
          "Sin carpeta de parche, Neutral la sustituye: Teams\\Bradford",
          "Ejecutando: " + Folder(c, "Unquoted2") + "\\cleanup-h.bat", "cleanup-h",
          "Ejecutando: " + Folder(c, "Unquoted") + "\\install-h.bat", "Error: Archivo no encontrado: C:\\Program",
          "Cambio terminado, scripts ejecutados: 2, errores: 1"}},
    };
    int nSlot = 1;
    for (const Language& language : languages) {
        PostCommand(c.hMain, kFirstLanguage + language.nCommand);
        PostCommand(c.hMain, kClearList);
        WaitFor([&] { return LogLines(c).empty(); }, 1000);
        SaveGame(c, nSlot, language.pszTeam, "Bradford", "", nSlot);
        ++nSlot;
        c.Check(WaitFor([&] { return LogLines(c).size() >= language.lines.size(); }, 5000),
                std::string("the switch ends, ") + language.pszName);
        Sleep(300);
        CheckLines(c, WithoutTimeOfDay(LogLines(c)), language.lines,
                   std::string("the switch's lines in ") + language.pszName);
        Screenshot(c, c.hMain, language.pszName);
    }
    CloseAndCheck(c);
}
