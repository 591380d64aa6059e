// seeds_fsh.cpp: writes a few small archives into the folder given as the first argument, as a start for
// fuzz_fsh: packed pictures, duplicate IDs, equal offsets, a gap before the first picture, no pictures.
#include <cstdio>
#include <string>

#include "tests/fixtures/fsh_writer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_fsh FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    FshFixture packed;
    packed.entries = {{"abcd", {}, FshPicture(24, 1)}, {"AB12", {}, FshPicture(7, 2)}, {"zz", {}, FshPicture(3, 3)}};
    FshFixture duplicates;
    duplicates.entries = {
        {"CLIF", {}, FshPicture(16, 4)}, {"clif", {}, FshPicture(9, 5)}, {"CLIF", {}, FshPicture(5, 6)}};
    FshFixture shared;
    shared.entries = {{"one", 40, FshPicture(8, 7)}, {"two", 40, {}}, {"end", 48, FshPicture(4, 8)}};
    FshFixture gap;
    gap.dirId = "G264";
    gap.entries = {{"0000", 32, FshPicture(32, 9)}};
    FshFixture empty;
    const std::pair<const char*, FshFixture> seeds[] = {
        {"packed.fsh", packed}, {"duplicates.fsh", duplicates}, {"shared.fsh", shared}, {"gap.fsh", gap},
        {"empty.fsh", empty}};
    for (const auto& seed : seeds)
        if (!WriteFshBytes(dir + seed.first, BuildFsh(seed.second))) {
            std::fprintf(stderr, "seeds_fsh: cannot write %s%s\n", dir.c_str(), seed.first);
            return 1;
        }
    return 0;
}
