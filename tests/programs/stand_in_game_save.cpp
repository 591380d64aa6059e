// stand_in_game_save.cpp: the save game first, the user file last: Kickora watches the user file's time and
// then takes the newest save game as the slot that was saved.
#include "tests/programs/stand_in_game_save.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/patcher.h"
#include "tests/programs/user_file_record.h"

namespace {
constexpr const char* kUserFile = "user\\Fifa01";

std::string SaveGamePath(int nSlot) {
    char szPath[32];
    // The precision pads the number to two digits, so slot 3 gives "user\game0003.01".
    std::snprintf(szPath, sizeof(szPath), "user\\game00%.2d.01", nSlot);
    return szPath;
}

int OldestSlot() {
    int nOldest = 0;
    // Starting from the largest value lets any existing file win the first comparison. On equal
    // times the lower slot stays, and with no files the result is slot 0.
    ULONGLONG nOldestTime = ~0ULL;
    for (int i = 0; i < kSaveSlots; ++i) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(SaveGamePath(i).c_str(), GetFileExInfoStandard, &data)) continue;
        // The two 32-bit halves of the file time are joined so that they compare as one number.
        const ULONGLONG nTime =
            (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
        if (nTime < nOldestTime) nOldestTime = nTime, nOldest = i;
    }
    return nOldest;
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& data) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile) return false;
    const bool bOk = std::fwrite(data.data(), 1, data.size(), pFile) == data.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts towards success too.
    return std::fclose(pFile) == 0 && bOk;
}
}  // namespace

int SaveMatch(const CMatch& match) {
    const int nSlot = OldestSlot();
    const std::string text =
        "FIFA 2001 save game: " + match.home + " v " + match.away + " (" + match.division + ")\r\n";
    if (!WriteAll(SaveGamePath(nSlot), std::vector<uint8_t>(text.begin(), text.end()))) return -1;

    // The old contents are read first so that the records of the other slots survive the rewrite.
    // A missing or short user file leaves zeros in the rest.
    std::vector<uint8_t> data(UserFileSize(), 0);
    if (FILE* pFile = std::fopen(kUserFile, "rb")) {
        std::fread(data.data(), 1, data.size(), pFile);
        std::fclose(pFile);
    }
    if (!PutMatchNames(data, nSlot, match.home, match.away, match.division)) return -1;
    return WriteAll(kUserFile, data) ? nSlot : -1;
}
