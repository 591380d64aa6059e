// driver_support.cpp: fixture, processes and window access of the Kickora e2e driver.
#include "tests/e2e/kickora/driver/driver_support.h"

#include <tlhelp32.h>

#include <cstdio>
#include <cstring>

#include "kickora_version.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/programs/user_file_record.h"
#include "tests/programs/win_probe.h"

namespace {
// Limit for a single message sent to another process's window. A wait that reads texts can overrun
// its own limit by this much, since WaitFor looks at the clock only between polls.
constexpr UINT kTimeoutMs = 5000;
// The archive that the patch scripts import into: one 16-byte picture for the home and one for the away patch.
constexpr const char* kArchive = "faces.fsh";

// Makes the last level only, so parents have to be made first. A folder that already exists is
// left as it is, because the result is ignored.
void MakeFolder(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }

// A 16-byte picture, recognisable in the archive.
std::string Picture(const std::string& what) {
    // Pads with dashes or cuts to exactly 16 characters, the length that ArchivePicture reads
    // back: "Arsenal-home" has 12 and becomes "Arsenal-home----".
    std::string text = what;
    text.resize(16, '-');
    return text;
}

// The four scripts of a team: each logs its name and the team's, the installs import the team's picture.
void MakeTeam(CCase& c, const std::string& team, bool bSlowHome) {
    const std::string folder = Join(Join(c.app, "Teams"), team);
    MakeFolder(folder);
    // An absolute path, quoted in the scripts because the game folder's name holds a space. The
    // pictures are named without a path, so the scripts count on running in the team's own folder.
    const std::string archive = Join(c.game, kArchive);
    WriteText(Join(folder, "home.pic"), Picture(team + "-home"));
    WriteText(Join(folder, "away.pic"), Picture(team + "-away"));
    std::string home = "@ECHO OFF\r\nECHO install-h " + team + "\r\n";
    // The slow line: a program that runs about three seconds and then leaves a marker.
    if (bSlowHome)
        home +=
            "\"" + Join(c.driverDir, "kickora_driver.exe") + "\" sleep 3000 \"" + Join(c.dir, "slow.done") + "\"\r\n";
    // The "done" line comes after the import, so a test can tell a script that got through from
    // one that only began.
    home += "Pictor /i \"" + archive + "\" hm01 home.pic\r\nECHO install-h " + team + " done\r\n";
    WriteText(Join(folder, "install-h.bat"), home);
    WriteText(Join(folder, "install-a.bat"),
              "@ECHO OFF\r\nECHO install-a " + team + "\r\nPictor /i \"" + archive + "\" aw01 away.pic\r\n");
    WriteText(Join(folder, "cleanup-h.bat"), "@ECHO OFF\r\nECHO cleanup-h " + team + "\r\n");
    WriteText(Join(folder, "cleanup-a.bat"), "@ECHO OFF\r\nECHO cleanup-a " + team + "\r\n");
}

void MakeDivision(CCase& c, const std::string& division) {
    // Division folders sit beside Teams and are marked by the leading underscore. Their scripts
    // lack @ECHO OFF, so cmd prints the command lines as well as their output.
    const std::string folder = Join(c.app, "_" + division);
    MakeFolder(folder);
    WriteText(Join(folder, "install.bat"), "ECHO install " + division + "\r\n");
    WriteText(Join(folder, "cleanup.bat"), "ECHO cleanup " + division + "\r\n");
}

// The least wave file: 8-bit mono PCM, 100 samples of silence.
Bytes Wave() {
    auto le32 = [](Bytes& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto le16 = [](Bytes& b, uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    Bytes b = BytesOf("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 100 samples. The whole file is 144 bytes.
    le32(b, 36 + 100);
    for (char ch : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(ch));
    le32(b, 16);
    // PCM, one channel, 8000 samples a second. The byte rate equals the sample rate because a
    // sample frame is one byte. The order of these fields is fixed by the format.
    le16(b, 1);
    le16(b, 1);
    le32(b, 8000);
    le32(b, 8000);
    le16(b, 1);
    le16(b, 8);
    for (char ch : std::string("data")) b.push_back(static_cast<uint8_t>(ch));
    le32(b, 100);
    // 8-bit samples are unsigned, so silence is the middle value 0x80 and not 0. At 8000 a second,
    // 100 samples last 12.5 ms.
    b.insert(b.end(), 100, 0x80);
    return b;
}

void SetTimeFromNow(const std::string& path, int nShiftSeconds) {
    // Asks only for the right to change attributes and shares reading and writing, so the file can
    // be open elsewhere meanwhile. A missing file is passed over without a report.
    HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time;
    time.LowPart = now.dwLowDateTime, time.HighPart = now.dwHighDateTime;
    // File times count units of 100 ns, 10,000,000 to the second. A negative shift becomes a huge
    // unsigned number, and the sum wraps round to the earlier time: -2 goes back by 20,000,000
    // units.
    time.QuadPart += static_cast<ULONGLONG>(static_cast<LONGLONG>(nShiftSeconds) * 10000000LL);
    now.dwLowDateTime = time.LowPart, now.dwHighDateTime = time.HighPart;
    SetFileTime(h, nullptr, nullptr, &now);
    CloseHandle(h);
}

// Kickora reads the game folder from the registry once, at start. All cases share the prefix, so the value is
// written and read under one lock, held until Kickora's window shows.
HANDLE RegistryLock() { return CreateMutexA(nullptr, FALSE, kProbeGameKeyLock); }

// With bRegister false the value is deleted, not just left unwritten; otherwise a case that wants
// no registered game would find the folder of the case before it. Call it with RegistryLock held.
void RegisterGame(const std::string& game, bool bRegister) {
    // The 32-bit view, where the game's 32-bit installer writes.
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\EA SPORTS\\FIFA 2001", 0, nullptr, 0,
                        KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return;
    // The length of a REG_SZ value counts the terminator, hence the + 1.
    if (bRegister)
        RegSetValueExA(hKey, "Install Dir", 0, REG_SZ, reinterpret_cast<const BYTE*>(game.c_str()),
                       static_cast<DWORD>(game.size() + 1));
    else
        RegDeleteValueA(hKey, "Install Dir");
    RegCloseKey(hKey);
}

// What to look for and the window found, handed to FindProc through the single parameter of
// EnumWindows. A null class, an empty title and a null hExcept each put no limit on the search.
struct CFindData {
    DWORD nPid;
    const wchar_t* pszClass;
    std::string title;
    HWND hExcept;
    HWND hFound;
};

BOOL CALLBACK FindProc(HWND hWnd, LPARAM lParam) {
    CFindData* pData = reinterpret_cast<CFindData*>(lParam);
    DWORD nPid = 0;
    GetWindowThreadProcessId(hWnd, &nPid);
    // The cheap tests come first. The title test below sends messages to the other process and may
    // wait for kTimeoutMs, so it should meet only windows of the right process and class.
    if (nPid != pData->nPid || hWnd == pData->hExcept || !IsWindowVisible(hWnd)) return TRUE;
    if (pData->pszClass) {
        wchar_t szClass[64] = {};
        GetClassNameW(hWnd, szClass, 63);
        if (wcscmp(szClass, pData->pszClass) != 0) return TRUE;
    }
    // Text gives UTF-8, so the title has to be UTF-8 too. A window that doesn't answer yields
    // "<hung>", fails the comparison, and the search goes on.
    if (!pData->title.empty() && Text(hWnd) != pData->title) return TRUE;
    pData->hFound = hWnd;
    // FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
}

HWND FindExcept(DWORD nPid, const wchar_t* pszClass, const std::string& title, HWND hExcept) {
    CFindData data{nPid, pszClass, title, hExcept, nullptr};
    // The result is of no use here: EnumWindows also returns FALSE when FindProc stops it at a
    // match. data.hFound stays null if nothing matched.
    EnumWindows(FindProc, reinterpret_cast<LPARAM>(&data));
    return data.hFound;
}

}  // namespace

// Notes a failure and lets the case go on; RunCase passes a case only if the failures list is
// empty. The condition is returned so that callers can stop where going on makes no sense.
bool CCase::Check(bool bOk, const std::string& what) {
    if (!bOk) {
        failures.push_back(what);
        std::printf("  FAIL %s: %s\n", pEntry ? pEntry->pszName : "?", what.c_str());
        // Flushed at once, so the line is out even if the driver is ended before the case
        // finishes.
        std::fflush(stdout);
    }
    return bOk;
}

std::string Utf8(const std::wstring& text) {
    // The conversion call rejects a length of 0, so empty text is answered here. The same holds in
    // Wide.
    if (text.empty()) return std::string();
    // The first call only measures, the second fills. The length is passed explicitly, so no
    // terminator is counted: one "ü" is one wide character and gives n = 2.
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

// For failure messages: line ends and tabs become visible and the message stays on one line.
// Backslashes and quotes in the text aren't escaped, so the result is for reading, not for parsing
// back.
std::string Shown(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '\t')
            out += "\\t";
        else if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else
            out += ch;
    }
    return out + "\"";
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile) return false;
    const bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may reach the disk only then. Empty content succeeds and leaves an
    // empty file, as StopGame needs.
    return std::fclose(pFile) == 0 && bOk;
}

bool ReadBytes(const std::string& path, Bytes& bytes) {
    // Emptied before the file is opened, so a caller that ignores the result sees no bytes rather
    // than those of an earlier read.
    bytes.clear();
    FILE* pFile = std::fopen(path.c_str(), "rb");
    if (!pFile) return false;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), pFile)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(pFile);
    return true;
}

