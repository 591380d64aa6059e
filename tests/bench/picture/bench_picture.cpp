// bench_picture.cpp: the picture forms against the byte forms they stand beside, each as a ratio measured in the
// same run:
//  - /v (every picture decoded and written as a PNG) of a 256-picture archive against /e (every picture's bytes
//    copied to a file) of the same archive;
//  - /p of a 512x512 picture file (decoded, converted, imported) against /i of the record's raw bytes, for a
//    32-bit picture and for an 8-bit one with its own palette (whose colours are chosen anew);
//  - the conversion (encode and decode) of a 1024x1024 picture against a 256x256 one: linear time gives at most 16
//    (less for 8-bit pictures, whose cost is mostly that of mapping each distinct colour onto the palette).
// Usage: bench_picture SCRATCH_FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "fsh/fsh_file.h"
#include "picture/image_files.h"
#include "picture/picture_codec.h"
#include "picture_files/picture_files.h"
#include "tests/bench/support/bench_support.h"
#include "tests/fixtures/fixture_file.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/fixtures/picture_writer.h"

namespace {

// A record of the given shape, holding the fixture picture.
std::vector<uint8_t> FilledRecord(const RecordShape& shape) {
    const std::vector<uint8_t> blank = BuildRecord(shape);
    std::vector<uint8_t> out;
    std::string why;
    if (!EncodePicture({blank.data(), blank.size()}, FixtureImage(shape.width, shape.height), out, why)) return {};
    return out;
}

bool WriteArchive(const std::string& path, const std::vector<std::vector<uint8_t>>& records) {
    FshFixture f;
    char id[8];
    for (size_t i = 0; i < records.size(); ++i) {
        std::snprintf(id, sizeof(id), "%04x", static_cast<unsigned>(i));
        f.entries.push_back({id, std::nullopt, records[i]});
    }
    return WriteFixtureFile(path, BuildFsh(f));
}

double TimeView(const std::string& archive, const std::string& pattern) {
    const BenchClock::time_point start = BenchClock::now();
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeExport) || !ExportPicturesAsPng(fsh, "*", pattern.c_str())) return -1;
    return SecondsSince(start);
}

double TimeExport(const std::string& archive, const std::string& pattern) {
    const BenchClock::time_point start = BenchClock::now();
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeExport) || !fsh.Export("*", pattern.c_str())) return -1;
    return SecondsSince(start);
}

double TimePut(const std::string& archive, const std::string& picture) {
    const BenchClock::time_point start = BenchClock::now();
    CPicturePut put;
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeModify) || !put.Put(fsh, "0000", picture.c_str())) return -1;
    fsh.Close();
    return SecondsSince(start);
}

double TimeImport(const std::string& archive, const std::string& raw) {
    const BenchClock::time_point start = BenchClock::now();
    CFshFile fsh;
    if (!fsh.Open(archive.c_str(), kFshModeModify) || !fsh.Import(raw.c_str(), "0000")) return -1;
    fsh.Close();
    return SecondsSince(start);
}

double TimeConvert(const RecordShape& shape) {
    const std::vector<uint8_t> blank = BuildRecord(shape);
    const CPictureImage image = FixtureImage(shape.width, shape.height);
    const BenchClock::time_point start = BenchClock::now();
    std::vector<uint8_t> out;
    std::string why;
    CPictureImage back;
    if (!EncodePicture({blank.data(), blank.size()}, image, out, why) ||
        !DecodePicture({out.data(), out.size()}, back, why))
        return -1;
    return SecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_picture SCRATCH_FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";

    // 256 kits of 128x128: 8-bit with their own 32-bit palettes, as the game's kit archives hold them.
    std::vector<std::vector<uint8_t>> kits(256, FilledRecord({0x7B, 128, 128, 0, 0x2A}));
    const std::string kitArchive = dir + "kits.fsh";
    if (kits[0].empty() || !WriteArchive(kitArchive, kits)) {
        std::fprintf(stderr, "bench_picture: cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::vector<double> views, exports;
    for (int round = 0; round < 5; ++round) {
        views.push_back(TimeView(kitArchive, dir + "v_*"));
        exports.push_back(TimeExport(kitArchive, dir + "e_*"));
        if (views.back() < 0 || exports.back() < 0) {
            std::fprintf(stderr, "bench_picture: /v or /e failed\n");
            return 1;
        }
    }
    std::printf("view_vs_export: ratio %.1f (/v %.3f s, /e %.3f s, 256 pictures of 128x128, 8-bit)\n",
                Median(views) / Median(exports), Median(views), Median(exports));

    for (const RecordShape& shape : {RecordShape{0x7D, 512, 512}, RecordShape{0x7B, 512, 512, 0, 0x2A}}) {
        const std::vector<uint8_t> record = FilledRecord(shape);
        const std::string archive = dir + "one.fsh", raw = dir + "0000", picture = dir + "new.png";
        std::vector<uint8_t> png;
        if (record.empty() || !WriteArchive(archive, {record}) || !WriteFixtureFile(raw, record) ||
            !EncodePng(FixtureImage(shape.width, shape.height), png) || !WriteFixtureFile(picture, png))
            return 1;
        std::vector<double> puts, imports;
        for (int round = 0; round < 5; ++round) {
            puts.push_back(TimePut(archive, picture));
            imports.push_back(TimeImport(archive, raw));
            if (puts.back() < 0 || imports.back() < 0) {
                std::fprintf(stderr, "bench_picture: /p or /i failed\n");
                return 1;
            }
        }
        std::printf("put_vs_import_%s: ratio %.1f (/p %.4f s, /i %.4f s, 512x512)\n",
                    shape.code == 0x7D ? "32bit" : "8bit", Median(puts) / Median(imports), Median(puts),
                    Median(imports));
    }

    for (uint8_t code : {uint8_t{0x7B}, uint8_t{0x60}}) {
        std::vector<double> small, large;
        for (int round = 0; round < 3; ++round) {
            small.push_back(TimeConvert({code, 256, 256, 0, static_cast<uint8_t>(code == 0x7B ? 0x2A : 0)}));
            large.push_back(TimeConvert({code, 1024, 1024, 0, static_cast<uint8_t>(code == 0x7B ? 0x2A : 0)}));
        }
        std::printf("convert_1024_vs_256_%s: ratio %.1f (expected <= 16 for linear time; %.4f s, %.4f s)\n",
                    code == 0x7B ? "8bit" : "dxt1", Median(large) / Median(small), Median(large), Median(small));
    }
    return 0;
}
