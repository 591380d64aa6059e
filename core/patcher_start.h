// patcher_start.h: the start's step that readies the settings record for the patcher.
#pragma once
#include <cstddef>

#include "core/settings.h"

// Removes what a save of Kickora.cfg or of the switch journal that was cut off left beside it, loads Kickora.cfg from
// the program folder, chooses the language (the saved one, or the system's when none is saved) and takes back a switch
// that was cut off (core/switch_journal.h). pszNote gets the line that the window logs first, "" when there is none.
void LoadPatcherSettings(CSettings& settings, char* pszNote, size_t nNoteSize);