// True for folders as well; RemoveTree relies on that for the case's folder.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

bool WriteText(const std::string& path, const std::string& text) { return WriteBytes(path, BytesOf(text)); }

std::string Join(const std::string& folder, const std::string& name) { return folder + "\\" + name; }

Bytes ConfigBytes(const CConfig& config) {
    // Zero-filled, so every text field ends in a terminator without one being written.
    Bytes b(333, 0);
    b[0] = 1;
    // Copies at most size - 1 characters, so the last byte of a field stays 0: a 20-byte name
    // field holds 19 characters and cuts the rest.
    auto put = [&b](size_t pos, size_t size, const std::string& text) {
        for (size_t i = 0; i < text.size() && i + 1 < size; ++i) b[pos + i] = static_cast<uint8_t>(text[i]);
    };
    auto le32 = [&b](size_t pos, int32_t value) {
        // Low byte first, whatever the byte order of the machine. The cast to unsigned makes the
        // shift of a negative number well defined: -1 is stored as four bytes 0xFF.
        for (int i = 0; i < 4; ++i) b[pos + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    };
    // The fields follow each other without padding: names at 1, 21 and 41, the shell at 61 to 320,
    // a number at 321 to 324, single bytes at 325 and 326, a number at 327 to 330 and two more
    // flags, 333 bytes in all. A change of one size moves everything behind it.
    put(1, 20, config.home);
    put(21, 20, config.away);
    put(41, 20, config.division);
    put(61, 260, config.shell);
    le32(321, config.nShowMode);
    b[325] = config.nKey;
    b[326] = config.bStartGame ? 1 : 0;
    le32(327, config.nLanguage);
    b[331] = config.bAutoActivate ? 1 : 0;
    b[332] = config.bInternal ? 1 : 0;
    return b;
}

void MakeFixture(CCase& c) {
    // Parents before children, as MakeFolder needs. The folder above c.dir must exist already, and
    // the old c.dir should be gone, since files that this setup doesn't write would otherwise
    // stay; RunCase sees to both.
    MakeFolder(c.dir);
    MakeFolder(c.app);
    MakeFolder(c.game);
    MakeFolder(Join(c.game, "user"));
    const CSetup& s = c.pEntry->setup;

    MakeFolder(Join(c.app, "Teams"));
    MakeTeam(c, "Arsenal", s.bSlowHome);
    MakeTeam(c, "Chelsea", false);
    // Neutral is a team and, further down, a division. The script output keeps them apart:
    // "install-h Neutral" against "install Neutral".
    MakeTeam(c, "Neutral", false);
    // Not offered by the team dialog: hidden folders, and a name too long for the installed-name fields.
    MakeFolder(Join(Join(c.app, "Teams"), "_Archive"));
    MakeFolder(Join(Join(c.app, "Teams"), ".hidden"));
    // 25 characters, where a 20-byte name field of the configuration holds 19.
    MakeFolder(Join(Join(c.app, "Teams"), "Borussia Moenchengladbach"));
    WriteText(Join(Join(c.app, "Teams"), "Readme.txt"), "not a team\r\n");
    MakeDivision(c, "Premier");
    MakeDivision(c, "Neutral");
    for (int i = 0; i < s.nManyTeams; ++i) {
        // Counting from 1000 keeps the number at four digits, so order by name is also order by
        // number for up to 9000 teams.
        const std::string folder = Join(Join(c.app, "Teams"), "Team " + std::to_string(1000 + i));
        MakeFolder(folder);
        const std::string archive = Join(c.game, kArchive);
        // Unlike the named teams, these keep a copy of the archive before the import, and their
        // cleanup puts it back. The copy lies in the script's current folder, so both scripts must
        // run in the same one.
        WriteText(Join(folder, "install-h.bat"), "@ECHO OFF\r\nCOPY \"" + archive + "\" faces.bak\r\nPictor /i \"" +
                                                     archive + "\" hm01 home.pic\r\nIF EXIST home.pic ECHO home\r\n");
        WriteText(Join(folder, "cleanup-h.bat"),
                  "@ECHO OFF\r\nCOPY faces.bak \"" + archive + "\"\r\nDEL faces.bak\r\n");
        WriteText(Join(folder, "home.pic"), Picture("many-home"));
    }
    WriteText(Join(c.app, "_notes.txt"), "not a division\r\n");
    if (s.bOkWav) WriteBytes(Join(c.app, "Ok.wav"), Wave());
    if (s.bConfig) WriteBytes(Join(c.app, "Kickora.cfg"), ConfigBytes(s.config));
    if (s.bHelp)
        for (const char* pszName : {"Kickora_en.chm", "Kickora_de.chm", "Kickora_sp.chm"})
            if (!s.pszOnlyHelp || std::strcmp(s.pszOnlyHelp, pszName) == 0)
                CopyFileA(c.chm.c_str(), Join(c.app, pszName).c_str(), FALSE);
    if (s.bGameProgram)
        CopyFileA(Join(c.driverDir, "stand_in_game.exe").c_str(), Join(c.game, "Fifa2001.exe").c_str(), FALSE);

    FshFixture archive;
    // The ids are those the install scripts import to. The start pictures name no team, so
    // ArchivePicture can tell an untouched archive from a patched one.
    archive.entries.push_back({"hm01", std::nullopt, BytesOf(Picture("original-home"))});
    archive.entries.push_back({"aw01", std::nullopt, BytesOf(Picture("original-away"))});
    WriteFshBytes(Join(c.game, kArchive), BuildFsh(archive));

    // Has to come before SaveGame, which reads this file, puts the names in and writes it back.
    if (s.bUserFile) WriteBytes(Join(Join(c.game, "user"), "Fifa01"), Bytes(UserFileSize(), 0));
    // A negative slot means that the case starts without a saved game.
    if (s.nSaveSlot >= 0) SaveGame(c, s.nSaveSlot, "Arsenal", "Chelsea", "Premier");
}

void SaveGame(CCase& c, int nSlot, const std::string& home, const std::string& away, const std::string& division,
              int nShiftSeconds) {
    const std::string user = Join(Join(c.game, "user"), "Fifa01");
    Bytes data;
    // The user file is rewritten from its present bytes, so the match names go into what is
    // already there.
    ReadBytes(user, data);
    PutMatchNames(data, nSlot, home, away, division);
    char szSave[32];
    // The slot takes at least two digits: 7 gives "game0007.01", 12 gives "game0012.01".
    std::snprintf(szSave, sizeof(szSave), "game00%.2d.01", nSlot);
    const std::string save = Join(Join(c.game, "user"), szSave);
    WriteBytes(save, BytesOf("saved game"));
    // Set after the content, because writing would move the time to the present again. Both files
    // are shifted by the same amount.
    SetTimeFromNow(save, nShiftSeconds);
    // The user file last: its time is what the watcher polls.
    WriteBytes(user, data);
    SetTimeFromNow(user, nShiftSeconds);
}

// Reads the archive directly, without the program that patched it. Problems come back as text in
// angle brackets, so a comparison with an expected picture fails and shows the cause.
std::string ArchivePicture(CCase& c, const char* pszId) {
    Bytes bytes;
    if (!ReadBytes(Join(c.game, kArchive), bytes) || bytes.size() < 16) return "<no archive>";
    const uint32_t nCount = FshGetLe32(bytes, 8);
    // The directory starts at byte 16 with 8 bytes an entry, a 4-character id and a little-endian
    // offset: the fixture's two entries lie at 16 and 24. The second condition stops at the end of
    // the file if the count promises more entries than it holds.
    for (uint32_t i = 0; i < nCount && 16 + 8 * i + 8 <= bytes.size(); ++i) {
        const size_t rec = 16 + 8 * i;
        // Compares four bytes without looking for a terminator, so pszId needs at least four
        // characters. The first entry with the id wins.
        if (std::memcmp(bytes.data() + rec, pszId, 4) != 0) continue;
        const uint32_t nOffset = FshGetLe32(bytes, rec + 4);
        if (nOffset + 16 > bytes.size()) return "<outside>";
        return std::string(bytes.begin() + nOffset, bytes.begin() + nOffset + 16);
    }
    return "<missing>";
}

std::vector<std::string> GameRecord(CCase& c) {
    Bytes bytes;
    // No record yet reads as no bytes and gives an empty list.
    ReadBytes(Join(c.dir, "game.log"), bytes);
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : bytes) {
        if (b == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (b != '\r') {
            line += static_cast<char>(b);
        }
    }
    // Text after the last line end is left out: the game may still be writing that line, and a
    // later call will return it whole.
    return lines;
}

bool StartGame(CCase& c) {
    // Set in the driver's own environment, which a new process copies when it is created; it has
    // to be done before CreateProcessA.
    SetEnvironmentVariableA("KICKORA_GAME_RECORD", Join(c.dir, "game.log").c_str());
    std::string cmd = "\"" + Join(c.driverDir, "stand_in_game.exe") + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, c.game.c_str(), &si, &c.gameProcess))
        return false;
    // On a timeout the process keeps running and its handles stay in c, so StopGame is needed
    // after a failure too. RunCase gets there through EndEverything either way.
    return WaitWindowOf(c.gameProcess.dwProcessId, L"FIFA 2001", "FIFA 2001", 5000) != nullptr;
}

