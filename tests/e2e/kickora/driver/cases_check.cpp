// cases_check.cpp: Tools > "Check patches": offered only while nothing may switch, its report in the log list and
// in Kickora.log in each language, and a window that answers and closes while a long check runs.
#include <windows.h>

#include "tests/e2e/kickora/driver/case_checks.h"
#include "tests/e2e/kickora/driver/cases.h"

namespace {
constexpr long kCheckPatches = 40003;

bool CheckGrayed(CCase& c) {
    return MenuGrayed(c, kCheckPatches);
}

// The fixture's patches as the check finds them: every team's install puts a picture into the game's archive
// that its cleanup never writes back, and one team folder's name is too long for the game.
struct CCheckTexts {
    const char* pszLanguage;
    int nCommand;
    const char* pszMenu;
    const char* pszFirst;
    const char* pszStays;
    const char* pszClosing;
};
const CCheckTexts kCheckTexts[] = {
    {"en", kFirstLanguage, "Check patches", "Checking the patches in ",
     "the cleanup script never writes this picture back: aw01", "Patches checked: 6, with findings: 4, findings: 7"},
    {"de", kFirstLanguage + 1,
     "Patches pr\xC3\xBC"
     "fen",
     "Pr\xC3\xBC"
     "fe die Patches in ",
     "das Aufr\xC3\xA4um-Skript schreibt dieses Bild nie zur\xC3\xBC"
     "ck: aw01",
     "Gepr\xC3\xBC"
     "fte Patches: 6, mit Befunden: 4, Befunde: 7"},
    {"es", kFirstLanguage + 2, "Comprobar los parches", "Comprobando los parches en ",
     "el script de limpieza nunca restaura esta imagen: aw01",
     "Parches comprobados: 6, con problemas: 4, problemas: 7"},
};
}  // namespace

void CheckPatches(CCase& c) {
    if (!StartKickora(c)) return;
    MoveAside(c);
    c.Check(!CheckGrayed(c), "the check is offered while idle");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return CheckGrayed(c); }, 1000), "the check is greyed while activated");
    PostCommand(c.hMain, kCheckPatches);
    Sleep(300);
    c.Check(!HasLineStarting(LogLines(c), "Checking the patches in "), "no check runs while activated");
    PostCommand(c.hMain, kActivate);
    c.Check(WaitFor([&] { return !CheckGrayed(c); }, 2000), "the check is offered again once deactivated");

    for (const CCheckTexts& t : kCheckTexts) {
        const std::string at = " (" + std::string(t.pszLanguage) + ")";
        PostCommand(c.hMain, t.nCommand);
        c.Check(WaitFor([&] { return MenuText(ReadMenu(c), kCheckPatches) == t.pszMenu; }, 2000),
                "menu entry 40003 reads " + Shown(t.pszMenu) + at);
        PostCommand(c.hMain, kClearList);
        PostCommand(c.hMain, kCheckPatches);
        if (!c.Check(WaitLogLine(c, t.pszClosing, 5000), "the closing line " + Shown(t.pszClosing) + at)) continue;
        const std::vector<std::string> lines = LogLines(c);
        c.Check(!lines.empty() && lines.front() == t.pszFirst + c.app, "the report's first line" + at);
        c.Check(HasLineStarting(lines, "Teams\\Arsenal\\install-a.bat, "), "a finding of Arsenal's away side" + at);
        bool bStays = false;
        for (const std::string& line : lines) bStays = bStays || line.find(t.pszStays) != std::string::npos;
        c.Check(bStays, "a picture the cleanup never writes back" + at);
        c.Check(HasLineStarting(lines, "Teams\\Borussia Moenchengladbach: "), "the folder too long for the game" + at);
        CheckLogFileHolds(c, lines, "the patch check" + at);
        Screenshot(c, c.hMain, "check-" + std::string(t.pszLanguage));
    }
    CloseAndCheck(c);
}

void CheckPatchesSlow(CCase& c) {
    if (!StartKickora(c)) return;
    PostCommand(c.hMain, kCheckPatches);
    c.Check(WaitLogLine(c, "Checking the patches in " + c.app, 3000), "the check begins");
    CheckResponsive(c, "while the check runs");
    const bool bStillRunning = !HasLineStarting(LogLines(c), "Patches checked: ");
    c.Check(bStillRunning, "the check was still running when the window answered");
    c.Check(CheckGrayed(c), "the check is greyed while it runs");
    c.Check(WaitLogLine(c, "Patches checked: 606, with findings: 4, findings: 7", 60000),
            "the long check's closing line");
    c.Check(WaitFor([&] { return !CheckGrayed(c); }, 2000), "the check is offered again once it has ended");

    // A close during a check waits for it, as for a switch, and the check stops early.
    PostCommand(c.hMain, kCheckPatches);
    c.Check(WaitFor([&] { return CheckGrayed(c); }, 2000), "a second check runs");
    PostMessageA(c.hMain, WM_CLOSE, 0, 0);
    c.Check(KickoraEnded(c, 10000), "the window closes once the check has stopped");
}
