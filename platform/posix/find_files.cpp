// find_files.cpp (posix): a folder listing filtered by the Windows match rules, in NTFS order.
#include "platform/find_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ascii.h"
#include "platform/posix/posix_path.h"
#include "platform/wildcard.h"

// The list is emptied first, so a failed call leaves no old entries behind.
bool PlatFindFiles(const char* pszPattern, std::vector<PlatFoundFile>& found) {
    found.clear();
    if (!pszPattern) return false;
    const std::string pattern = ToPosixPath(pszPattern);
    const size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : pattern.substr(0, slash));
    const std::string namePattern = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    if (namePattern.empty()) return false;

    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    bool bAnyMatch = false;
    while (const dirent* ent = readdir(dir)) {
        if (!std::strcmp(ent->d_name, ".") || !std::strcmp(ent->d_name, "..")) {
            // Windows lists them too: they count as found, though never returned.
            bAnyMatch = bAnyMatch || PlatWildcardMatch(namePattern.c_str(), ent->d_name);
            continue;
        }
        // The strcpy below checks no length, so overlong names must be dropped here.
        if (std::strlen(ent->d_name) >= static_cast<size_t>(kMaxPath)) continue;
        if (!PlatWildcardMatch(namePattern.c_str(), ent->d_name)) continue;
        struct stat st;
        const std::string full = folder + "/" + ent->d_name;
        // stat follows symbolic links: a link to a folder counts as a folder, a dangling one is
        // skipped.
        if (stat(full.c_str(), &st) != 0) continue;
        PlatFoundFile f{};
        std::strcpy(f.szName, ent->d_name);
        f.bDirectory = S_ISDIR(st.st_mode);
        f.nSizeLow = static_cast<uint32_t>(static_cast<unsigned long long>(st.st_size) & 0xFFFFFFFFull);
        found.push_back(f);
    }
    closedir(dir);
    // Names equal but for case are ordered by strcmp, so the result does not depend on readdir's
    // order.
    std::sort(found.begin(), found.end(), [](const PlatFoundFile& a, const PlatFoundFile& b) {
        const int c = CompareNoCase(a.szName, b.szName);
        return c != 0 ? c < 0 : std::strcmp(a.szName, b.szName) < 0;
    });
    // With "*" an empty folder still gives true and an empty list, because "." matched.
    return bAnyMatch || !found.empty();
}
