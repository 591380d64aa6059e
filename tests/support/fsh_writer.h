// fsh_writer.h: builds FSH archives byte by byte for fixtures (unit tests, fuzz seeds, benchmarks). Needs no
// test framework, so the fuzz and bench programs compile it directly.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using FshBytes = std::vector<uint8_t>;

struct FshFixtureEntry {
    std::string id;        // up to four bytes, NUL-padded in the record
    std::optional<int32_t> offset;  // none: right after the previous picture (or the directory)
    FshBytes data;         // written at the offset (nothing for a picture outside the file)
};

struct FshFixture {
    std::string magic = "SHPI";
    std::string dirId = "GIMX";
    int64_t archiveSize = -1;  // -1: the length of the built file
    int64_t count = -1;        // -1: the number of entries
    std::vector<FshFixtureEntry> entries;
};

// The archive's bytes: header, one record per entry, each entry's data at its offset, gaps zero.
FshBytes BuildFsh(const FshFixture& fixture);

// n bytes that differ from picture to picture (seed) and from position to position.
FshBytes FshPicture(size_t n, uint8_t seed);

// Little-endian 32-bit number at a position of a built archive (for patching fixtures).
void FshPutLe32(FshBytes& bytes, size_t pos, uint32_t value);
uint32_t FshGetLe32(const FshBytes& bytes, size_t pos);

// Writes the bytes as a file; false when it cannot be written.
bool WriteFshBytes(const std::string& path, const FshBytes& bytes);