void StopGame(CCase& c) {
    if (!c.gameProcess.hProcess) return;
    // Asks first: an empty file beside the record, then 3 seconds to end. Only after that is the
    // process terminated.
    WriteText(Join(c.dir, "game.log.quit"), "");
    if (WaitForSingleObject(c.gameProcess.hProcess, 3000) != WAIT_OBJECT_0) TerminateProcess(c.gameProcess.hProcess, 1);
    CloseHandle(c.gameProcess.hProcess);
    CloseHandle(c.gameProcess.hThread);
    // Clearing the handles makes a second call return at its first line.
    c.gameProcess = {};
}

HWND WaitMainWindow(CCase& c, int nMs) {
    // Overwrites c.hMain even when nothing is found, so after a timeout it is null. The title
    // includes the version the driver was built with; a Kickora of another version isn't
    // recognised.
    c.hMain = WaitWindowOf(c.kickoraProcess.dwProcessId, nullptr, "Kickora V" KICKORA_VERSION, nMs);
    return c.hMain;
}

bool StartKickora(CCase& c, bool bAcceptBox) {
    SetEnvironmentVariableA("KICKORA_MENU_PROBE", Join(c.dir, "menu.txt").c_str());
    // A game that Kickora starts records where the stand-in game would.
    SetEnvironmentVariableA("KICKORA_GAME_RECORD", Join(c.dir, "game.log").c_str());
    std::string cmd = "\"" + c.kickora + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    // Held from writing the value until a window shows. Released earlier, another case could
    // register its own folder before this Kickora has read the value.
    HANDLE hLock = RegistryLock();
    WaitForSingleObject(hLock, 60000);
    RegisterGame(c.game, c.pEntry->setup.bRegistry);
    const bool bStarted = CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, c.app.c_str(), &si,
                                         &c.kickoraProcess) != 0;
    bool bShown = false;
    if (bStarted) {
        // The game folder is read before any window shows: the main window, or the sound's message box.
        bShown = WaitFor([&c] { return FindWindowOf(c.kickoraProcess.dwProcessId, nullptr, "") != nullptr; }, 10000);
    }
    // Released before the checks below, whose early returns would otherwise leave the other cases
    // waiting for the lock.
    ReleaseMutex(hLock);
    CloseHandle(hLock);
    if (!c.Check(bStarted, "Kickora.exe starts")) return false;
    if (!c.Check(bShown, "a window of Kickora appears")) return false;
    // With a message box expected, c.hMain isn't set yet. The caller has to answer the box and
    // call WaitMainWindow before using anything that needs the main window.
    if (bAcceptBox) return true;
    return c.Check(WaitMainWindow(c, 5000) != nullptr, "the main window \"Kickora V" KICKORA_VERSION "\" appears");
}

