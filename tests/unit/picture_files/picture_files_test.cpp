// picture_files_test.cpp: pictures of archives written as PNG files, a contact sheet, and picture files put back
// through the import; the real sample archives decoded and pinned.
#include <gtest/gtest.h>

#include <cstring>

#include "fsh/fsh_file.h"
#include "picture/image_files.h"
#include "picture_files/entry_bytes.h"
#include "picture_files/picture_files.h"
#include "tests/fixtures/fsh_writer.h"
#include "tests/fixtures/picture_writer.h"
#include "tests/support/report_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// The order fixes the indices stored in kit3: red is 1 and blue is 3.
const std::vector<PictureColour> kShared = {PackColour(0, 0, 0, 255), PackColour(250, 0, 0, 255),
                                            PackColour(0, 250, 0, 255), PackColour(0, 0, 250, 255)};

// kit1: 32-bit 16x16 with a text record; kit2: 8-bit with its own 32-bit palette and a text record; kit3: 8-bit
// on the shared palette; !pal: that palette; odd1: a record type that is not covered.
FshBytes PictureArchive() {
    std::vector<uint8_t> odd = BuildRecord({0x7D, 4, 4});
    odd[0] = 0x12;
    FshFixture f;
    f.entries = {{"kit1", std::nullopt, BuildRecord({0x7D, 16, 16, 0, 0, 256, true})},
                 {"kit2", std::nullopt, BuildRecord({0x7B, 16, 16, 0, 0x2A, 256, true})},
                 {"kit3", std::nullopt, BuildRecord({0x7B, 8, 4})},
                 {"!pal", std::nullopt, BuildPaletteRecord(0x24, kShared)},
                 {"odd1", std::nullopt, odd}};
    return BuildFsh(f);
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves just this helper; the
// calling test goes on without the file.
void WritePng(const std::string& path, const CPictureImage& image) {
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePng(image, png));
    WriteFileBytes(path, png);
}

// ASSERT_TRUE cannot be used in a function that returns a value, so after a failure the caller
// still gets the image as DecodeImageFile left it.
CPictureImage ReadPicture(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    CPictureImage image;
    std::string why;
    EXPECT_TRUE(DecodeImageFile(bytes.data(), bytes.size(), image, why)) << path << ": " << why;
    return image;
}

// Runs one put on a fresh object, as Pictor does: the put outlives the archive's Close.
Lines Put(const char* pszArchive, const char* pszId, const char* pszFile) {
    CReportCapture capture(g_fshReport);
    {
        // Declared before fsh, so it is destroyed after it. The block ends both before the report
        // is read, so whatever they print on the way out is among the lines.
        CPicturePut put;
        CFshFile fsh;
        EXPECT_TRUE(fsh.Open(pszArchive, kFshModeModify));
        put.Put(fsh, pszId, pszFile);
        fsh.Close();
    }
    return capture.Printed();
}

Lines View(const char* pszArchive, const char* pszPattern, const char* pszFile) {
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    EXPECT_TRUE(fsh.Open(pszArchive, kFshModeExport));
    ExportPicturesAsPng(fsh, pszPattern, pszFile);
    return capture.Printed();
}

// Looks the ID up in the raw directory: the number of entries at 8, then from 16 on 8 bytes each,
// four for the ID and four for the offset. The fourth entry, i = 3, has its ID at 40 and its
// offset at 44. The comparison is case-sensitive, the first match wins, and 0 means not found.
size_t EntryOffset(const FshBytes& archive, const char* pszId) {
    const uint32_t nCount = FshGetLe32(archive, 8);
    for (uint32_t i = 0; i < nCount; ++i)
        if (std::strncmp(reinterpret_cast<const char*>(&archive[16 + 8 * i]), pszId, 4) == 0)
            return FshGetLe32(archive, 16 + 8 * i + 4);
    return 0;
}

