// check_path.cpp: resolving script paths by their text alone.
#include "script/check_path.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "common/path.h"
#include "common/text.h"

namespace {

// The cast keeps a byte above 127 from reaching isalpha as a negative value, which is undefined.
bool IsDrive(const char* psz) {
    return std::isalpha(static_cast<unsigned char>(psz[0])) && psz[1] == ':';
}

// The root of an absolute path ("/", "C:\", "\\"), and the rest after it.
std::string RootOf(const std::string& path, size_t* pnRest) {
    // Two leading separators must be tested before one, or '\\server\x' would be taken for a path
    // from the drive's root.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        *pnRest = 2;
        return "\\\\";
    }
    if (!path.empty() && IsSeparator(path[0])) {
        *pnRest = 1;
        return "/";
    }
    // 'C:\x' and 'C:x' both give the root 'C:\', with the rest at 3 and at 2; ResolvePath tells
    // them apart by that number.
    if (path.size() >= 2 && IsDrive(path.c_str())) {
        *pnRest = path.size() >= 3 && IsSeparator(path[2]) ? 3 : 2;
        return path.substr(0, 2) + "\\";
    }
    *pnRest = 0;
    return std::string();
}

// Works on the parts already there, so a '..' in the new text can climb out of the current folder:
// {a, b} with '..\c' becomes {a, c}. At the root '..' is dropped.
void AddParts(std::vector<std::string>& parts, const char* pszText) {
    std::string part;
    for (const char* p = pszText;; ++p) {
        if (*p && !IsSeparator(*p)) {
            part += *p;
            continue;
        }
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
        // The end is tested only after the flush above, so the last part counts without a
        // separator behind it.
        if (!*p) break;
    }
}

std::string Join(const std::string& root, const std::vector<std::string>& parts) {
    const char chSeparator = root == "/" ? '/' : '\\';
    std::string result = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += chSeparator;
        result += parts[i];
    }
    return result;
}

}  // namespace

std::string ResolvePath(const std::string& currentDir, const char* pszPath) {
    size_t nCurrentRest = 0;
    std::string root = RootOf(currentDir, &nCurrentRest);
    std::vector<std::string> parts;
    const std::string path = pszPath ? pszPath : "";
    size_t nRest = 0;
    const std::string pathRoot = RootOf(path, &nRest);
    const bool bDriveRelative = path.size() >= 2 && IsDrive(path.c_str()) && nRest == 2;
    // With 'C:\game' current, 'C:x' becomes 'C:\game\x', while 'D:x' becomes 'D:\x'.
    const bool bSameDrive = bDriveRelative && CompareNoCase(pathRoot.c_str(), root.c_str()) == 0;
    if (pathRoot.empty() || bSameDrive) {
        AddParts(parts, currentDir.c_str() + nCurrentRest);
    } else if (pathRoot == "/" && root != "/") {
        // '\x' is the root of the current drive.
    } else {
        root = pathRoot;
    }
    AddParts(parts, path.c_str() + nRest);
    return Join(root, parts);
}

std::string PathKey(const std::string& resolved) {
    std::string key = resolved;
    for (char& c : key) c = c == '/' ? '\\' : FoldAscii(c);
    return key;
}

std::string ParentOf(const std::string& resolved) {
    size_t nRest = 0;
    const std::string root = RootOf(resolved, &nRest);
    std::vector<std::string> parts;
    AddParts(parts, resolved.c_str() + nRest);
    if (!parts.empty()) parts.pop_back();
    return Join(root, parts);
}

bool IsInside(const std::string& folder, const std::string& resolved) {
    if (folder.empty()) return false;
    const std::string folderKey = PathKey(folder);
    const std::string key = PathKey(resolved);
    if (key.size() <= folderKey.size() || key.compare(0, folderKey.size(), folderKey) != 0) return false;
    // Equal beginnings are not enough: 'C:\game2\x' is not inside 'C:\game'. A root such as 'C:\'
    // already ends in the separator, so there the next character belongs to a name.
    return folderKey.back() == '\\' || key[folderKey.size()] == '\\';
}

std::string WrittenFolder(const char* pszPath) {
    return std::string(pszPath, FolderPartLength(pszPath));
}
