// user_file_record.cpp: the record of one save slot in the user file.
#include "tests/programs/user_file_record.h"

#include "core/patcher.h"
#include "core/settings.h"

namespace {

// A name as the game stores it: the first byte of each character, the second zero.
void PutName(std::vector<uint8_t>& data, size_t nPos, const std::string& name) {
    for (size_t i = 0; i + 1 < static_cast<size_t>(kNameSize); ++i) {
        data[nPos + 2 * i] = static_cast<uint8_t>(i < name.size() ? name[i] : ' ');
        data[nPos + 2 * i + 1] = 0;
    }
}

}  // namespace

size_t UserFileSize() { return static_cast<size_t>(kSaveSlots * kUserRecordSize); }

bool PutMatchNames(std::vector<uint8_t>& userFile, int nSlot, const std::string& home, const std::string& away,
                   const std::string& division) {
    if (nSlot < 0 || nSlot >= kSaveSlots) return false;
    userFile.resize(UserFileSize(), 0);
    const size_t nRecord = static_cast<size_t>(nSlot * kUserRecordSize);
    PutName(userFile, nRecord + kHomeNameOffset, home);
    PutName(userFile, nRecord + kAwayNameOffset, away);
    PutName(userFile, nRecord + kDivisionNameOffset, division);
    return true;
}