// Bytes of the archive outside [from, to): what a put of one picture must leave alone.
bool SameOutside(const FshBytes& a, const FshBytes& b, size_t from, size_t to) {
    // The sizes are compared first: std::equal reads as many bytes of b as of a, so a shorter b
    // would be read past its end. Callers must keep from <= to <= size.
    return a.size() == b.size() && std::equal(a.begin(), a.begin() + static_cast<long>(from), b.begin()) &&
           std::equal(a.begin() + static_cast<long>(to), a.end(), b.begin() + static_cast<long>(to));
}

}  // namespace

TEST(PicturePut, ThenViewGivesThePictureBackAndLeavesEverythingElseAlone) {
    CTempDir dir;
    const FshBytes before = PictureArchive();
    ASSERT_TRUE(WriteFshBytes("kits.fsh", before));
    const CPictureImage image = FixtureImage(16, 16);
    WritePng("new.png", image);

    // 1064 is 16 of header, 16 * 16 * 4 = 1024 of pixels and 24 of text record. KIT1 has to find
    // kit1, so case does not count, and the line shows the archive's spelling.
    EXPECT_EQ(Put("kits.fsh", "KIT1", "new.png"), (Lines{"Importing new.png (1064 bytes) to kit1...success"}));
    const FshBytes after = ReadFileBytes("kits.fsh");
    const size_t nKit1 = EntryOffset(before, "kit1");
    // Only the pixels changed: header, text record and every other entry are as they were.
    EXPECT_TRUE(SameOutside(before, after, nKit1 + 16, nKit1 + 16 + 16 * 16 * 4));
    EXPECT_EQ(View("kits.fsh", "kit1", "back"),
              (Lines{"Exporting back.png... (16x16 32-bit)", "Exported 1 pictures as PNG"}));
    EXPECT_EQ(ReadPicture("back.png").m_rgba, image.m_rgba);
    EXPECT_FALSE(FileExistsAt("kits.fsh.tmp"));
    EXPECT_EQ(ListedNames("*.tmp"), std::set<std::string>{});
}

TEST(PicturePut, EightBitPicturesGetTheirOwnPaletteOrStayOnTheSharedOne) {
    CTempDir dir;
    const FshBytes before = PictureArchive();
    ASSERT_TRUE(WriteFshBytes("kits.fsh", before));
    WritePng("kit2.png", FixtureImage(16, 16));
    CPictureImage onShared;
    onShared.Resize(8, 4);
    // Copies the packed colours as they lie in memory, which relies on PictureColour having its
    // bytes in the order R, G, B, A. i % 4 takes the four shared colours in turn, so mapping to
    // that palette loses nothing.
    for (int i = 0; i < 32; ++i) std::memcpy(&onShared.m_rgba[4 * i], &kShared[static_cast<size_t>(i % 4)], 4);
    WritePng("kit3.png", onShared);

    // 1336 is 16 + 256 for header and indices, 16 + 256 * 4 for the palette and 24 for the text.
    // kit3 has no palette of its own, so it takes 16 + 32 = 48.
    EXPECT_EQ(Put("kits.fsh", "kit2", "kit2.png"), (Lines{"Importing kit2.png (1336 bytes) to kit2...success"}));
    EXPECT_EQ(Put("kits.fsh", "kit3", "kit3.png"), (Lines{"Importing kit3.png (48 bytes) to kit3...success"}));
    const FshBytes after = ReadFileBytes("kits.fsh");
    // From !pal to the end nothing may change: kit3 is fitted to the shared palette, not the
    // palette to kit3, since other pictures may use it too.
    const size_t nPal = EntryOffset(before, "!pal");
    EXPECT_TRUE(
        std::equal(before.begin() + static_cast<long>(nPal), before.end(), after.begin() + static_cast<long>(nPal)));
    EXPECT_EQ(View("kits.fsh", "kit?", "v_kit?"),
              (Lines{"Exporting v_kit1.png... (16x16 32-bit)", "Exporting v_kit2.png... (16x16 8-bit)",
                     "Exporting v_kit3.png... (8x4 8-bit)", "Exported 3 pictures as PNG"}));
    EXPECT_GE(PsnrOpaque(FixtureImage(16, 16), ReadPicture("v_kit2.png")), 30);
    EXPECT_EQ(ReadPicture("v_kit3.png").m_rgba, onShared.m_rgba);
}

