// seeds_big DIR: writes a few archives for fuzz_big to start from.
#include <cstdio>
#include <string>

#include "tests/fixtures/big_writer.h"

namespace {

// Each archive is built in memory by BigFixture and passed to Write as bytes; a file that cannot
// be opened is skipped and the exit status stays 0, so DIR has to exist beforehand.
void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: seeds_big DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";

    BigFixture simple;
    // fuzz_big looks up small.dat by name, so this seed offers that name.
    simple.Add("small.dat", PatternBytes(3, 1)).Add("data\\b.ini", PatternBytes(40, 2)).Add("c.fsh", PatternBytes(9, 3));
    Write(dir + "simple.big", simple.Build());

    BigFixture gaps;
    gaps.archiveSize = 0;
    gaps.Add("late.dat", PatternBytes(5, 4), 200).Add("early.dat", PatternBytes(20, 5), 100).Add("empty", {});
    Write(dir + "gaps.big", gaps.Build());

    Write(dir + "empty.big", BigFixture{}.Build());

    BigFixture longName;
    // 259 characters and a closing NUL make 260, the value of MAX_PATH.
    longName.Add(std::string(259, 'n'), PatternBytes(4, 6)).Add("..\\up.dat", PatternBytes(2, 7));
    Write(dir + "names.big", longName.Build());
    return 0;
}