bool KickoraEnded(CCase& c, int nMs) {
    // False as well when Kickora was never started. With nMs 0 this only asks and doesn't wait.
    return c.kickoraProcess.hProcess &&
           WaitForSingleObject(c.kickoraProcess.hProcess, static_cast<DWORD>(nMs)) == WAIT_OBJECT_0;
}

bool CloseKickora(CCase& c, int nMs) {
    DWORD nCode = 0;
    // A process that is already gone would make the close look successful, so an earlier end is
    // recorded as a failure with its exit code.
    if (KickoraEnded(c, 0) && GetExitCodeProcess(c.kickoraProcess.hProcess, &nCode))
        c.Check(false, "Kickora had ended before it was closed, exit code " + std::to_string(nCode));
    // Posted, not sent: the driver doesn't hang if Kickora answers with a dialog. The handles stay
    // open for EndEverything.
    if (c.hMain) PostMessageW(c.hMain, WM_CLOSE, 0, 0);
    return KickoraEnded(c, nMs);
}

namespace {
// The processes started by nPid, and theirs, as the system lists them now.
std::vector<DWORD> ChildrenOf(DWORD nPid) {
    std::vector<DWORD> children;
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE) return children;
    std::vector<PROCESSENTRY32> all;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless the size is filled in beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL bMore = Process32First(hSnapshot, &entry); bMore; bMore = Process32Next(hSnapshot, &entry))
        all.push_back(entry);
    CloseHandle(hSnapshot);
    // A work list that grows while it is walked, hence the loop by index. If 100 started 200 and
    // 200 started 300, it goes from {100} to {100, 200, 300} and the result is {200, 300}. The
    // test against nPid keeps the root itself out.
    std::vector<DWORD> parents = {nPid};
    for (size_t i = 0; i < parents.size(); ++i)
        for (const PROCESSENTRY32& process : all)
            if (process.th32ParentProcessID == parents[i] && process.th32ProcessID != nPid) {
                children.push_back(process.th32ProcessID);
                parents.push_back(process.th32ProcessID);
            }
    return children;
}
}  // namespace

