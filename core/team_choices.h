// team_choices.h: which patch folders the team selection dialog offers. A name must fit the installed
// names (19 characters): cut shorter it would name another folder, whose patch could then never be removed.
#pragma once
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