TEST(PicturePut, RefusalsLeaveTheArchiveByteForByte) {
    CTempDir dir;
    const FshBytes before = PictureArchive();
    ASSERT_TRUE(WriteFshBytes("kits.fsh", before));
    WritePng("wide.png", FixtureImage(17, 16));
    WriteFileText("text.png", "not a picture at all");
    // odd1 is 4x4 and is given a 17x16 picture, yet its type is the reason expected: the record is
    // judged before the sizes are compared.
    const struct {
        const char* id;
        const char* file;
        const char* line;
    } cases[] = {
        {"kit1", "wide.png", "ERROR: Converting wide.png for kit1...wide.png is 17x16, picture kit1 is 16x16"},
        {"nope", "wide.png", "ERROR: Converting wide.png for nope...no picture nope in kits.fsh"},
        {"kit1", "text.png", "ERROR: Converting text.png for kit1...not a PNG, BMP or TGA picture"},
        {"kit1", "none.png", "ERROR: Converting none.png for kit1...Can't read the picture file"},
        {"odd1", "wide.png", "ERROR: Converting wide.png for odd1...picture type 0x12 is not supported"},
        {"!pal", "wide.png", "ERROR: Converting wide.png for !pal...a palette, not a picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Put("kits.fsh", c.id, c.file), Lines{c.line});
        EXPECT_EQ(ReadFileBytes("kits.fsh"), before);
    }
    EXPECT_EQ(ListedNames("*.tmp"), std::set<std::string>{});
}

TEST(PicturePut, BmpAndTgaFilesAreReadToo) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("kits.fsh", PictureArchive()));
    // 8x4 pixels, blue, green, red; BMP rows bottom-up, TGA (type 2, 24 bits) bottom-up too.
    std::vector<uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  40,
                                0,   0,   0, 8, 0, 0, 0, 4, 0, 0, 0,  1, 0, 24, 0};
    // Zeros fill the header up to its 54 bytes, 14 for the file and 40 for the picture. The file
    // size field stays zero as well, and the reader has to accept that.
    bmp.resize(54, 0);
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 4, 0, 24, 0};
    // A row is 8 * 3 = 24 bytes, already a multiple of 4, so BMP needs no padding and the same
    // bytes serve both files.
    for (int i = 0; i < 32; ++i) {
        const uint8_t px[3] = {0, 0, 250};  // B, G, R: the shared palette's red
        bmp.insert(bmp.end(), px, px + 3);
        tga.insert(tga.end(), px, px + 3);
    }
    WriteFileBytes("red.bmp", bmp);
    WriteFileBytes("red.tga", tga);
    for (const char* pszFile : {"red.bmp", "red.tga"}) {
        SCOPED_TRACE(pszFile);
        EXPECT_EQ(Put("kits.fsh", "kit3", pszFile),
                  Lines{std::string("Importing ") + pszFile + " (48 bytes) to kit3...success"});
        const FshBytes after = ReadFileBytes("kits.fsh");
        // 32 indices follow the 16-byte header, and red is entry 1 of the shared palette. Had red
        // and blue been swapped on reading, they would be 3.
        const size_t nKit3 = EntryOffset(after, "kit3");
        EXPECT_EQ(std::vector<uint8_t>(after.begin() + static_cast<long>(nKit3) + 16,
                                       after.begin() + static_cast<long>(nKit3) + 48),
                  std::vector<uint8_t>(32, 1));
    }
}

