// team_choices.h: which patch folders the team selection dialog offers. A name must fit the installed
// names (19 characters): cut shorter it would name another folder, whose patch could then never be removed.
#pragma once
#include <string>
#include <vector>

#include "core/patch_folder.h"

enum class FolderChoice {
    Offered,
    // Not offered; the dialog reports it with a line.
    NameTooLong,
    // Not a patch of this kind; left out without a word.
    NotAPatch,
};

// A folder inside "Teams": every name but those beginning with '_' or '.' is a team.
FolderChoice ClassifyTeamFolder(const char* pszFolderName);
// A folder of the program folder whose name is '_' and the division's name (the division is offered by that
// name, without the '_').
FolderChoice ClassifyDivisionFolder(const char* pszFolderName);

// What the team dialog offers from the patch folders of a program folder, each list in the order the search
// returns the folders.
struct CTeamFolders {
    std::vector<std::string> m_divisions;  // named without their '_'
    std::vector<std::string> m_teams;
    // The folders left out for their name's length, as the dialog's line names them ("_<name>",
    // "Teams\<name>"): the divisions first, then the teams.
    std::vector<std::string> m_tooLong;
};

// Searches "<app>\_*.*" and "<app>\Teams\*.*" with absolute patterns (the current directory belongs to a
// switch that may run); a missing folder offers nothing.
CTeamFolders ListTeamFolders(const char* pszAppDir);
