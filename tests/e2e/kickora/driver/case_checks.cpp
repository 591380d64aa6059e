// case_checks.cpp: the checks and steps that the cases of several areas share.
#include "tests/e2e/kickora/driver/case_checks.h"

#include <cctype>
#include <cstring>

// Turns what the driver reads from the running Kickora (log lines, control texts, menu entries and
// files) into checks recorded through c.Check. Comparisons of texts and lists go through CheckText
// and CheckLines, which print what was got and what was wanted. The dialog steps form a chain:
// OpenDialog posts a command and hands over the window it waited for, and EndDialog clicks a
// button and waits until that window is gone. The log helpers cut a list of lines down to the part
// a case compares, and StartsWithTimeOfDay is the test they share for recognising a time stamp.
std::string Folder(CCase& c, const std::string& team) { return c.app + "\\Teams\\" + team; }
std::string Executing(const std::string& folder, const char* pszScript) {
    return std::string("Executing: ") + folder + "\\" + pszScript;
}
std::string GameLine(CCase& c, const CUiTexts& t) {
    return std::string(t.gameFoundIn) + " " + c.game + " " + t.gameFoundAfter;
}
std::string WatchLine(CCase& c) {
    // The literal is split after the two UTF-8 bytes of the capital U umlaut because b is a hex
    // digit: written in one piece, the escape \x9c would swallow it. The text takes no CUiTexts,
    // so the line is expected in German whatever language is shown.
    return "\xC3\x9c"
           "berwache Datei: " +
           c.game + "\\user\\Fifa01";
}

std::vector<std::string> LinesAfter(const std::vector<std::string>& lines, const std::string& after) {
    if (after.empty()) return lines;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == after) return std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end());
    // An anchor line that is absent gives an empty list, so a CheckLines against expected lines
    // then fails instead of comparing the whole log.
    return {};
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (const std::string& line : lines) out += (out.size() > 1 ? ", " : "") + Shown(line);
    return out + "]";
}

void CheckLines(CCase& c, const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                const std::string& what) {
    c.Check(actual == expected, what + ": got " + Listed(actual) + ", want " + Listed(expected));
}

void CheckText(CCase& c, const std::string& actual, const std::string& expected, const std::string& what) {
    c.Check(actual == expected, what + ": got " + Shown(actual) + ", want " + Shown(expected));
}

std::vector<std::string> EchoLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        for (const char* pszStart : {"install", "cleanup"}) {
            if (line.compare(0, std::string(pszStart).size(), pszStart) == 0) out.push_back(line);
        }
    }
    return out;
}

void CheckLabels(CCase& c, const std::string& home, const std::string& away, const std::string& division) {
    CheckText(c, ItemText(c.hMain, kHomeLabel), home, "home label");
    CheckText(c, ItemText(c.hMain, kAwayLabel), away, "away label");
    CheckText(c, ItemText(c.hMain, kDivisionLabel), division, "division label");
}

void CheckConfigFile(CCase& c, const CConfig& expected, const std::string& what) {
    Bytes actual;
    if (!c.Check(ReadBytes(c.app + "\\Kickora.cfg", actual), what + ": Kickora.cfg exists")) return;
    const Bytes want = ConfigBytes(expected);
    if (actual == want) return;
    std::string diff;
    for (size_t i = 0; i < want.size() || i < actual.size(); ++i) {
        // -1 stands for a byte past the end of the shorter side, so files of different length show
        // up too: if byte 2 is wanted as 5 and the file has only two bytes, the entry reads "
        // @2:-1!=5". Once the text has reached 200 characters no further entry is added.
        const int a = i < actual.size() ? actual[i] : -1, w = i < want.size() ? want[i] : -1;
        if (a != w && diff.size() < 200)
            diff += " @" + std::to_string(i) + ":" + std::to_string(a) + "!=" + std::to_string(w);
    }
    c.Check(false, what + ": Kickora.cfg differs (" + std::to_string(actual.size()) + " bytes;" + diff + ")");
}