// Ends Kickora without any chance to tidy up. True only if it was ended by this call within 5
// seconds.
bool KillKickora(CCase& c) {
    if (c.hProbe) UnhookWindowsHookEx(c.hProbe);
    c.hProbe = nullptr;
    if (!c.kickoraProcess.hProcess) return false;
    // A power cut ends the programs that a script started too; left alone under Wine they may never end.
    const std::vector<DWORD> children = ChildrenOf(c.kickoraProcess.dwProcessId);
    // The children were listed before this point because the search follows parent links: once a
    // process in the middle ends, what it started can no longer be traced to Kickora.
    const bool bKilled = TerminateProcess(c.kickoraProcess.hProcess, 1) != 0 && KickoraEnded(c, 5000);
    for (DWORD nChild : children)
        if (HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, nChild)) {
            // Reached only if the child could still be opened; one that has ended meanwhile is
            // skipped.
            TerminateProcess(h, 1);
            CloseHandle(h);
        }
    CloseHandle(c.kickoraProcess.hProcess);
    CloseHandle(c.kickoraProcess.hThread);
    // With handles, window and probe cleared, the case can call StartKickora again, and ReadMenu
    // will hook the new process.
    c.kickoraProcess = {};
    c.hMain = nullptr;
    return bKilled;
}

