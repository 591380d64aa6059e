// bench_big SCRATCH: the rebuild against a plain file copy of the same archive, and an in-place import into a
// small and a large archive (its time must not depend on the archive's size). Only ratios of times measured
// in this run are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "big/big_file.h"
#include "common/byte_reader.h"
#include "platform/files.h"
#include "tests/support/big_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Writes an archive of nEntries entries of nEntrySize bytes each, streamed (no copy of it in memory).
bool WriteArchive(const std::string& path, int nEntries, uint32_t nEntrySize) {
    std::vector<std::string> names;
    uint32_t nDirEnd = 16;
    for (int i = 0; i < nEntries; ++i) {
        names.push_back("data\\entry" + std::to_string(i) + ".dat");
        nDirEnd += 8 + static_cast<uint32_t>(names.back().size()) + 1;
    }
    std::vector<uint8_t> head(nDirEnd, 0);
    const uint32_t nFirst = (nDirEnd + 7) / 8 * 8;
    std::copy(kBigMagic, kBigMagic + 4, head.begin());
    StoreBe32(&head[4], nFirst + static_cast<uint32_t>(nEntries) * nEntrySize);
    StoreBe32(&head[8], static_cast<uint32_t>(nEntries));
    StoreBe32(&head[12], nDirEnd);
    size_t pos = 16;
    for (int i = 0; i < nEntries; ++i) {
        StoreBe32(&head[pos], nFirst + static_cast<uint32_t>(i) * nEntrySize);
        StoreBe32(&head[pos + 4], nEntrySize);
        std::copy(names[i].begin(), names[i].end(), head.begin() + static_cast<long>(pos + 8));
        pos += 8 + names[i].size() + 1;
    }
    FILE* f = PlatOpenFile(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(head.data(), 1, head.size(), f);
    std::vector<char> pad(nFirst - nDirEnd, 0);
    std::fwrite(pad.data(), 1, pad.size(), f);
    const std::vector<unsigned char> block = PatternBytes(nEntrySize, 5);
    for (int i = 0; i < nEntries; ++i) std::fwrite(block.data(), 1, block.size(), f);
    const bool ok = PlatFlushToDisk(f);
    return std::fclose(f) == 0 && ok;
}

void WriteSource(const std::string& path, size_t n) {
    const std::vector<unsigned char> bytes = PatternBytes(n, 9);
    FILE* f = PlatOpenFile(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

double Best(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

// The copy the rebuild is measured against: the same bytes with a plain cp, put on disk as the rebuild does.
double CopyOnce(const std::string& from, const std::string& to) {
    const std::string command = "cp '" + from + "' '" + to + "' && sync '" + to + "'";
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "copy failed\n");
    const double t = Seconds(start);
    PlatDeleteFile(to.c_str());
    return t;
}

// The same copy done the safe way by hand, replacing the archive as the rebuild does.
double CopyReplaceOnce(const std::string& archive, const std::string& copy) {
    const std::string command = "cp '" + archive + "' '" + copy + "' && sync '" + copy + "' && mv '" + copy + "' '" + archive + "'";
    const Clock::time_point start = Clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "copy failed\n");
    return Seconds(start);
}

double RebuildOnce(const std::string& archive, const std::string& source, int round) {
    CBigFile big;
    const Clock::time_point start = Clock::now();
    if (!big.Open(archive.c_str(), 3)) return 0;
    big.Import(source.c_str(), ("added" + std::to_string(round) + ".dat").c_str());
    big.Close();
    return Seconds(start);
}

double InPlaceOnce(const std::string& archive, const std::string& source) {
    CBigFile big;
    const Clock::time_point start = Clock::now();
    if (!big.Open(archive.c_str(), 3)) return 0;
    big.Import(source.c_str(), "data\\entry3.dat");
    big.Close();
    return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_big SCRATCH_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string large = dir + "/bench_large.big";
    const std::string small = dir + "/bench_small.big";
    const std::string tiny = dir + "/bench_tiny.dat";
    const std::string mib = dir + "/bench_1mib.dat";
    WriteSource(tiny, 100);
    WriteSource(mib, 1 << 20);

    // 4,096 entries of 64 KiB: 256 MiB.
    if (!WriteArchive(large, 4096, 64 * 1024)) return 1;
    std::vector<double> copies, replaces, rebuilds;
    // Disk flushes vary from run to run: the best of several rounds is compared.
    for (int round = 0; round < 5; ++round) {
        copies.push_back(CopyOnce(large, dir + "/bench_copy.big"));
        replaces.push_back(CopyReplaceOnce(large, dir + "/bench_copy.big"));
        rebuilds.push_back(RebuildOnce(large, tiny, round));
    }
    std::printf("rebuild_256MiB_4096_entries_vs_cp: ratio %.2f (expected >= 0.8)\n", Best(copies) / Best(rebuilds));
    std::printf("rebuild_256MiB_4096_entries_vs_cp_and_replace: ratio %.2f (expected >= 0.8)\n",
                Best(replaces) / Best(rebuilds));

    // 16 and 256 entries of 1 MiB; the import rewrites one of them.
    if (!WriteArchive(small, 16, 1 << 20) || !WriteArchive(large, 256, 1 << 20)) return 1;
    std::vector<double> inSmall, inLarge;
    for (int round = 0; round < 15; ++round) {
        inSmall.push_back(InPlaceOnce(small, mib));
        inLarge.push_back(InPlaceOnce(large, mib));
    }
    std::printf("inplace_import_1MiB_256MiB_vs_16MiB: ratio %.2f (expected <= 1.5)\n", Best(inLarge) / Best(inSmall));

    for (const std::string& path : {large, small, tiny, mib}) PlatDeleteFile(path.c_str());
    return 0;
}
