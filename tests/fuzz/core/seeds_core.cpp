// seeds_core.cpp: writes seeds for fuzz_core into the folder given as the first argument: a full and a short
// settings file, a user file with names of every kind, and a tiny wave file. The first byte of each picks
// the reader (0 settings, 1 user file, 2 sound, 3 switch journal).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;

// The selector byte, then 333 bytes of settings. p points past the selector, so its indexes are
// offsets in the settings file itself. The zero fill ends each name and leaves unset fields at 0.
Bytes Settings() {
    Bytes b(1 + 333, 0);
    b[0] = 0;
    unsigned char* p = b.data() + 1;
    p[0] = 1;
    std::memcpy(p + 1, "Bayern", 6);
    std::memcpy(p + 21, "Real Madrid", 11);
    std::memcpy(p + 41, "Bundesliga", 10);
    std::memcpy(p + 61, "c:\\command.com", 14);
    p[321] = 5;
    p[325] = 109;
    p[326] = 1;
    p[327] = 7;
    p[332] = 1;
    return b;
}

Bytes UserFile() {
    Bytes b(1 + 2 * 280, 0);
    b[0] = 1;
    const char* names[] = {"Alpha", "Beta.   ", "..\\Teams", "ABCDEFGHIJKLMNOPQRSTUVW", "", "Neutral"};
    for (size_t i = 0; i < 6; ++i) {
        // Three names per 280-byte record: i = 4 is the middle name of the second record, at 1 +
        // 280 + 82 = 363.
        const size_t nAt = 1 + (i / 3) * 280 + (i % 3 == 0 ? 16 : i % 3 == 1 ? 82 : 148);
        // Each character takes two bytes, the second staying 0. The longest name, 23 letters,
        // fills 46 bytes from offset 16 and so ends before the next name at 82. The empty name
        // writes nothing.
        for (size_t c = 0; names[i][c]; ++c) b[nAt + 2 * c] = static_cast<unsigned char>(names[i][c]);
    }
    return b;
}

Bytes Wave() {
    // The RIFF size 38 counts what follows it: 4 for WAVE, 24 for the fmt chunk and 10 for the
    // data chunk with its two samples. Change the samples and both sizes must follow.
    Bytes b = {2,   'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0,
               1,   0,   0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 2, 0, 0, 0, 0x80, 0x80};
    return b;
}
Bytes Journal() {
    const std::string text =
        "Kickora switch journal 1\r\nold\tAlpha\tBeta\tLiga1\r\nnew\tGamma\tDelta\tLiga2\r\n"
        "start\tcleanup-a.bat\tBeta\r\nstart\tinstall-h.bat\tGamma\r\n";
    // Parentheses matter: one byte of value 3, where braces would make two bytes, 1 and 3.
    Bytes b(1, 3);
    b.insert(b.end(), text.begin(), text.end());
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_core FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    Bytes shortSettings = Settings();
    // Keeps 50 settings bytes, so the file ends inside the name at offset 41, after "Bundeslig".
    shortSettings.resize(1 + 50);
    const std::pair<const char*, Bytes> seeds[] = {{"settings.bin", Settings()},
                                                   {"settings_short.bin", shortSettings},
                                                   {"user_file.bin", UserFile()},
                                                   {"wave.bin", Wave()},
                                                   {"journal.bin", Journal()}};
    for (const auto& seed : seeds) {
        const std::string path = dir + seed.first;
        FILE* pFile = std::fopen(path.c_str(), "wb");
        // A failed open skips the write, so pFile may be null in this branch.
        if (!pFile || std::fwrite(seed.second.data(), 1, seed.second.size(), pFile) != seed.second.size()) {
            std::fprintf(stderr, "seeds_core: cannot write %s\n", path.c_str());
            if (pFile) std::fclose(pFile);
            return 1;
        }
        std::fclose(pFile);
    }
    return 0;
}