TEST(PictureView, NamesFilesAsExportDoesAndFlagsWhatItCannotShow) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("kits.fsh", PictureArchive()));
    // With no file name given, the files are named after the IDs. The entry that fails is flagged
    // and the rest go on, so four of the five are counted. The four colours of !pal show as one
    // row of 16.
    EXPECT_EQ(View("kits.fsh", "*", nullptr),
              (Lines{"Exporting kit1.png... (16x16 32-bit)", "Exporting kit2.png... (16x16 8-bit)",
                     "Exporting kit3.png... (8x4 8-bit)", "Exporting !pal.png... (16x1 24-bit palette)",
                     "ERROR: Exporting odd1.png...picture type 0x12 is not supported", "Exported 4 pictures as PNG"}));
    // A name that ends in .png already keeps its ending; a name without the ID is used for the picture as it is.
    EXPECT_EQ(View("kits.fsh", "kit1", "One.PNG"),
              (Lines{"Exporting One.PNG... (16x16 32-bit)", "Exported 1 pictures as PNG"}));
    EXPECT_EQ(View("kits.fsh", "kit1", "nodir\\kit1"),
              (Lines{"ERROR: Exporting nodir\\kit1.png...Can't open PNG file", "Exported 0 pictures as PNG"}));
    // The ending is added before the file is opened, so the archive's own name leads to
    // kits.fsh.png and not into the archive.
    EXPECT_EQ(View("kits.fsh", "kit1", "kits.fsh"),
              (Lines{"Exporting kits.fsh.png... (16x16 32-bit)", "Exported 1 pictures as PNG"}));
}

TEST(PictureSheet, ShowsEveryEntryWithItsIdAndCrossesWhatItCannotShow) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("kits.fsh", PictureArchive()));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("kits.fsh", kFshModeRead));
    EXPECT_TRUE(WriteContactSheet(fsh, "sheet.png"));
    // An entry that cannot be shown is still counted in the 5, and the sheet is written all the
    // same.
    EXPECT_EQ(capture.Printed(), (Lines{"ERROR: odd1: picture type 0x12 is not supported",
                                        "Writing sheet.png with 5 pictures...success"}));
    const CPictureImage sheet = ReadPicture("sheet.png");
    // Five cells in one row. 108 is a square of 96 with 6 on either side, and kit1 fills the
    // square as 16 * 6 = 96.
    EXPECT_EQ(sheet.m_nWidth, 5 * 108);
    EXPECT_EQ(sheet.m_nHeight, 122);
    // kit1 (16x16, its pixels still zero: transparent) grows six times to fill its square, the ground chequered
    // through it; around it the cell's own ground.
    EXPECT_EQ(sheet.Pixel(6 + 2, 6 + 2)[0], 150);
    // Six rows further down lies a chequer of the other shade. (95, 95) below is the last pixel of
    // the square, so the picture has to reach its edge.
    EXPECT_EQ(sheet.Pixel(6 + 2, 6 + 8)[0], 200);
    EXPECT_EQ(sheet.Pixel(6 + 95, 6 + 95)[0], 150);
    EXPECT_EQ(sheet.Pixel(4, 6 + 8)[0], 48);
}

TEST(PictureSheet, ASheetWhereNoFileMayBeIsNotWritten) {
    CTempDir dir;
    const FshBytes before = PictureArchive();
    ASSERT_TRUE(WriteFshBytes("kits.fsh", before));
    // nul.png names a Windows device even with its ending. Unlike the export of single pictures,
    // the sheet takes the name as given, so kits.fsh means the archive itself and is refused.
    for (const auto& [pszPath, pszLine] :
         {std::pair<const char*, const char*>{"nul.png", "ERROR: Writing nul.png with 5 pictures...Invalid file name"},
          {"kits.fsh", "ERROR: Writing kits.fsh with 5 pictures...Can't export into the archive itself"},
          {"nodir\\s.png", "ERROR: Writing nodir\\s.png with 5 pictures...Can't open PNG file"}}) {
        // A new capture for each path, so that back() is a line of this round. The last line is
        // taken because odd1 may be reported before it.
        CReportCapture capture(g_fshReport);
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open("kits.fsh", kFshModeRead));
        EXPECT_FALSE(WriteContactSheet(fsh, pszPath));
        EXPECT_EQ(capture.Printed().back(), pszLine);
    }
    EXPECT_EQ(ReadFileBytes("kits.fsh"), before);
}

