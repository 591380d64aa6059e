// shell_link.cpp (posix): a freedesktop launcher file stands in for a Windows shortcut.
#include "platform/shell_link.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/posix/posix_path.h"

namespace {

// user-dirs.dirs holds one short assignment a line.
constexpr int kConfigLineSize = 1024;

// The XDG_DESKTOP_DIR line of user-dirs.dirs: a quoted path, absolute or starting with $HOME.
bool ReadXdgDesktop(const std::string& home, std::string& result) {
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string config = (pszConfig && *pszConfig) ? std::string(pszConfig) : home + "/.config";
    FILE* f = std::fopen((config + "/user-dirs.dirs").c_str(), "r");
    if (!f) return false;
    char line[kConfigLineSize];
    bool bFound = false;
    while (!bFound && std::fgets(line, sizeof(line), f)) {
        const char* p = line;
        while (*p == ' ' || *p == '\t') ++p;
        static const char kKey[] = "XDG_DESKTOP_DIR=\"";
        if (std::strncmp(p, kKey, sizeof(kKey) - 1) != 0) continue;
        p += sizeof(kKey) - 1;
        const char* end = std::strchr(p, '"');
        if (!end) continue;
        std::string value(p, end);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        else if (value.empty() || value[0] != '/')
            continue;
        result = value;
        bFound = true;
    }
    std::fclose(f);
    return bFound;
}

bool HasControlChars(const char* psz) {
    for (; *psz; ++psz)
        if (static_cast<unsigned char>(*psz) < 0x20) return true;
    return false;
}

// A string value of a desktop entry: a backslash starts an escape, so it is doubled (line breaks are refused).
std::string EscapeString(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Exec takes a command line: the program is quoted, its reserved characters escaped, and '%' doubled so
// that it is not taken for a field code.
std::string QuoteExec(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return EscapeString(out);
}

}  // namespace

bool PlatGetDesktopFolder(char* pszOut, int nSize) {
    if (!pszOut || nSize <= 0) return false;
    pszOut[0] = '\0';
    const char* pszHome = std::getenv("HOME");
    if (!pszHome || !*pszHome) return false;
    std::string desktop;
    if (!ReadXdgDesktop(pszHome, desktop)) desktop = std::string(pszHome) + "/Desktop";
    while (desktop.size() > 1 && desktop.back() == '/') desktop.pop_back();
    if (desktop.size() >= static_cast<size_t>(nSize)) {
        pszOut[0] = '\0';
        return false;
    }
    std::memcpy(pszOut, desktop.c_str(), desktop.size() + 1);
    return true;
}

bool PlatCreateShortcut(const char* pszLinkPath, const char* pszTarget, const char* pszWorkDir) {
    if (!pszLinkPath || !*pszLinkPath || !pszTarget || !pszWorkDir) return false;
    if (HasControlChars(pszLinkPath) || HasControlChars(pszTarget) || HasControlChars(pszWorkDir)) return false;
    const std::string link = ToPosixPath(pszLinkPath);
    const size_t slash = link.rfind('/');
    const std::string name = slash == std::string::npos ? link : link.substr(slash + 1);
    if (name.empty()) return false;
    const std::string file = link + ".desktop";

    FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "[Desktop Entry]\nType=Application\nName=%s\nExec=%s\nPath=%s\n", EscapeString(name).c_str(),
                 QuoteExec(ToPosixPath(pszTarget)).c_str(), EscapeString(ToPosixPath(pszWorkDir)).c_str());
    const bool bWritten = std::fflush(f) == 0 && !std::ferror(f);
    std::fclose(f);
    if (!bWritten) {
        std::remove(file.c_str());
        return false;
    }
    // File managers start only launchers that are marked executable.
    chmod(file.c_str(), 0755);
    return true;
}
