#include "core/folder_path.h"

#include <cstring>
#include <vector>

#include "common/path.h"
#include "common/text.h"
#include "platform/files.h"
#include "platform/names.h"

namespace {

// An absolute path as its root ("C:", "\\server\share", or "" for a posix root) and its folder names.
struct CSplitPath {
    std::string root;
    std::vector<std::string> parts;
};

bool HasDrive(const char* psz) {
    const char c = psz[0];
    return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && psz[1] == ':';
}

// Adds the names of pszRest to the parts: "." stays, ".." goes up (never above the root). Each name is kept as
// written; what the system drops of it, it drops in SystemForm.
void AddParts(CSplitPath& path, const char* pszRest) {
    const char* p = pszRest;
    while (*p) {
        while (IsSeparator(*p)) ++p;
        const char* pStart = p;
        while (*p && !IsSeparator(*p)) ++p;
        std::string name(pStart, static_cast<size_t>(p - pStart));
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!path.parts.empty()) path.parts.pop_back();
            continue;
        }
        path.parts.push_back(name);
    }
}

// The current directory, or any absolute path, split.
CSplitPath SplitAbsolute(const char* pszPath) {
    CSplitPath path;
    if (HasDrive(pszPath)) {
        path.root.assign(pszPath, 2);
        AddParts(path, pszPath + 2);
    } else if (IsSeparator(pszPath[0]) && IsSeparator(pszPath[1])) {
        // \\server\share: both names belong to the root.
        CSplitPath share;
        AddParts(share, pszPath);
        path.root = "\\";
        for (size_t i = 0; i < share.parts.size(); ++i) {
            if (i < 2)
                path.root += "\\" + share.parts[i];
            else
                path.parts.push_back(share.parts[i]);
        }
    } else {
        AddParts(path, pszPath);
    }
    return path;
}

CSplitPath Resolve(const char* pszCurrentDir, const char* pszPath) {
    if (HasDrive(pszPath) && IsSeparator(pszPath[2])) return SplitAbsolute(pszPath);
    if (IsSeparator(pszPath[0]) && IsSeparator(pszPath[1])) return SplitAbsolute(pszPath);
    CSplitPath current = SplitAbsolute(pszCurrentDir);
    if (HasDrive(pszPath)) {
        // "D:name" continues the current folder of that drive; only the current drive's is known here, so
        // another drive is taken from its root.
        if (CompareNoCaseN(pszPath, current.root.c_str(), 2) != 0 || current.root.size() != 2) {
            current.root.assign(pszPath, 2);
            current.parts.clear();
        }
        AddParts(current, pszPath + 2);
        return current;
    }
    // "\name" starts at the root of the current drive.
    if (IsSeparator(pszPath[0])) current.parts.clear();
    AddParts(current, pszPath);
    return current;
}

// The root and the first nParts names, as the system takes them ('\' works on every platform of ours).
std::string Join(const CSplitPath& path, size_t nParts) {
    std::string text = path.root;
    for (size_t i = 0; i < nParts; ++i) text += "\\" + path.parts[i];
    return text;
}

// The path as the system reads it (Windows drops trailing dots and blanks; posix keeps every byte).
CSplitPath SystemForm(const CSplitPath& path) {
    std::string text = Join(path, path.parts.size());
    if (path.parts.empty()) text += '\\';  // "C:" alone would name the drive's current folder
    std::string formed;
    if (!PlatSystemPathForm(text.c_str(), &formed)) return path;
    return SplitAbsolute(formed.c_str());
}

std::string Below(const CSplitPath& path, size_t nFirst) {
    std::string text;
    for (size_t i = nFirst; i < path.parts.size(); ++i) {
        if (!text.empty()) text += '\\';
        text += path.parts[i];
    }
    return text;
}

// Whether path lies inside folder by the names alone (the folder itself does not count), compared as the system
// compares them.
bool InsideByName(const CSplitPath& folder, const CSplitPath& path) {
    bool bInside = PlatSameName(folder.root.c_str(), path.root.c_str()) && path.parts.size() > folder.parts.size();
    for (size_t i = 0; bInside && i < folder.parts.size(); ++i)
        bInside = PlatSameName(folder.parts[i].c_str(), path.parts[i].c_str());
    return bInside;
}

}  // namespace

bool FolderInsideByName(const char* pszOuter, const char* pszInner) {
    if (!pszOuter || !*pszOuter || !pszInner || !*pszInner) return false;
    return InsideByName(SystemForm(SplitAbsolute(pszOuter)), SystemForm(SplitAbsolute(pszInner)));
}

bool PathBelowFolder(const char* pszFolder, const char* pszCurrentDir, const char* pszPath, std::string* pRelative,
                     const char* pszAskBelow) {
    if (!pszFolder || !*pszFolder || !pszCurrentDir || !pszPath || !*pszPath) return false;
    const CSplitPath folder = SystemForm(SplitAbsolute(pszFolder));
    const CSplitPath path = SystemForm(Resolve(pszCurrentDir, pszPath));
    if (path.parts.empty()) return false;

    if (InsideByName(folder, path)) {
        if (pRelative) *pRelative = Below(path, folder.parts.size());
        return true;
    }
    // Each question costs the system two opens (milliseconds under Wine), so the folders the caller knows
    // cannot be pszFolder are left out.
    size_t nSkipped = 0;
    if (pszAskBelow) {
        const CSplitPath outer = SystemForm(SplitAbsolute(pszAskBelow));
        if (InsideByName(outer, path)) nSkipped = outer.parts.size();
    }
    // The same folder under another name: ask the system about each folder of the path, nearest first.
    for (size_t n = path.parts.size() - 1; n > nSkipped; --n) {
        const std::string ancestor = Join(path, n);
        if (PlatIsDirectory(ancestor.c_str()) && PlatSameFile(ancestor.c_str(), pszFolder)) {
            if (pRelative) *pRelative = Below(path, n);
            return true;
        }
    }
    return false;
}

bool MakeFoldersOf(const std::string& base, const std::string& relative) {
    std::string folder = base;
    size_t nStart = 0;
    for (size_t nSep = relative.find('\\'); nSep != std::string::npos; nSep = relative.find('\\', nStart)) {
        folder += "\\" + relative.substr(nStart, nSep - nStart);
        if (!PlatIsDirectory(folder.c_str()) && !PlatMakeDir(folder.c_str())) return false;
        nStart = nSep + 1;
    }
    return true;
}