// Each part is tested before it is ended, so this can follow a case that stopped at any stage, or
// one that already closed or killed Kickora.
void EndEverything(CCase& c) {
    if (c.hProbe) UnhookWindowsHookEx(c.hProbe);
    c.hProbe = nullptr;
    if (c.kickoraProcess.hProcess) {
        if (!KickoraEnded(c, 0)) {
            // A polite close first, with 3 seconds to follow it; the process is terminated only if
            // it is still there afterwards.
            if (c.hMain) PostMessageW(c.hMain, WM_CLOSE, 0, 0);
            if (!KickoraEnded(c, 3000)) TerminateProcess(c.kickoraProcess.hProcess, 1);
        }
        CloseHandle(c.kickoraProcess.hProcess);
        CloseHandle(c.kickoraProcess.hThread);
        c.kickoraProcess = {};
    }
    StopGame(c);
}

HWND FindWindowOf(DWORD nPid, const wchar_t* pszClass, const std::string& title) {
    return FindExcept(nPid, pszClass, title, nullptr);
}

HWND WaitWindowOf(DWORD nPid, const wchar_t* pszClass, const std::string& title, int nMs) {
    HWND hFound = nullptr;
    // The lambda stores each poll's result, so after a timeout hFound holds the null of the last
    // one.
    WaitFor([&] { return (hFound = FindWindowOf(nPid, pszClass, title)) != nullptr; }, nMs);
    return hFound;
}

HWND WaitDialog(CCase& c, const std::string& title, int nMs) {
    // "#32770" is the system's window class for dialogs and message boxes. c.hMain is left out of
    // the search so that a main window of that class isn't taken for the dialog, above all when
    // the title is empty.
    HWND hFound = nullptr;
    WaitFor([&] { return (hFound = FindExcept(c.kickoraProcess.dwProcessId, L"#32770", title, c.hMain)) != nullptr; },
            nMs);
    return hFound;
}

bool WaitGone(HWND hWnd, int nMs) {
    // A window that is merely hidden counts as gone.
    return WaitFor([hWnd] { return !IsWindow(hWnd) || !IsWindowVisible(hWnd); }, nMs);
}

std::string Text(HWND hWnd) {
    if (!hWnd) return "<no window>";
    DWORD_PTR nLen = 0;
    // Asked by message because GetWindowText doesn't fetch the text of a control in another
    // process. The timeout keeps a hung Kickora from hanging the driver.
    if (!SendMessageTimeoutW(hWnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &nLen)) return "<hung>";
    std::wstring text(nLen + 1, L'\0');
    DWORD_PTR nGot = 0;
    SendMessageTimeoutW(hWnd, WM_GETTEXT, nLen + 1, reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG, kTimeoutMs,
                        &nGot);
    // The announced length may be larger than the text, and the text may have changed since, so
    // the count actually copied decides. This also drops the terminator.
    text.resize(nGot);
    return Utf8(text);
}

std::string ItemText(HWND hDlg, int nId) {
    HWND hItem = GetDlgItem(hDlg, nId);
    return hItem ? Text(hItem) : "<no control " + std::to_string(nId) + ">";
}

// A control that doesn't exist reads as disabled.
bool ItemEnabled(HWND hDlg, int nId) { return IsWindowEnabled(GetDlgItem(hDlg, nId)) != 0; }

bool ItemChecked(HWND hDlg, int nId) {
    DWORD_PTR nState = 0;
    SendMessageTimeoutW(GetDlgItem(hDlg, nId), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &nState);
    // The third state of a checkbox, BST_INDETERMINATE, counts as not checked.
    return nState == BST_CHECKED;
}

namespace {
// One reader for list boxes and combo boxes: both have a message for the count, one for an entry's
// length and one for its text, with the same parameters. The caller passes the three message
// numbers.
std::vector<std::string> Entries(HWND hWnd, UINT nCount, UINT nLen, UINT nGet) {
    std::vector<std::string> lines;
    DWORD_PTR n = 0;
    // An error count of -1 arrives as a huge unsigned number; the signed test in the loop below
    // turns it into no entries at all.
    if (!hWnd || !SendMessageTimeoutW(hWnd, nCount, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &n)) return lines;
    for (DWORD_PTR i = 0; i<n&& static_cast<LONG_PTR>(n)> 0; ++i) {
        // An entry may go while the list is read (LB_ERR): the list is then read as it is at that moment.
        DWORD_PTR nChars = 0;
        if (!SendMessageTimeoutW(hWnd, nLen, i, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &nChars) ||
            static_cast<LONG_PTR>(nChars) < 0)
            break;
        std::wstring text(nChars + 1, L'\0');
        DWORD_PTR nGot = 0;
        if (!SendMessageTimeoutW(hWnd, nGet, i, reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG, kTimeoutMs,
                                 &nGot) ||
            static_cast<LONG_PTR>(nGot) < 0 || nGot > nChars)
            break;
        text.resize(nGot);
        lines.push_back(Utf8(text));
    }
    return lines;
}
}  // namespace