bool CloseAndCheck(CCase& c, int nMs) {
    return c.Check(CloseKickora(c, nMs),
                   "the window closes and the program ends within " + std::to_string(nMs) + " ms");
}

void CheckMainTexts(CCase& c, const CUiTexts& t, bool bActivated, const std::string& lang) {
    const std::string at = " (" + lang + ")";
    CheckText(c, Text(c.hMain), t.title, "window title" + at);
    CheckText(c, ItemText(c.hMain, kActivate), bActivated ? t.deactivate : t.activate, "button 1004" + at);
    CheckText(c, ItemText(c.hMain, kCleanup), t.cleanup, "button 1005" + at);
    CheckText(c, ItemText(c.hMain, kPatchGroup), t.installedPatch, "group box 1012" + at);
    CheckText(c, ItemText(c.hMain, kHomeCaption), t.home, "label 1013" + at);
    CheckText(c, ItemText(c.hMain, kAwayCaption), t.away, "label 1014" + at);
    CheckText(c, ItemText(c.hMain, kDivisionCaption), t.division, "label 1015" + at);
    const std::vector<CMenuEntry> menu = ReadMenu(c);
    if (!c.Check(!menu.empty(), "the window has a menu" + at)) return;
    CheckText(c, MenuPathText(menu, "0"), t.menuFile, "menu 0" + at);
    CheckText(c, MenuPathText(menu, "1"), t.menuTools, "menu 1" + at);
    CheckText(c, MenuPathText(menu, "2"), t.menuHelp, "menu 2" + at);
    const struct {
        long nId;
        const char* pszText;
    } entries[] = {{kActivate, bActivated ? t.deactivate : t.activate},
                   {kCleanup, t.cleanup},
                   {kSelectTeams, t.selectTeams},
                   {kQuit, t.quit},
                   {kSettings, t.settings},
                   {kDefineKey, t.defineKey},
                   {kClearList, t.clearList},
                   {kHelp, t.help},
                   {kAbout, t.about},
                   {kAutodetect, "Autodetect"},
                   {kFirstLanguage, "English"},
                   {kFirstLanguage + 1, "German"},
                   {kFirstLanguage + 2, "Espa\xC3\xB1ol"}};
    for (const auto& entry : entries)
        CheckText(c, MenuText(menu, entry.nId), entry.pszText, "menu entry " + std::to_string(entry.nId) + at);
    CheckText(c, MenuPathText(menu, "1.4"), "Language", "the Language submenu, fifth of the second menu" + at);
    // Paths count from 0, so 1.4.5 is the sixth place of the submenu. A result that begins with
    // "<no entry" is taken as the sign that nothing stands there.
    c.Check(MenuPathText(menu, "1.4.5").rfind("<no entry", 0) == 0, "no entry after Espa\xC3\xB1ol" + at);
}

HWND OpenDialog(CCase& c, int nCommand, const std::string& title) {
    PostCommand(c.hMain, nCommand);
    // The command is posted, so the dialog may not exist yet when the call returns; hence the
    // wait. On failure the null handle goes back to the caller, who has to test it before using
    // the dialog.
    HWND hDlg = WaitDialog(c, title, 3000);
    c.Check(hDlg != nullptr, "command " + std::to_string(nCommand) + " opens the dialog " + Shown(title));
    return hDlg;
}

void EndDialog(CCase& c, HWND hDlg, int nButton, const std::string& what) {
    // A missing dialog has been recorded as a failure by OpenDialog already, so nothing more is
    // checked here.
    if (!hDlg) return;
    PostClick(hDlg, nButton);
    c.Check(WaitGone(hDlg, 2000), what + " ends the dialog");
}

