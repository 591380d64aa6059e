// driver.cpp: drives Kickora.exe through its windows as a user would, one case of a table per run, each
// in a fresh program folder with its own game folder (see case_table.cpp).
//
//   kickora_driver run <Kickora.exe> <work folder> <screenshot folder> <help .chm> <case> [<help title>]
//   kickora_driver list                  the cases, one a line: name and sharing (shared, game, alone)
//   kickora_driver sleep <ms> <marker>   a slow program for patch scripts: waits, then writes the marker
//
// With the help file's title, the help window must show it. Paths may be given as Unix paths; they are read as paths on drive Z:. Exit status 0 when the case passed.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/e2e/kickora/driver/case_table.h"

namespace {
std::string WindowsPath(std::string path) {
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& ch : path)
        if (ch == '/') ch = '\\';
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    return path;
}

void RemoveTree(const std::string& path) {
    if (!FileExists(path)) return;
    std::string from = path;
    from.push_back('\0');  // the list ends with a second terminator
    SHFILEOPSTRUCTA op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationA(&op);
}

std::string DriverDir() {
    char szPath[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, szPath, sizeof(szPath));
    std::string path(szPath, n);
    return path.substr(0, path.find_last_of('\\'));
}

int Sleeper(int nMs, const char* pszMarker) {
    Sleep(static_cast<DWORD>(nMs));
    if (FILE* pFile = std::fopen(pszMarker, "wb")) std::fclose(pFile);
    return 0;
}

int RunCase(const CCaseEntry& entry, char** argv) {
    CCase c;
    c.pEntry = &entry;
    c.kickora = WindowsPath(argv[2]);
    c.dir = WindowsPath(argv[3]) + "\\" + entry.pszName;
    c.shotDir = argv[4];
    c.chm = WindowsPath(argv[5]);
    if (argv[7]) c.helpTitle = argv[7];
    c.driverDir = DriverDir();
    c.app = c.dir + "\\Kickora";
    c.game = c.dir + "\\FIFA 2001";
    CreateDirectoryA(WindowsPath(argv[3]).c_str(), nullptr);
    RemoveTree(c.dir);
    MakeFixture(c);

    // Every Kickora lowers and minimises whichever game window it finds: one case at a time has one.
    HANDLE hDesktop = nullptr;
    if (entry.sharing != Sharing::kShared) {
        hDesktop = CreateMutexA(nullptr, FALSE, "KickoraE2eDesktop");
        WaitForSingleObject(hDesktop, 150000);
    }
    const DWORD nStart = GetTickCount();
    if (!entry.setup.bGame || c.Check(StartGame(c), "the stand-in game window appears")) entry.body(c);
    EndEverything(c);
    if (hDesktop) {
        ReleaseMutex(hDesktop);
        CloseHandle(hDesktop);
    }
    std::printf("%s %s (%lu ms, %u failures)\n", c.failures.empty() ? "PASS" : "FAIL", entry.pszName,
                GetTickCount() - nStart, static_cast<unsigned>(c.failures.size()));
    return c.failures.empty() ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "sleep") == 0) return Sleeper(std::atoi(argv[2]), argv[3]);
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        static const char* const kSharing[] = {"shared", "game", "alone"};
        for (const CCaseEntry& entry : Cases())
            std::printf("%s %s\n", entry.pszName, kSharing[static_cast<int>(entry.sharing)]);
        return 0;
    }
    if ((argc != 7 && argc != 8) || std::strcmp(argv[1], "run") != 0) {
        std::fprintf(stderr, "usage: kickora_driver run <Kickora.exe> <work> <shots> <chm> <case> [<title>] | list\n");
        return 2;
    }
    for (const CCaseEntry& entry : Cases())
        if (std::strcmp(entry.pszName, argv[6]) == 0) return RunCase(entry, argv);
    std::fprintf(stderr, "unknown case %s\n", argv[6]);
    return 2;
}
