/*
 * Builds FSH archives in a buffer that grows as entries are placed, and patches or saves the
 * result. BuildFsh sizes the directory first, fills one 8-byte record per entry behind the 16-byte
 * header, and stores the archive size last, once the final length is known. The numbers are
 * little-endian.
 */
#include "tests/support/fsh_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/byte_reader.h"
#include "platform/files.h"

FshBytes BuildFsh(const FshFixture& fixture) {
    const size_t nDirEnd = 16 + 8 * fixture.entries.size();
    FshBytes out(nDirEnd, 0);
    std::memcpy(out.data(), fixture.magic.data(), std::min<size_t>(4, fixture.magic.size()));
    std::memcpy(out.data() + 12, fixture.dirId.data(), std::min<size_t>(4, fixture.dirId.size()));
    const int64_t count = fixture.count >= 0 ? fixture.count : static_cast<int64_t>(fixture.entries.size());
    StoreLe32(out.data() + 8, static_cast<uint32_t>(count));

    size_t next = nDirEnd;
    for (size_t i = 0; i < fixture.entries.size(); ++i) {
        const FshFixtureEntry& e = fixture.entries[i];
        const int32_t offset = e.offset ? *e.offset : static_cast<int32_t>(next);
        // Taken anew for each entry, because the resize below may move the buffer.
        uint8_t* rec = out.data() + 16 + 8 * i;
        std::memcpy(rec, e.id.data(), std::min<size_t>(4, e.id.size()));
        StoreLe32(rec + 4, static_cast<uint32_t>(offset));
        // A negative offset still lands in the record, but its data is left out.
        if (offset >= 0 && !e.data.empty()) {
            const size_t end = static_cast<size_t>(offset) + e.data.size();
            if (out.size() < end) out.resize(end, 0);
            std::copy(e.data.begin(), e.data.end(), out.begin() + offset);
        }
        // The default position only moves forward: after an entry placed at a low offset, the next
        // one still follows the furthest end so far.
        if (offset >= 0) next = std::max(next, static_cast<size_t>(offset) + e.data.size());
    }
    const int64_t size = fixture.archiveSize >= 0 ? fixture.archiveSize : static_cast<int64_t>(out.size());
    StoreLe32(out.data() + 4, static_cast<uint32_t>(size));
    return out;
}

FshBytes FshPicture(size_t n, uint8_t seed) {
    FshBytes v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed * 31 + i * 7 + (i >> 8) + 1);
    return v;
}

void FshPutLe32(FshBytes& bytes, size_t pos, uint32_t value) {
    if (bytes.size() < pos + 4) bytes.resize(pos + 4, 0);
    StoreLe32(bytes.data() + pos, value);
}

// Reading past the end gives 0, the same as a stored zero, whereas FshPutLe32 grows the buffer to
// fit.
uint32_t FshGetLe32(const FshBytes& bytes, size_t pos) {
    return pos + 4 <= bytes.size() ? LoadLe32(bytes.data() + pos) : 0;
}

bool WriteFshBytes(const std::string& path, const FshBytes& bytes) {
    FILE* f = PlatOpenFile(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first in the condition so that the file is closed after a short write too; a
    // failed close also counts as failure.
    return std::fclose(f) == 0 && ok;
}
