/*
 * Builds BIG archives with deliberately adjustable headers and reads such files back. Build first
 * fixes every offset and the total length, then writes header, records and data into one buffer of
 * that size. A negative field means the real value; any other, zero included, is written as given,
 * even if it contradicts the contents. DecodeBig takes the fields as stored, and DataOf cuts an
 * entry out of the same file bytes.
 */
#include "tests/support/big_writer.h"

#include <algorithm>

#include "common/byte_reader.h"
#include "tests/support/temp_dir.h"

BigFixture& BigFixture::Add(const std::string& name, const std::vector<unsigned char>& data, int64_t offset) {
    BigFixtureEntry entry;
    entry.name = name;
    entry.data = data;
    entry.offset = offset;
    entries.push_back(entry);
    return *this;
}

std::vector<unsigned char> BigFixture::Build() const {
    size_t dirSize = 16;
    for (const BigFixtureEntry& e : entries) dirSize += 8 + e.name.size() + 1;

    std::vector<size_t> offsets;
    size_t next = dirSize + gapAfterDir;
    size_t length = next;
    // An explicit offset also moves the default position of the entry after it, even backwards;
    // length keeps the furthest end. With one entry "a" of 3 bytes and no gap, the directory ends
    // at 26 (16 + 8 + 1 + 1), so the data lies at 26 to 28 and length is 29.
    for (const BigFixtureEntry& e : entries) {
        const size_t at = e.offset >= 0 ? static_cast<size_t>(e.offset) : next;
        offsets.push_back(at);
        next = at + e.data.size();
        length = std::max(length, next);
    }
    std::vector<unsigned char> out(length, kGapByte);
    // Zeroing the directory also supplies the NUL behind each name, which the copy below does not
    // write.
    std::fill(out.begin(), out.begin() + static_cast<long>(dirSize), 0);
    for (size_t i = 0; i < 4 && i < magic.size(); ++i) out[i] = static_cast<unsigned char>(magic[i]);
    StoreBe32(&out[4], static_cast<uint32_t>(archiveSize >= 0 ? archiveSize : static_cast<int64_t>(length)));
    StoreBe32(&out[8], static_cast<uint32_t>(entryCount >= 0 ? entryCount : static_cast<int64_t>(entries.size())));
    StoreBe32(&out[12], static_cast<uint32_t>(dirEnd >= 0 ? dirEnd : static_cast<int64_t>(dirSize)));
    size_t pos = 16;
    for (size_t i = 0; i < entries.size(); ++i) {
        const BigFixtureEntry& e = entries[i];
        StoreBe32(&out[pos], static_cast<uint32_t>(offsets[i]));
        StoreBe32(&out[pos + 4], static_cast<uint32_t>(e.sizeField >= 0 ? e.sizeField : static_cast<int64_t>(e.data.size())));
        std::copy(e.name.begin(), e.name.end(), out.begin() + static_cast<long>(pos + 8));
        pos += 8 + e.name.size() + 1;
        // The data goes in whole whatever sizeField says; where entries overlap, the later one
        // wins.
        std::copy(e.data.begin(), e.data.end(), out.begin() + static_cast<long>(offsets[i]));
    }
    return out;
}

void WriteBigFixture(const std::string& path, const BigFixture& fixture) {
    WriteFileBytes(path, fixture.Build());
}

std::vector<unsigned char> PatternBytes(size_t n, unsigned seed) {
    std::vector<unsigned char> v(n);
    // The remainder plus 1 lies in 1 to 251, so no byte is zero: seed 1 starts with 18, then 49.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned char>((i * 31 + seed * 17 + (i >> 8)) % 251 + 1);
    return v;
}

DecodedBig DecodeBig(const std::vector<unsigned char>& file) {
    DecodedBig big;
    CByteReader reader(file.data(), file.size());
    char magic[4];
    reader.ReadBytes(magic, 4);
    big.magic.assign(magic, 4);
    big.archiveSize = reader.ReadBe32();
    big.entryCount = reader.ReadBe32();
    big.dirEnd = reader.ReadBe32();
    // The reader's state ends the loop when entryCount promises more records than the file holds;
    // the record cut short is still listed, and ok turns false.
    for (uint32_t i = 0; i < big.entryCount && reader.Ok(); ++i) {
        DecodedBigEntry e;
        e.dirPos = static_cast<uint32_t>(reader.Pos());
        e.offset = reader.ReadBe32();
        e.size = reader.ReadBe32();
        for (uint8_t c = reader.ReadByte(); c != 0 && reader.Ok(); c = reader.ReadByte()) e.name += static_cast<char>(c);
        big.entries.push_back(e);
    }
    big.recordsEnd = static_cast<uint32_t>(reader.Pos());
    big.ok = reader.Ok();
    return big;
}

std::vector<unsigned char> DecodedBig::DataOf(const std::vector<unsigned char>& file, size_t index) const {
    const DecodedBigEntry& e = entries.at(index);
    // An entry reaching past the file gives an empty result, while an index out of range throws
    // from at().
    if (static_cast<size_t>(e.offset) + e.size > file.size()) return {};
    return std::vector<unsigned char>(file.begin() + e.offset, file.begin() + e.offset + e.size);
}
