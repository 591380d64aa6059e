// stand_in_game_save.h: how the stand-in game saves a match, as far as Kickora reads it: the save game of one
// slot, "user\game00NN.01", and that slot's record of the user file "user\Fifa01" with the names of the next
// match. Paths are relative to the current folder, the game folder.
#pragma once
#include <string>

struct CMatch {
    std::string home, away, division;
};

// Saves into the slot saved longest ago (slot 0 when there is no save game yet), so that a few saves go round
// the slots in use. Returns the slot index, or -1 when a file could not be written.
int SaveMatch(const CMatch& match);