std::vector<std::string> ListLines(HWND hList) { return Entries(hList, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT); }

std::vector<std::string> ComboLines(HWND hCombo) { return Entries(hCombo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT); }

int ComboSelection(HWND hCombo) {
    DWORD_PTR n = 0;
    SendMessageTimeoutW(hCombo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &n);
    // Goes through the signed type so that CB_ERR arrives as -1, the answer when nothing is
    // selected.
    return static_cast<int>(static_cast<LONG_PTR>(n));
}

// Read anew on each call. Without a main window or the control the list is empty.
std::vector<std::string> LogLines(CCase& c) { return ListLines(GetDlgItem(c.hMain, 1008)); }

bool WaitFor(const std::function<bool()>& done, int nMs) {
    const DWORD nStart = GetTickCount();
    for (;;) {
        // Tested before the clock, so the condition is tried at least once, even with nMs 0.
        if (done()) return true;
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
        // gives 0x20, that is 32 ms.
        if (GetTickCount() - nStart >= static_cast<DWORD>(nMs)) return false;
        Sleep(20);
    }
}

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}

// The whole start has to be present: a line shorter than it doesn't match. An empty start matches
// any line.
bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.compare(0, start.size(), start) == 0) return true;
    return false;
}

// Searches the whole log at each poll, so a line left from an earlier step satisfies the wait at
// once. Where a step repeats, the caller needs another way to tell the new line from the old.
bool WaitLogLine(CCase& c, const std::string& text, int nMs, bool bPrefix) {
    return WaitFor([&] { return bPrefix ? HasLineStarting(LogLines(c), text) : HasLine(LogLines(c), text); }, nMs);
}

// Posted, because a command that opens a modal dialog would hold a sent message until the dialog
// closes. On return nothing need have happened yet; callers wait for the effect. PostClick works
// the same way.
void PostCommand(HWND hWnd, int nId) { PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(nId, 0), 0); }

void PostClick(HWND hDlg, int nId) { PostMessageW(GetDlgItem(hDlg, nId), BM_CLICK, 0, 0); }

void Focus(HWND hWnd, HWND hFocus) {
    SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(hWnd);
    // The focus of another thread's window: join its input state for the call.
    const DWORD nTarget = GetWindowThreadProcessId(hWnd, nullptr);
    const DWORD nSelf = GetCurrentThreadId();
    AttachThreadInput(nSelf, nTarget, TRUE);
    // Without a control given, the window itself takes the focus.
    SetFocus(hFocus ? hFocus : hWnd);
    AttachThreadInput(nSelf, nTarget, FALSE);
    Sleep(100);
}

namespace {
INPUT KeyInput(WORD nVk, bool bExtended, bool bUp) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = nVk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(nVk, MAPVK_VK_TO_VSC));
    // The extended flag separates keys that share a virtual key code, such as the right Ctrl key
    // from the left or the arrow keys from those on the number pad.
    input.ki.dwFlags = (bExtended ? KEYEVENTF_EXTENDEDKEY : 0) | (bUp ? KEYEVENTF_KEYUP : 0);
    return input;
}
}  // namespace

// The input goes to whichever window has the focus, so Focus usually comes first. The key stays
// down for 150 ms so that a program which polls the key state can notice it.
void PressKey(WORD nVk, bool bExtended) {
    INPUT down = KeyInput(nVk, bExtended, false), up = KeyInput(nVk, bExtended, true);
    SendInput(1, &down, sizeof(INPUT));
    Sleep(150);
    SendInput(1, &up, sizeof(INPUT));
}

void PressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> ups;
    for (WORD nVk : keys) {
        INPUT down = KeyInput(nVk, false, false);
        SendInput(1, &down, sizeof(INPUT));
        Sleep(80);
        // Put in front, so the keys are released in reverse: Ctrl, Shift, A goes up as A, Shift,
        // Ctrl. The modifiers are thus held for as long as the last key is down.
        ups.insert(ups.begin(), KeyInput(nVk, false, true));
    }
    for (INPUT& up : ups) {
        SendInput(1, &up, sizeof(INPUT));
        Sleep(40);
    }
}

// Clicks where the pointer already is; nothing here moves it.
void PressMouseLeft() {
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &inputs[0], sizeof(INPUT));
    Sleep(150);
    SendInput(1, &inputs[1], sizeof(INPUT));
}

