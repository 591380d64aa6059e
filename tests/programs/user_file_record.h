// user_file_record.h: the names of a save slot's record in the game's user file, written as the game writes
// them, for the test programs that stand in for the game's saves. The layout is the one Kickora reads
// (core/patcher.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a user file with every slot.
size_t UserFileSize();

// Makes the bytes the size of the whole user file (missing bytes zero, bytes past it dropped) and puts the three
// names into the record of nSlot, each as 19 two-byte characters padded with blanks. False, and nothing
// changed, for a slot that the file has no record for.
bool PutMatchNames(std::vector<uint8_t>& userFile, int nSlot, const std::string& home, const std::string& away,
                   const std::string& division);
