// team_choices.cpp: the rules for the team dialog's lists.
#include "core/team_choices.h"

#include <cstring>

#include "core/settings.h"
#include "platform/find_files.h"

namespace {
bool FitsInstalledName(const char* pszName) {
    // The comparison is strict because the terminating NUL needs a place too: 19 characters pass,
    // 20 do not.
    return std::strlen(pszName) < static_cast<size_t>(kNameSize);
}

// The patterns also match plain files, so the result is filtered down to directories, keeping the
// search's order.
std::vector<PlatFoundFile> FindFolders(const std::string& pattern) {
    std::vector<PlatFoundFile> found;
    PlatFindFiles(pattern.c_str(), found);
    std::vector<PlatFoundFile> folders;
    for (const PlatFoundFile& file : found)
        if (file.bDirectory) folders.push_back(file);
    return folders;
}
}  // namespace

FolderChoice ClassifyTeamFolder(const char* pszFolderName) {
    // The null test must come first, as the others read the first character. The '.' test also
    // drops the "." and ".." entries that a "*.*" search can return.
    if (!pszFolderName || !*pszFolderName || *pszFolderName == '_' || *pszFolderName == '.')
        return FolderChoice::NotAPatch;
    return FitsInstalledName(pszFolderName) ? FolderChoice::Offered : FolderChoice::NameTooLong;
}

FolderChoice ClassifyDivisionFolder(const char* pszFolderName) {
    // "_" alone names no division: an empty name means "no patch".
    if (!pszFolderName || pszFolderName[0] != '_' || pszFolderName[1] == '\0') return FolderChoice::NotAPatch;
    // The length is measured without the '_', so "_" and 19 characters is still offered although
    // the folder's own name has 20.
    return FitsInstalledName(pszFolderName + 1) ? FolderChoice::Offered : FolderChoice::NameTooLong;
}

CTeamFolders ListTeamFolders(const char* pszAppDir) {
    CTeamFolders lists;
    // A std::string must not be built from a null pointer, so null becomes empty text.
    const std::string appDir = pszAppDir ? pszAppDir : "";
    for (const PlatFoundFile& folder : FindFolders(appDir + "\\_*.*")) {
        const FolderChoice choice = ClassifyDivisionFolder(folder.szName);
        // Skipping one character is within the name, since Offered implies a leading '_' with
        // something after it: "_Premier" is listed as "Premier".
        if (choice == FolderChoice::Offered) lists.m_divisions.push_back(folder.szName + 1);
        if (choice == FolderChoice::NameTooLong) lists.m_tooLong.push_back(folder.szName);
    }
    const std::string teams = std::string(kTeamsFolderName) + "\\";
    for (const PlatFoundFile& folder : FindFolders(appDir + "\\" + teams + "*.*")) {
        const FolderChoice choice = ClassifyTeamFolder(folder.szName);
        if (choice == FolderChoice::Offered) lists.m_teams.push_back(folder.szName);
        if (choice == FolderChoice::NameTooLong) lists.m_tooLong.push_back(teams + folder.szName);
    }
    return lists;
}