std::vector<CMenuEntry> ReadMenu(CCase& c) {
    std::vector<CMenuEntry> menu;
    const std::string report = Join(c.dir, "menu.txt");
    if (!c.hProbe) {
        // The hook runs inside Kickora's process, so its procedure must live in a DLL that the
        // system can load there. It is installed at the first call and kept until Kickora is
        // killed or the case ends.
        HMODULE hDll = LoadLibraryA(Join(c.driverDir, "menu_probe.dll").c_str());
        HOOKPROC pProc =
            hDll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hDll, "MenuProbeHook"))) : nullptr;
        if (!c.Check(pProc != nullptr, "the menu probe DLL loads")) return menu;
        c.hProbe = SetWindowsHookExA(WH_GETMESSAGE, pProc, hDll, GetWindowThreadProcessId(c.hMain, nullptr));
        if (!c.Check(c.hProbe != nullptr, "the menu probe hooks Kickora's window thread")) return menu;
    }
    // An old report would satisfy the wait below before the new one is written.
    DeleteFileA(report.c_str());
    // Has to be posted: a WH_GETMESSAGE hook sees messages taken from the queue, not sent ones.
    // Registering the same name gives the same message number in both processes.
    PostMessageW(c.hMain, RegisterWindowMessageA("KickoraMenuProbe"), 0, 0);
    Bytes bytes;
    const bool bGot = WaitFor([&] { return ReadBytes(report, bytes) && bytes.size() >= 4; }, 3000);
    if (!c.Check(bGot, "the menu probe reports the menu")) return menu;
    std::string line;
    for (uint8_t b : bytes) {
        if (b != '\n') {
            line += static_cast<char>(b);
            continue;
        }
        // Only the first three bars separate fields, so the text behind them may contain bars of
        // its own.
        const size_t p1 = line.find('|'), p2 = line.find('|', p1 + 1), p3 = line.find('|', p2 + 1);
        if (p3 != std::string::npos) {
            CMenuEntry entry{line.substr(0, p1), std::stol(line.substr(p1 + 1, p2 - p1 - 1)),
                             line.substr(p2 + 1, p3 - p2 - 1), std::string()};
            const std::string raw = line.substr(p3 + 1);
            for (size_t i = 0; i < raw.size(); ++i) {
                // The report writes a tab as a backslash and a "t"; the pair becomes one character
                // again. Any other backslash is kept as it is.
                if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 't') {
                    entry.text += '\t';
                    ++i;
                } else {
                    entry.text += raw[i];
                }
            }
            menu.push_back(entry);
        }
        line.clear();
    }
    return menu;
}

// Returns the first entry with the id. Entries that share an id can be told apart by their place,
// with MenuPathText.
std::string MenuText(const std::vector<CMenuEntry>& menu, long nId) {
    for (const CMenuEntry& entry : menu)
        if (entry.nId == nId) return entry.text;
    return "<no entry " + std::to_string(nId) + ">";
}

std::string MenuPathText(const std::vector<CMenuEntry>& menu, const std::string& path) {
    for (const CMenuEntry& entry : menu)
        if (entry.path == path) return entry.text;
    return "<no entry at " + path + ">";
}

void Screenshot(CCase& c, HWND hWnd, const std::string& name) {
    RECT rc;
    // A missing window means no picture, not a failure of the case.
    if (!hWnd || !GetWindowRect(hWnd, &rc)) return;
    // Cases that run beside this one open windows too: the window stays on top while it is taken.
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Draws the whole window now, with frame and controls, as parts that another window covered
    // may not be painted yet. The pause gives the picture time to reach the screen.
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(200);
    // shotDir stays a Unix path, since the shell command uses it. The "Z:" form further down names
    // the same file for the Windows calls.
    const std::string base = c.shotDir + "/" + c.pEntry->pszName + "-" + name;
    char szGeometry[64];
    // Width, height and position as the crop option expects them: a window from (100, 50) to (740,
    // 530) gives "640x480+100+50".
    std::snprintf(szGeometry, sizeof(szGeometry), "%ldx%ld+%ld+%ld", rc.right - rc.left, rc.bottom - rc.top, rc.left,
                  rc.top);
    // A Unix program, started through Wine; it writes beside and renames, so a file that exists is whole.
    std::string cmd = "/bin/sh -c \"import -window root -crop " + std::string(szGeometry) + " +repage '" + base +
                      ".part.png' && mv '" + base + ".part.png' '" + base + ".png'\"";
    const std::string done = "Z:" + base + ".png";
    std::string windowsDone = done;
    for (char& ch : windowsDone)
        if (ch == '/') ch = '\\';
    // The shot of an earlier run would end the wait below before this one is taken.
    DeleteFileA(windowsDone.c_str());
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // The finished file is the signal, not the end of the process, whose handles are closed
    // already. Only then may the window give up its place on top.
    WaitFor([&] { return FileExists(windowsDone); }, 5000);
    SetWindowPos(hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
