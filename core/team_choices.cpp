// team_choices.cpp: the rules for the team dialog's lists.
#include "core/team_choices.h"

#include <cstring>

#include "core/settings.h"

namespace {
bool FitsInstalledName(const char* pszName) {
    return std::strlen(pszName) < static_cast<size_t>(kNameSize);
}
}  // namespace

FolderChoice ClassifyTeamFolder(const char* pszFolderName) {
    if (!pszFolderName || !*pszFolderName || *pszFolderName == '_' || *pszFolderName == '.')
        return FolderChoice::NotAPatch;
    return FitsInstalledName(pszFolderName) ? FolderChoice::Offered : FolderChoice::NameTooLong;
}

FolderChoice ClassifyDivisionFolder(const char* pszFolderName) {
    // "_" alone names no division: an empty name means "no patch".
    if (!pszFolderName || pszFolderName[0] != '_' || pszFolderName[1] == '\0') return FolderChoice::NotAPatch;
    return FitsInstalledName(pszFolderName + 1) ? FolderChoice::Offered : FolderChoice::NameTooLong;
}
