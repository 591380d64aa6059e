// big_writer.h: BIG archives built in code for tests, seeds and benchmarks, with every header field and
// record under the test's control, and a plain decoder to check what the archive object wrote.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BigFixtureEntry {
    std::string name;
    std::vector<unsigned char> data;
    int64_t offset = -1;     // -1: right behind the previous entry's data (or the directory)
    int64_t sizeField = -1;  // -1: data.size()
};

struct BigFixture {
    std::string magic = "BIGF";
    int64_t archiveSize = -1;  // -1: the file's length
    int64_t entryCount = -1;   // -1: entries.size()
    int64_t dirEnd = -1;       // -1: just past the last record
    uint32_t gapAfterDir = 0;  // bytes between the directory and the first data placed by default
    std::vector<BigFixtureEntry> entries;

    BigFixture& Add(const std::string& name, const std::vector<unsigned char>& data, int64_t offset = -1);
    // Gaps that no entry covers are filled with this byte, so a test can tell written zeros from them.
    static constexpr unsigned char kGapByte = 0xCC;
    std::vector<unsigned char> Build() const;
};

void WriteBigFixture(const std::string& path, const BigFixture& fixture);

// n bytes of a pattern that differs per seed, for entry data that a test can recognise.
std::vector<unsigned char> PatternBytes(size_t n, unsigned seed);

struct DecodedBigEntry {
    uint32_t offset;
    uint32_t size;
    std::string name;
    uint32_t dirPos;
};

struct DecodedBig {
    bool ok = false;
    std::string magic;
    uint32_t archiveSize = 0;
    uint32_t entryCount = 0;
    uint32_t dirEnd = 0;
    uint32_t recordsEnd = 0;  // where the records really end
    std::vector<DecodedBigEntry> entries;

    std::vector<unsigned char> DataOf(const std::vector<unsigned char>& file, size_t index) const;
};

DecodedBig DecodeBig(const std::vector<unsigned char>& file);
