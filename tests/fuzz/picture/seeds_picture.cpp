// seeds_picture.cpp: writes one record of every covered type into the folder given as the first argument, as a
// start for fuzz_picture (two length bytes, the record, then a shared palette for the 8-bit one without its own),
// and a small PNG.
#include <cstdio>
#include <string>

#include "picture/image_files.h"
#include "tests/fixtures/fixture_file.h"
#include "tests/fixtures/picture_writer.h"

namespace {

std::vector<uint8_t> Seed(const std::vector<uint8_t>& record, const std::vector<uint8_t>& shared = {}) {
    std::vector<uint8_t> seed = {static_cast<uint8_t>(record.size()), static_cast<uint8_t>(record.size() >> 8)};
    seed.insert(seed.end(), record.begin(), record.end());
    seed.insert(seed.end(), shared.begin(), shared.end());
    return seed;
}

// A PNG whose second IDAT chunk claims 1.4 GB that the file does not hold (found by this fuzzer): it must be
// refused without asking for the memory.
std::vector<uint8_t> PngClaimingAHugeChunk(std::vector<uint8_t> png) {
    const uint8_t chunk[] = {0x56, 0xD3, 0xF1, 0x58, 'I', 'D', 'A', 'T'};
    png.insert(png.end() - 12, chunk, chunk + sizeof(chunk));  // before the closing IEND chunk
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_picture FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<PictureColour> colours = {PackColour(0, 0, 0, 255), PackColour(255, 0, 0, 255)};
    std::vector<uint8_t> png;
    EncodePng(FixtureImage(8, 8), png);
    const std::pair<const char*, std::vector<uint8_t>> seeds[] = {
        {"argb32.bin", Seed(BuildRecord({0x7D, 8, 8, 2, 0, 256, true}))},
        {"rgb24.bin", Seed(BuildRecord({0x7F, 5, 3}))},
        {"rgb565.bin", Seed(BuildRecord({0x78, 4, 4}))},
        {"argb1555.bin", Seed(BuildRecord({0x7E, 4, 4}))},
        {"argb4444.bin", Seed(BuildRecord({0x6D, 4, 4}))},
        {"dxt1.bin", Seed(BuildRecord({0x60, 8, 8, 1}))},
        {"dxt3.bin", Seed(BuildRecord({0x61, 6, 6}))},
        {"indexed_own.bin", Seed(BuildRecord({0x7B, 4, 4, 0, 0x2A, 16, true}))},
        {"indexed_shared.bin", Seed(BuildRecord({0x7B, 4, 4}), BuildPaletteRecord(0x24, colours))},
        {"palette.bin", Seed(BuildPaletteRecord(0x22, colours))},
        {"picture.png", png},
        {"huge_chunk.png", PngClaimingAHugeChunk(png)},
    };
    for (const auto& seed : seeds)
        if (!WriteFixtureFile(dir + seed.first, seed.second)) {
            std::fprintf(stderr, "seeds_picture: cannot write %s%s\n", dir.c_str(), seed.first);
            return 1;
        }
    return 0;
}