void ChooseTeams(CCase& c, int nHome, int nAway, int nDivision) {
    HWND hDlg = OpenDialog(c, kSelectTeams, kEnglish.teamsTitle);
    if (!hDlg) return;
    const int ids[3] = {kTeamsHome, kTeamsAway, kTeamsDivision};
    const int picks[3] = {nHome, nAway, nDivision};
    for (int i = 0; i < 3; ++i) {
        DWORD_PTR n = 0;
        // CB_SETCURSEL does not make the combo box send CBN_SELCHANGE, so the picks count only if
        // the dialog reads the lists at OK. Index 0 is the "no patch" entry. The timeout keeps a
        // hung dialog from blocking the driver.
        SendMessageTimeoutW(GetDlgItem(hDlg, ids[i]), CB_SETCURSEL, static_cast<WPARAM>(picks[i]), 0, SMTO_ABORTIFHUNG,
                            5000, &n);
    }
    EndDialog(c, hDlg, IDOK, "OK");
}

bool MenuGrayed(CCase& c, long nId) {
    for (const CMenuEntry& entry : ReadMenu(c))
        if (entry.nId == nId) return entry.flags.find('g') != std::string::npos;
    // A command without a menu entry also gives false, so a check for "not greyed" says nothing
    // about whether the entry exists.
    return false;
}

void CheckResponsive(CCase& c, const std::string& when) {
    const DWORD nStart = GetTickCount();
    DWORD_PTR nResult = 0;
    const bool bAnswered = SendMessageTimeoutW(c.hMain, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &nResult) != 0;
    // The unsigned difference stays right even when the tick count wraps round to 0. The send may
    // take up to 1000 ms, longer than the 300 allowed, so a slow answer is still reported with its
    // real time.
    const DWORD nTook = GetTickCount() - nStart;
    c.Check(bAnswered && nTook < 300,
            "the window answers within 300 ms " + when + " (" + std::to_string(nTook) + " ms)");
}

void CheckSettingsTexts(CCase& c, HWND hDlg, const CUiTexts& t, const std::string& lang) {
    const std::string at = " (" + lang + ")";
    CheckText(c, Text(hDlg), t.settingsTitle, "settings title" + at);
    const struct {
        int nId;
        const char* pszText;
    } texts[] = {{1042, t.interpreterGroup},
                 {1044, t.internal},
                 {1045, t.external},
                 {1026, t.dosPromptGroup},
                 {1027, t.patchWindowGroup},
                 {1022, t.hidden},
                 {1023, t.visible},
                 {1028, t.visibleNote},
                 {1024, t.startGameOnActivate},
                 {1025, t.activateOnStartup},
                 {1021, "..."},
                 {IDOK, t.ok},
                 {IDCANCEL, t.cancel}};
    for (const auto& text : texts)
        CheckText(c, ItemText(hDlg, text.nId), text.pszText, "settings control " + std::to_string(text.nId) + at);
}

void CheckKeyTexts(CCase& c, HWND hDlg, const CUiTexts& t, const std::string& lang) {
    const std::string at = " (" + lang + ")";
    CheckText(c, Text(hDlg), t.keyTitle, "key dialog title" + at);
    CheckText(c, ItemText(hDlg, 1030), t.keyWarning, "key dialog 1030" + at);
    CheckText(c, ItemText(hDlg, 1031), t.keyExplanation, "key dialog 1031" + at);
    CheckText(c, ItemText(hDlg, 1032), t.keyPrompt, "key dialog 1032" + at);
    CheckText(c, ItemText(hDlg, 1033), t.keyRefused, "key dialog 1033" + at);
    // The key set now, by the keyboard's name and its code: the default is the number pad's minus.
    const std::string current = ItemText(hDlg, 1034);
    // The text must begin with the caption and a space and end in " (6D)", which is five
    // characters. The size test comes first because size() - 5 would wrap round on a shorter text
    // and compare would throw.
    c.Check(current.rfind(std::string(t.keyCurrent) + " ", 0) == 0 && current.size() > 5 &&
                current.compare(current.size() - 5, 5, " (6D)") == 0,
            "key dialog 1034 names the key set now" + at + ": " + Shown(current));
}

