/*
 * Times work on a monotonic clock, reduces the times of several rounds to one figure, and writes
 * the files that the work is done on. A failed timing comes back as -1, so callers test the sign
 * before they use a figure. Both archive writers compute the whole directory first from the count
 * and the entry size, then stream the bodies in index order; the offsets hold only while the two
 * loops agree.
 */
#include "tests/bench/support/bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "fsh/fsh_file.h"
#include "platform/files.h"
#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"

double SecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

double Median(std::vector<double> times) {
    if (times.empty()) return -1;
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    // An even count has no single middle: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

double TimeFshRebuild(const std::string& archive, const std::string& smallFile) {
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeModify)) return -1;
    fsh.QueueImport("new", smallFile.c_str(), 0, 16);
    const BenchClock::time_point start = BenchClock::now();
    fsh.Close();
    return SecondsSince(start);
}

double TimeShell(const std::string& command) {
    const BenchClock::time_point start = BenchClock::now();
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        return -1;
    }
    return SecondsSince(start);
}

std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool WriteBenchFsh(const std::string& path, int n, size_t nPictureSize) {
    FshFixture f;
    // 16 bytes of header and 8 per entry: 1,024 pictures put the first one at 16 + 8,192 = 8,208.
    const size_t nDirEnd = 16 + 8 * static_cast<size_t>(n);
    for (int i = 0; i < n; ++i) {
        char id[5];
        // The mask keeps the ID at four digits, so it fits with its terminator; from 65,536
        // pictures on, IDs repeat.
        std::snprintf(id, sizeof(id), "%04X", i & 0xFFFF);
        f.entries.push_back({id, static_cast<int32_t>(nDirEnd + static_cast<size_t>(i) * nPictureSize), {}});
    }
    f.archiveSize = static_cast<int64_t>(nDirEnd + static_cast<size_t>(n) * nPictureSize);
    FILE* out = PlatOpenFile(path.c_str(), "wb");
    if (!out) return false;
    const FshBytes head = BuildFsh(f);
    bool ok = std::fwrite(head.data(), 1, head.size(), out) == head.size();
    for (int i = 0; i < n && ok; ++i) {
        const FshBytes picture = FshPicture(nPictureSize, static_cast<uint8_t>(i));
        ok = std::fwrite(picture.data(), 1, picture.size(), out) == picture.size();
    }
    // Flush and close stand before ok in their conditions, so both run after a failed write too.
    ok = PlatFlushToDisk(out) && ok;
    return std::fclose(out) == 0 && ok;
}

bool WriteBenchBig(const std::string& path, int n, uint32_t nEntrySize) {
    std::vector<std::string> names;
    uint32_t nDirEnd = 16;
    for (int i = 0; i < n; ++i) {
        names.push_back("data\\entry" + std::to_string(i) + ".dat");
        nDirEnd += 8 + static_cast<uint32_t>(names.back().size()) + 1;
    }
    std::vector<uint8_t> head(nDirEnd, 0);
    // Rounds up to a multiple of 8: 11 entries end the directory at 281, so the data starts at
    // 288, after 7 bytes of padding.
    const uint32_t nFirst = (nDirEnd + 7) / 8 * 8;
    std::copy(kBigMagic, kBigMagic + 4, head.begin());
    StoreBe32(&head[4], nFirst + static_cast<uint32_t>(n) * nEntrySize);
    StoreBe32(&head[8], static_cast<uint32_t>(n));
    StoreBe32(&head[12], nDirEnd);
    size_t pos = 16;
    for (int i = 0; i < n; ++i) {
        StoreBe32(&head[pos], nFirst + static_cast<uint32_t>(i) * nEntrySize);
        StoreBe32(&head[pos + 4], nEntrySize);
        std::copy(names[i].begin(), names[i].end(), head.begin() + static_cast<long>(pos + 8));
        // The extra 1 steps over the name's terminator, which is already there because head starts
        // as zeros.
        pos += 8 + names[i].size() + 1;
    }
    FILE* f = PlatOpenFile(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
    const std::vector<char> pad(nFirst - nDirEnd, 0);
    ok = ok && std::fwrite(pad.data(), 1, pad.size(), f) == pad.size();
    const std::vector<unsigned char> block = PatternBytes(nEntrySize, 5);
    for (int i = 0; i < n && ok; ++i) ok = std::fwrite(block.data(), 1, block.size(), f) == block.size();
    ok = PlatFlushToDisk(f) && ok;
    return std::fclose(f) == 0 && ok;
}

bool WriteBenchFile(const std::string& path, size_t n, unsigned seed) {
    const std::vector<unsigned char> bytes = PatternBytes(n, seed);
    FILE* f = PlatOpenFile(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}