TEST(PictureSheet, SoManyPicturesThatTheSheetWouldNotFitAreRefusedBeforeAnyIsRead) {
    CTempDir dir;
    FshFixture f;
    // i % 1000 keeps the IDs to four characters, the room the directory has, so each ID occurs six
    // times. The records are empty: reading them would add an error line for each, and the single
    // line expected below shows that none was read.
    for (int i = 0; i < 6000; ++i) f.entries.push_back({"p" + std::to_string(i % 1000), std::nullopt, {}});
    ASSERT_TRUE(WriteFshBytes("many.fsh", BuildFsh(f)));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("many.fsh", kFshModeRead));
    EXPECT_FALSE(WriteContactSheet(fsh, "sheet.png"));
    EXPECT_EQ(capture.Printed(),
              Lines{"ERROR: Writing sheet.png with 6000 pictures...too many pictures for one sheet"});
    EXPECT_FALSE(FileExistsAt("sheet.png"));
}

TEST(PictureSheet, AnEmptyArchiveWritesNothing) {
    CTempDir dir;
    ASSERT_TRUE(WriteFshBytes("empty.fsh", BuildFsh({})));
    CReportCapture capture(g_fshReport);
    CFshFile fsh;
    ASSERT_TRUE(fsh.Open("empty.fsh", kFshModeRead));
    EXPECT_FALSE(WriteContactSheet(fsh, "sheet.png"));
    EXPECT_EQ(capture.Printed(), Lines{"ERROR: Writing sheet.png with 0 pictures...the archive holds no pictures"});
    EXPECT_FALSE(FileExistsAt("sheet.png"));
}

// The real samples in true colours, as looked at when the decoders were written: the title screen of The Need for
// Speed (8-bit on its shared DOS palette), a SimCity 4 texture (8-bit, its own 24-bit palette), a 24-bit one.
TEST(PictureSamples, DecodeToThePinnedPictures) {
    const std::string base = FSH_TESTDATA_DIR;
    // One file stands for the whole set: without it the test is skipped, with it the others must
    // be there too or Open fails.
    if (!FileExistsAt(base + "/GTITLE.FSH")) GTEST_SKIP() << "sample archives not present";
    const struct {
        const char* file;
        const char* id;
        int w, h;
        uint64_t hash;
    } samples[] = {
        {"GTITLE.FSH", "bgnd", 640, 480, 13155061581072931751ull},
        {"GTITLE.FSH", "!pal", 16, 16, 16306534794037559016ull},
        {"0x7b.fsh", "0000", 64, 64, 8835121551904650508ull},
        {"0x7f.fsh", "0000", 2, 2, 5719399178026890657ull},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(std::string(s.file) + " " + s.id);
        CFshFile fsh;
        ASSERT_TRUE(fsh.Open((base + "/" + s.file).c_str(), kFshModeRead));
        // Takes the archive and not just one entry, because bgnd needs the shared palette from the
        // same file.
        CEntryBytes entry(fsh);
        std::string why;
        ASSERT_TRUE(entry.Read(fsh.FindId(s.id), why)) << why;
        CPictureImage image;
        ASSERT_TRUE(DecodePicture(entry.Bytes(), image, why)) << why;
        EXPECT_EQ(image.m_nWidth, s.w);
        EXPECT_EQ(image.m_nHeight, s.h);
        // The hash takes in width and height as well. The text added on a mismatch is hexadecimal,
        // while the table above holds decimal numbers.
        EXPECT_EQ(PixelHash(image), s.hash) << std::hex << PixelHash(image);
    }
}