void MoveAside(CCase& c) {
    SetWindowPos(c.hMain, nullptr, 560, 380, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(100);
}

namespace {
bool StartsWithTimeOfDay(const std::string& line) {
    const char* pszPattern = "00:00:00 ";
    if (line.size() <= std::strlen(pszPattern)) return false;
    // A 0 in the pattern stands for a digit and other characters for themselves. Only the shape is
    // tested, so "99:99:99 x" passes as well. The cast matters because the lines are UTF-8 and
    // isdigit must not be given a negative char.
    for (size_t i = 0; pszPattern[i]; ++i)
        if (pszPattern[i] == '0' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != pszPattern[i])
            return false;
    return true;
}
}  // namespace

std::vector<std::string> WithoutTimeOfDay(std::vector<std::string> lines) {
    for (std::string& line : lines)
        if (StartsWithTimeOfDay(line)) line = "<time> " + line.substr(9);
    return lines;
}

std::vector<std::string> SwitchLines(const std::vector<std::string>& lines) {
    size_t nHeading = lines.size();
    // The loop goes on after a hit, so the last heading wins. Without a heading nHeading stays at
    // lines.size() and the result is empty.
    for (size_t i = 0; i < lines.size(); ++i)
        if (StartsWithTimeOfDay(lines[i])) nHeading = i;
    std::vector<std::string> out;
    for (size_t i = nHeading; i < lines.size(); ++i) {
        out.push_back(lines[i]);
        // The end line has been added before the loop stops, so it belongs to the result. If the
        // switch has not ended yet, the lines run on to the end of the log.
        if (lines[i].compare(0, std::strlen(kSwitchEndPrefix), kSwitchEndPrefix) == 0) break;
    }
    return out;
}

void CheckLogFileHolds(CCase& c, const std::vector<std::string>& lines, const std::string& what) {
    Bytes bytes;
    if (!c.Check(ReadBytes(Join(c.app, "Kickora.log"), bytes), "Kickora.log exists after " + what)) return;
    // The file holds the window's texts in the ANSI code page; the driver compares in UTF-8.
    const std::string raw(bytes.begin(), bytes.end());
    std::wstring wide(raw.size(), L'\0');
    // Code page 1252 gives at most one wide character for a byte, so raw.size() places are enough;
    // the returned count then trims the string. The byte DC, for example, ends up as C3 9C in
    // text, as WatchLine has it.
    wide.resize(static_cast<size_t>(MultiByteToWideChar(1252, 0, raw.data(), static_cast<int>(raw.size()), &wide[0],
                                                        static_cast<int>(wide.size()))));
    const std::string text = Utf8(wide);
    std::vector<std::string> fileLines;
    size_t nStart = 0;
    for (size_t nEnd; (nEnd = text.find("\r\n", nStart)) != std::string::npos; nStart = nEnd + 2)
        fileLines.push_back(text.substr(nStart, nEnd - nStart));
    // nStart stands behind the last CR LF found. It equals the size only if nothing follows that,
    // so a last line without its line end fails here.
    c.Check(nStart == text.size(), "every line of Kickora.log ends in CR LF");
    // Each line in the order of the window, behind "yyyy-mm-dd hh:mm:ss ".
    size_t nAt = 0;
    for (const std::string& line : lines) {
        bool bFound = false;
        // nAt is kept from one wanted line to the next and moves past a match as well. That
        // enforces the order, lets other lines stand in between, and makes a line wanted twice
        // need two lines in the file.
        for (; nAt < fileLines.size() && !bFound; ++nAt) {
            const std::string& fileLine = fileLines[nAt];
            // The date takes 10 characters, the time 8, and a space follows each: 20 in all, with
            // the time starting at index 11. The size is compared too, so a file line with extra
            // text at its end does not count.
            bFound = fileLine.size() == 20 + line.size() && fileLine.compare(20, std::string::npos, line) == 0 &&
                     fileLine[4] == '-' && fileLine[7] == '-' && fileLine[10] == ' ' &&
                     StartsWithTimeOfDay(fileLine.substr(11));
        }
        if (!c.Check(bFound, "Kickora.log holds, with its date and time, the line of " + what + ": " + Shown(line)))
            return;
    }
}
