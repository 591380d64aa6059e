// stand_in_game_save.cpp: the save game first, the user file last: Kickora watches the user file's time and
// then takes the newest save game as the slot that was saved.
#include "tools/stand_in_game_save.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace {
// Plays the game's part in saving a match. SaveMatch takes the slot whose save game is oldest,
// writes that file, then puts the three names into the slot's record in the user file. It returns
// the slot, or -1 if either file can't be written.
constexpr int kSlots = 30;
constexpr long kRecordSize = 280;
// Counted from the record's start: the home name of slot 2 lies at 2 * 280 + 16 = 576. Each name
// takes 38 bytes, so the fields don't overlap.
constexpr long kNameOffsets[3] = {16, 82, 148};
constexpr size_t kNameChars = 19;
constexpr const char* kUserFile = "user\\Fifa01";

std::string SaveGamePath(int nSlot) {
    char szPath[32];
    std::snprintf(szPath, sizeof(szPath), "user\\game00%.2d.01", nSlot);
    return szPath;
}

int OldestSlot() {
    int nOldest = 0;
    ULONGLONG nOldestTime = ~0ULL;
    for (int i = 0; i < kSlots; ++i) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        // Slots without a file are passed over; if there are none at all, slot 0 is the result.
        if (!GetFileAttributesExA(SaveGamePath(i).c_str(), GetFileExInfoStandard, &data)) continue;
        const ULONGLONG nTime =
            (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
        // Strictly older, so of equal times the lowest slot wins.
        if (nTime < nOldestTime) nOldestTime = nTime, nOldest = i;
    }
    return nOldest;
}

// A name as the game stores it: 19 two-byte characters, padded with blanks.
void PutName(std::vector<char>& data, size_t nPos, const std::string& name) {
    for (size_t i = 0; i < kNameChars; ++i) {
        data[nPos + 2 * i] = i < name.size() ? name[i] : ' ';
        data[nPos + 2 * i + 1] = 0;
    }
}

bool WriteAll(const std::string& path, const std::vector<char>& data) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile) return false;
    const bool bOk = std::fwrite(data.data(), 1, data.size(), pFile) == data.size();
    // Closing comes first so that it happens after a short write too.
    return std::fclose(pFile) == 0 && bOk;
}
}  // namespace

int SaveMatch(const CMatch& match) {
    const int nSlot = OldestSlot();
    const std::string text =
        "FIFA 2001 save game: " + match.home + " v " + match.away + " (" + match.division + ")\r\n";
    if (!WriteAll(SaveGamePath(nSlot), std::vector<char>(text.begin(), text.end()))) return -1;

    // Zeros stand wherever the user file is missing or shorter than 8400 bytes.
    std::vector<char> data(static_cast<size_t>(kSlots * kRecordSize), 0);
    if (FILE* pFile = std::fopen(kUserFile, "rb")) {
        std::fread(data.data(), 1, data.size(), pFile);
        std::fclose(pFile);
    }
    const std::string names[3] = {match.home, match.away, match.division};
    for (int i = 0; i < 3; ++i) PutName(data, static_cast<size_t>(nSlot * kRecordSize + kNameOffsets[i]), names[i]);
    return WriteAll(kUserFile, data) ? nSlot : -1;
}
